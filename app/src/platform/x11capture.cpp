/*
 * Lists windows and copies pixels over a private xcb connection. open() connects, picks the screen
 * and looks up the atoms once; the other methods rely on that state. Both grab entry points work
 * out a drawable, a rectangle and a depth and pass them to grab(), which reads through a
 * shared-memory segment or, without one, through an ordinary image reply. The segment is reused
 * between grabs, so each picture is copied out before the next grab overwrites it.
 */
#include "platform/x11capture.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace kelm::platform {
namespace {

// xcb hands out replies and errors as malloc memory, so they need free, not delete.
template <typename T>
struct FreeReply
{
    void operator()(T *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

// With onlyIfExists the server answers "none" for a name nobody has registered; a failed request
// gives the same value.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name, bool onlyIfExists)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

struct X11Capture::Private
{
    xcb_connection_t *connection = nullptr;
    xcb_screen_t *screen = nullptr;
    bool lsbFirst = true;
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;

    // The shared-memory segment grabs land in; grown when a larger area is asked for.
    bool shmAvailable = false;
    xcb_shm_seg_t segment = 0;
    void *shmAddress = nullptr;
    size_t shmSize = 0;

    // The segment goes first because detaching it needs the connection. A connection in error
    // state still has to be disconnected to free its memory.
    ~Private()
    {
        releaseSegment();
        if (connection)
            xcb_disconnect(connection);
    }

    void releaseSegment()
    {
        if (!shmAddress)
            return;
        xcb_shm_detach(connection, segment);
        // xcb only queues the detach; the flush sends it, so the server lets go of the segment
        // even if no further request follows.
        xcb_flush(connection);
        shmdt(shmAddress);
        shmAddress = nullptr;
        shmSize = 0;
    }

    // A segment of at least size bytes attached to the server; false (and shared memory given up
    // for good) when the server cannot attach one, e.g. over a remote connection.
    bool ensureSegment(size_t size)
    {
        // A larger segment serves smaller grabs, so it grows but never shrinks.
        if (shmAddress && shmSize >= size)
            return true;
        releaseSegment();
        const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        if (id < 0)
            return shmAvailable = false;
        void *address = shmat(id, nullptr, 0);
        if (address == reinterpret_cast<void *>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return shmAvailable = false;
        }
        segment = xcb_generate_id(connection);
        // The checked request waits for the server's verdict. The attach is therefore settled
        // before the id is marked for removal below, and a refusal is noticed here instead of at
        // the first grab.
        const Reply<xcb_generic_error_t> error(
            xcb_request_check(connection, xcb_shm_attach_checked(connection, segment, uint32_t(id), 0)));
        // Marked for removal at once: the segment goes away with the last process that has it.
        shmctl(id, IPC_RMID, nullptr);
        if (error) {
            shmdt(address);
            return shmAvailable = false;
        }
        shmAddress = address;
        shmSize = size;
        return true;
    }

    // Depth counts the meaningful bits, this the stored ones: depth 24 is commonly stored in 32. A
    // depth the server does not list gives 0, which grab() refuses.
    int bitsPerPixel(int depth) const
    {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
            if (it.data->depth == depth)
                return it.data->bits_per_pixel;
        }
        return 0;
    }

    // The length is in units of 4 bytes, so at most 4096 bytes of text are read. If the property
    // exists with another type, the server sends no value and the result is empty.
    QString property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE)
            return QString();
        const auto *data = static_cast<const char *>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        return type == utf8String ? QString::fromUtf8(data, length) : QString::fromLatin1(data, length);
    }

    // Prefers the UTF-8 title and falls back to the older Latin-1 one when the atoms or the title
    // are missing.
    QString title(xcb_window_t window)
    {
        if (utf8String != XCB_ATOM_NONE && netWmName != XCB_ATOM_NONE) {
            const QString name = property(window, netWmName, utf8String);
            if (!name.isEmpty())
                return name;
        }
        return property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    }

    QList<xcb_window_t> managedWindows()
    {
        QList<xcb_window_t> windows;
        if (clientList == XCB_ATOM_NONE)
            return windows;
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, screen->root, clientList, XCB_ATOM_WINDOW, 0, 16384),
            nullptr));
        if (!reply || reply->type != XCB_ATOM_WINDOW)
            return windows;
        const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
        // The value length is in bytes and an id takes 4, so 12 bytes are 3 windows.
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_window_t));
        for (int i = 0; i < count; ++i)
            windows << ids[i];
        return windows;
    }

    // Asks the server about each child in turn, one round trip per window. A window closed
    // meanwhile has no attributes and is skipped. Override-redirect windows, such as menus and
    // tooltips, are left out because they bypass the window manager.
    QList<xcb_window_t> viewableTopLevels()
    {
        QList<xcb_window_t> windows;
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr));
        if (!tree)
            return windows;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int i = 0; i < count; ++i) {
            const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && !attributes->override_redirect)
                windows << children[i];
        }
        return windows;
    }
};

X11Capture::X11Capture(std::unique_ptr<Private> d)
    : d(std::move(d))
{
}

X11Capture::~X11Capture() = default;

