// Desktop capture against a private X server: windows found by exact title (with and without a
// window manager's client list), their colour read back from the input's picture, the display
// letterboxed to the output aspect, a window that closes, no X server at all; and the fallback
// stream player on a file made by ffmpeg.
#include "common/testmain.h"
#include "common/xvfbfixture.h"
#include "sourcefixture.h"

#include "media/desktopcapturesource.h"
#include "media/streamsource.h"
#include "platform/x11capture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstring>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

// Fully opaque, so that it can be compared directly with QImage::pixel(), which includes the alpha
// byte.
constexpr QRgb kWindowColour = 0xff3366cc;
constexpr QSize kXScreen(1280, 1024);

// A client of the test's X server that opens plain windows filled with one colour.
class XClient
{
public:
    // The server must already be running. The iterator's first element is the server's first
    // screen, and its root window is the parent of the windows opened here.
    explicit XClient(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    }
    ~XClient() { xcb_disconnect(m_connection); }

    // Returns once the window is viewable, so a test can list or capture it straight away. The
    // title is stored as UTF-8, which the Korean titles need.
    xcb_window_t open(const QString &title, const QRect &geometry, QRgb colour)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        // The pixel value carries no alpha, so 0xff3366cc becomes 0x3366cc. As the window's
        // background it is painted by the server itself, and the client needs no drawing or expose
        // handling.
        const uint32_t values[] = {colour & 0xffffff};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_screen->root, int16_t(geometry.x()),
                          int16_t(geometry.y()), uint16_t(geometry.width()), uint16_t(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual, XCB_CW_BACK_PIXEL, values);
        const QByteArray name = title.toUtf8();
        // With format 8 the length counts bytes, so it has to be the size of the UTF-8 array and
        // not the number of characters in the title.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                            uint32_t(name.size()), name.constData());
        xcb_map_window(m_connection, window);
        xcb_flush(m_connection);
        waitViewable(window);
        return window;
    }
    void close(xcb_window_t window)
    {
        xcb_destroy_window(m_connection, window);
        xcb_flush(m_connection);
        // The server handles the requests of one connection in order, so a reply to this harmless
        // query means that the window is already destroyed. Without the round trip a test could
        // still find it in the list.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    // What a window manager publishes: the windows it manages, in its order.
    void publishClientList(const QList<xcb_window_t> &windows)
    {
        // Format 32 makes the length a count of windows. Replace mode drops the previous list, so
        // an empty list leaves the property in place with no entries.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_screen->root, atom("_NET_CLIENT_LIST"),
                            XCB_ATOM_WINDOW, 32, uint32_t(windows.size()), windows.constData());
        xcb_flush(m_connection);
    }

private:
    // The 0 asks the server to create the atom if it does not exist yet, as may be the case on a
    // fresh server without a window manager. Each call is a round trip, and the reply belongs to
    // the caller, who frees it.
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }
    // Polls up to 200 times with 10 ms between tries, about two seconds, and then returns without
    // reporting anything. The reply is null if the request failed, which counts as not viewable
    // yet.
    void waitViewable(xcb_window_t window)
    {
        for (int i = 0; i < 200; ++i) {
            xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (viewable)
                return;
            QThread::msleep(10);
        }
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
};

// Points DISPLAY at the test's X server for the life of the object.
class DisplayEnvironment
{
public:
    // The old value is saved in the initializer list, before the body overwrites the variable. The
    // setting holds for the whole process, so the tests declare this object first: it is then
    // destroyed last, after their capture sources.
    explicit DisplayEnvironment(const QByteArray &display) : m_old(qgetenv("DISPLAY")) { qputenv("DISPLAY", display); }
    ~DisplayEnvironment() { qputenv("DISPLAY", m_old); }

private:
    QByteArray m_old;
};

// Returns the last picture seen even when the ten seconds run out, so a caller notices the failure
// by checking size or pixels. The cache is updated on every turn before it is read.
QImage waitForPicture(MediaRig &rig, const QUuid &key)
{
    QDeadlineTimer deadline(10000);
    for (;;) {
        rig.cache->update();
        const QImage picture = rig.cache->image(key);
        if (picture.width() > 2 || deadline.hasExpired()) // the cache holds a 2x2 placeholder until then
            return picture;
        // Waiting this way keeps the event loop running, so timers and queued calls on this thread
        // go on between two looks at the cache.
        QTest::qWait(20);
    }
}

// The target is written into the rig's own item before the source is built from that item. Tests
// later read the source's messages from the same item through rig.item(key).statusText.
std::unique_ptr<DesktopCaptureSource> captureSource(MediaRig &rig, const QUuid &key, const QString &target)
{
    InputItem &item = rig.item(key);
    item.media.target = target;
    return std::make_unique<DesktopCaptureSource>(item, rig.context(), nullptr, 30.0);
}

} // namespace

class DesktopCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString why;
        if (!m_x.start(&why))
            QSKIP(qPrintable(QStringLiteral("no private X server: ") + why));
        m_client = std::make_unique<XClient>(m_x.display());
    }
    // Disconnects the client while the X server still runs, since m_x lives until the test object
    // is destroyed.
    void cleanupTestCase() { m_client.reset(); }

    void targets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("display");
        // A display number is taken as given, 2 or even 5, whether or not such a display exists.
        // Zero, a missing number or one that cannot be read becomes 1.
        QTest::addRow("display2 lower case") << "display2" << false << "" << 2;
        QTest::addRow("Display0") << "Display0" << false << "" << 1;
        QTest::addRow("Display") << "Display" << false << "" << 1;
        QTest::addRow("DisplayX") << "DisplayX" << false << "" << 1;
        QTest::addRow("empty") << "" << false << "" << 1;
        QTest::addRow("Display5") << "Display5" << false << "" << 5;
        QTest::addRow("window, prefix in any case") << "WINDOW:Notes - 메모" << true << "Notes - 메모" << 1;
        // Only the first colon separates the prefix; the rest is the title, so "a:b" keeps its own
        // colon.
        QTest::addRow("window title with a colon") << "Window:a:b" << true << "a:b" << 1;
    }
    void targets()
    {
        QFETCH(QString, target);
        QFETCH(bool, window);
        QFETCH(QString, title);
        QFETCH(int, display);
        const CaptureTarget parsed = parseCaptureTarget(target);
        QCOMPARE(parsed.window, window);
        QCOMPARE(parsed.windowTitle, title);
        QCOMPARE(parsed.display, display);
    }

    // Without a window manager the mapped top-level windows are listed; with one, only its
    // client list, in its order.
    void windowLists()
    {
        const DisplayEnvironment environment(m_x.display());
        const xcb_window_t first = m_client->open(QStringLiteral("목록 창 1"), QRect(0, 0, 40, 40), kWindowColour);
        const xcb_window_t second = m_client->open(QStringLiteral("목록 창 2"), QRect(50, 0, 40, 40), kWindowColour);
        // Asks for the windows anew on each call, so every check below sees the server's state at
        // that moment.
        const auto titles = [] {
            QStringList titles;
            for (const platform::CaptureWindow &window : platform::capturableWindows())
                titles << window.title;
            return titles;
        };
        QVERIFY(titles().contains(QStringLiteral("목록 창 1")));
        QVERIFY(titles().contains(QStringLiteral("목록 창 2")));
        // The list is published against the order in which the windows were opened, so the
        // comparison passes only if the order comes from the property.
        m_client->publishClientList({second, first});
        QCOMPARE(titles(), QStringList({QStringLiteral("목록 창 2"), QStringLiteral("목록 창 1")}));
        m_client->publishClientList({});
        m_client->close(first);
        m_client->close(second);
        QVERIFY(!titles().contains(QStringLiteral("목록 창 1")));
    }

    void windowFoundByExactTitle()
    {
        const DisplayEnvironment environment(m_x.display());
        const QString title = QStringLiteral("VASK 캡처 시험 창");
        const xcb_window_t window = m_client->open(title, QRect(100, 50, 320, 180), kWindowColour);
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("capture"), int(InputKind::DesktopCapture));
        {
            // The prefix is in lower case here and capitalised further down; both must work,
            // although the title itself is matched with its case.
            const auto source = captureSource(rig, key, QStringLiteral("window:") + title);
            const QImage picture = waitForPicture(rig, key);
            QCOMPARE(picture.size(), QSize(320, 180)); // already 16:9: no canvas
            QCOMPARE(picture.pixel(160, 90), kWindowColour);
            QCOMPARE(rig.item(key).statusText, QString());
        }
        {
            const QUuid other = rig.add(QStringLiteral("other case"), int(InputKind::DesktopCapture));
            // Differs from the real title in case and by one more letter, so neither a partial
            // match nor one that ignores case may find the window. The source after it differs in
            // case alone.
            const auto source = captureSource(rig, other, QStringLiteral("Window:") + title.toLower() + "x");
            QCOMPARE(rig.item(other).statusText, QStringLiteral("창을 찾을 수 없습니다: ") + title.toLower() + "x");
            const auto lowerCase = captureSource(rig, other, QStringLiteral("Window:vask 캡처 시험 창"));
            QCOMPARE(rig.item(other).statusText, QStringLiteral("창을 찾을 수 없습니다: vask 캡처 시험 창"));
        }
        {
            // A window that closes while it is captured says so.
            const auto source = captureSource(rig, key, QStringLiteral("Window:") + title);
            m_client->close(window);
            // The loss is noticed while the event loop runs, so the status is polled for up to
            // five seconds.
            QTRY_COMPARE_WITH_TIMEOUT(rig.item(key).statusText, QStringLiteral("캡처하던 창이 닫혔습니다"), 5000);
        }
    }

    // The display of another aspect than the output gets transparent bars; the window on it shows
    // at its place.
    void displayLetterboxed()
    {
        const DisplayEnvironment environment(m_x.display());
        const xcb_window_t window = m_client->open(QStringLiteral("화면 위 창"), QRect(100, 50, 200, 100), kWindowColour);
        // The application's first screen, as far as it lies on the X server's screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry().intersected(QRect(QPoint(0, 0), kXScreen));
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("display"), int(InputKind::DesktopCapture));
        const auto source = captureSource(rig, key, QStringLiteral("Display1"));
        const QImage picture = waitForPicture(rig, key);
        // The canvas keeps the display's height and takes its width from 16:9. A screen of
        // 800x800, for example, gives lround(1422.2) = 1422 columns, and the display then starts
        // at (1422 - 800) / 2 = 311.
        const int canvasWidth = int(std::lround(screen.height() * 16.0 / 9.0));
        QCOMPARE(picture.size(), QSize(canvasWidth, screen.height()));
        const int left = (canvasWidth - screen.width()) / 2;
        QCOMPARE(qAlpha(picture.pixel(0, screen.height() / 2)), 0);
        // Column 150 and row 100 lie inside the window, which covers columns 100 to 299 and rows
        // 50 to 149 of the display; the left bar shifts the column.
        QCOMPARE(picture.pixel(left + 150, 100), kWindowColour);
        m_client->close(window);

        const QUuid missing = rig.add(QStringLiteral("missing"), int(InputKind::DesktopCapture));
        // "Display5" is a well-formed target, so it fails only when the display is looked up, and
        // the message repeats the target as it was written.
        const auto none = captureSource(rig, missing, QStringLiteral("Display5"));
        QCOMPARE(rig.item(missing).statusText, QStringLiteral("디스플레이를 찾을 수 없습니다: Display5"));
    }

    // A session without an X server (Wayland alone) finds neither windows nor displays.
    void noXServer()
    {
        const DisplayEnvironment environment(":4095");
        QVERIFY(platform::capturableWindows().isEmpty());
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("capture"), int(InputKind::DesktopCapture));
        const auto display = captureSource(rig, key, QString());
        QCOMPARE(rig.item(key).statusText, QStringLiteral("디스플레이를 찾을 수 없습니다: "));
        // Uses the same item while the first source is still alive; the new source's message
        // replaces the earlier one.
        const auto window = captureSource(rig, key, QStringLiteral("Window:편집기"));
        QCOMPARE(rig.item(key).statusText, QStringLiteral("창을 찾을 수 없습니다: 편집기"));
    }

    // The fallback player shows the stream's pictures; an address that cannot be opened shows an
    // error and is tried again until the stream is there.
    void fallbackPlayerComesBack()
    {
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("stream.mkv"));
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("stream"), int(InputKind::Stream));
        InputItem &item = rig.item(key);
        item.media.url = QUrl::fromLocalFile(file).toString();
        // The file does not exist yet, so the first attempt to open it has to fail and leave a
        // status text.
        const StreamSource source(item, rig.context(), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.item(key).statusText.isEmpty(), 5000);
        QProcess ffmpeg;
        // Writes 20 seconds at 25 pictures a second, 500 pictures of one colour, so the content is
        // the same whichever picture the player shows first.
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-f", "lavfi", "-i", "color=c=0x3366cc:s=160x90:d=20:r=25",
                                                "-c:v", "mjpeg", "-q:v", "3", "-y", file});
        QVERIFY(ffmpeg.waitForFinished(30000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        QImage picture;
        // The lambda is called again on each poll, and an opaque centre marks the stream's own
        // picture. The limit allows three retry intervals and five more seconds, so an attempt
        // that comes too early can be followed by others.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                rig.cache->update();
                picture = rig.cache->image(key);
                return !picture.isNull() && qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)) == 255;
            }(),
            3 * StreamSource::kRetryMs + 5000);
        const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        // JPEG and the colour conversion shift the values a little, so red may lie between 40 and
        // 62 around 51, and blue between 193 and 215 around 204.
        QVERIFY2(std::abs(centre.red() - 0x33) < 12 && std::abs(centre.blue() - 0xcc) < 12,
                 qPrintable(centre.name()));
        // The error text from the failed attempts must be gone once pictures arrive.
        QCOMPARE(rig.item(key).statusText, QString());
    }

private:
    // Declared before m_client, so it is destroyed after it: members go in reverse order, and the
    // server outlasts its client.
    vasktest::XvfbFixture m_x{kXScreen};
    std::unique_ptr<XClient> m_client;
};

VASK_TEST_CLASS(DesktopCaptureTest)

#include "tst_desktopcapture.moc"