std::unique_ptr<X11Capture> X11Capture::open(const QByteArray &displayName)
{
    auto d = std::make_unique<Private>();
    int screenNumber = 0;
    d->connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    // xcb_connect returns an object even on failure, so the error state has to be asked for; a
    // null test would not do.
    if (xcb_connection_has_error(d->connection))
        return nullptr; // Private's destructor disconnects
    const xcb_setup_t *setup = xcb_get_setup(d->connection);
    auto roots = xcb_setup_roots_iterator(setup);
    // The display name may choose a screen: ":0.1" gives number 1, and the iterator moves on once.
    // Running out of screens makes open() fail.
    for (int i = 0; i < screenNumber && roots.rem; ++i)
        xcb_screen_next(&roots);
    if (!roots.rem)
        return nullptr;
    d->screen = roots.data;
    d->lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // Looked up once per object: a name not yet registered at this moment stays "none" for the
    // object's life, and the fallbacks are used.
    d->clientList = internAtom(d->connection, "_NET_CLIENT_LIST", true);
    d->netWmName = internAtom(d->connection, "_NET_WM_NAME", true);
    d->utf8String = internAtom(d->connection, "UTF8_STRING", true);
    const Reply<xcb_shm_query_version_reply_t> shm(
        xcb_shm_query_version_reply(d->connection, xcb_shm_query_version(d->connection), nullptr));
    // This only says that the extension exists. Whether a segment can be attached shows at the
    // first grab, which may turn it off.
    d->shmAvailable = shm != nullptr;
    return std::unique_ptr<X11Capture>(new X11Capture(std::move(d)));
}

QList<CaptureWindow> X11Capture::windows()
{
    QList<xcb_window_t> ids = d->managedWindows();
    // Covers both a missing client list and an empty one.
    if (ids.isEmpty())
        ids = d->viewableTopLevels();
    QList<CaptureWindow> windows;
    for (const xcb_window_t id : ids) {
        const QString title = d->title(id);
        if (!title.isEmpty())
            windows.append({id, title});
    }
    return windows;
}

QSize X11Capture::screenSize() const
{
    return QSize(d->screen->width_in_pixels, d->screen->height_in_pixels);
}

QImage X11Capture::grabArea(const QRect &area, GrabError &error)
{
    // An area of 100x50 at x = -10 becomes 90x50 at x = 0, so the picture can be smaller than
    // asked for. The server would reject an area reaching outside the screen.
    const QRect clipped = area.intersected(QRect(QPoint(0, 0), screenSize()));
    if (clipped.isEmpty()) {
        error = GrabError::Unreadable;
        return QImage();
    }
    return grab(d->screen->root, clipped, d->screen->root_depth, error);
}

// The geometry supplies both the size and the depth, so it is asked for on every grab and follows
// a resize. The rectangle starts at 0,0 because image coordinates are relative to the drawable.
QImage X11Capture::grabWindow(quint32 window, GrabError &error)
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(d->connection, xcb_get_geometry(d->connection, window), nullptr));
    if (!geometry) {
        error = GrabError::WindowGone;
        return QImage();
    }
    return grab(window, QRect(0, 0, geometry->width, geometry->height), geometry->depth, error);
}

QImage X11Capture::grab(quint32 drawable, const QRect &area, int depth, GrabError &error)
{
    error = GrabError::None;
    // The copy below takes each pixel as one 32-bit value with the low byte first, so other
    // layouts are refused before anything is read.
    if (d->bitsPerPixel(depth) != 32 || !d->lsbFirst) {
        error = GrabError::Unsupported;
        return QImage();
    }
    const QImage::Format format = depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage picture(area.size(), format);
    if (picture.isNull()) {
        error = GrabError::Unreadable;
        return picture;
    }
    // Widened before multiplying so that large areas do not overflow int; 1920x1080 needs 8294400
    // bytes.
    const size_t bytes = size_t(area.width()) * size_t(area.height()) * 4;
    const uint32_t allPlanes = ~0u;
    const uchar *pixels = nullptr;
    Reply<xcb_get_image_reply_t> plain;
    // ensureSegment can fail here and clear shmAvailable; the same grab then goes on through the
    // plain request, and later ones go there directly. A failed read through a working segment is
    // not repeated that way and ends as Unreadable.
    if (d->shmAvailable && d->ensureSegment(bytes)) {
        const Reply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
            d->connection,
            xcb_shm_get_image(d->connection, drawable, int16_t(area.x()), int16_t(area.y()), uint16_t(area.width()),
                              uint16_t(area.height()), allPlanes, XCB_IMAGE_FORMAT_Z_PIXMAP, d->segment, 0),
            nullptr));
        if (reply)
            pixels = static_cast<const uchar *>(d->shmAddress);
    } else {
        // The reply is held outside this block because pixels points into it until the copy is
        // done.
        plain.reset(xcb_get_image_reply(d->connection,
                                        xcb_get_image(d->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable,
                                                      int16_t(area.x()), int16_t(area.y()), uint16_t(area.width()),
                                                      uint16_t(area.height()), allPlanes),
                                        nullptr));
        // A shorter reply would let the row copy read past its end.
        if (plain && size_t(xcb_get_image_data_length(plain.get())) >= bytes)
            pixels = xcb_get_image_data(plain.get());
    }
    if (!pixels) {
        error = GrabError::Unreadable;
        return QImage();
    }
    // At 32 bits per pixel a row has no padding on the server's side: 1366 pixels take 5464 bytes.
    const int rowBytes = area.width() * 4;
    for (int y = 0; y < area.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        std::memcpy(row, pixels + size_t(y) * size_t(rowBytes), size_t(rowBytes));
        // The server leaves the padding byte of 24-bit pixels undefined (mostly 0); Qt reads it as alpha.
        if (format == QImage::Format_RGB32) {
            // Sets the top byte to opaque: 0x00123456 becomes 0xff123456. Pictures of depth 32
            // skip this, as their top byte is real alpha.
            for (int x = 0; x < area.width(); ++x)
                row[x] |= 0xff000000u;
        }
    }
    return picture;
}

// Opens a connection for this one call and closes it on return, so the ids may be out of date by
// the time they are used; grabWindow then reports WindowGone.
QList<CaptureWindow> capturableWindows()
{
    const std::unique_ptr<X11Capture> capture = X11Capture::open();
    return capture ? capture->windows() : QList<CaptureWindow>();
}

} // namespace kelm::platform
