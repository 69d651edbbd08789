// Screen and window pixels from the X server over a connection of our own (never the GUI's),
// through shared memory when the server offers it. Windows are the ones the window manager lists;
// without a window manager, the mapped top-level windows that have a title. One thread at a time
// per object; any number of objects on any threads.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <memory>

namespace kelm::platform {

struct CaptureWindow
{
    quint32 id = 0;
    QString title; // what lists show and what a window capture target names
};

enum class GrabError {
    None,
    WindowGone,  // the window was closed
    Unreadable,  // not viewable (minimised, on another desktop) or outside the screen
    Unsupported, // a pixel layout other than 32 bits per pixel
};

class X11Capture
{
public:
    // Null when no X server answers (no DISPLAY, or a Wayland session without X). An empty name
    // takes DISPLAY.
    static std::unique_ptr<X11Capture> open(const QByteArray &displayName = QByteArray());
    ~X11Capture();
    X11Capture(const X11Capture &) = delete;
    X11Capture &operator=(const X11Capture &) = delete;

    // In the window manager's order (the order of its client list), else in stacking order.
    QList<CaptureWindow> windows();
    QSize screenSize() const;

    // The pixels of an area of the screen (clipped to it) or of a window's contents, as
    // Format_RGB32 (Format_ARGB32_Premultiplied for windows with an alpha channel); a null
    // picture and the reason when they cannot be read.
    QImage grabArea(const QRect &area, GrabError &error);
    QImage grabWindow(quint32 window, GrabError &error);

private:
    struct Private;
    explicit X11Capture(std::unique_ptr<Private> d);
    QImage grab(quint32 drawable, const QRect &area, int depth, GrabError &error);

    std::unique_ptr<Private> d;
};

// The windows that can be captured now, for the lists of the UI; empty without an X server.
QList<CaptureWindow> capturableWindows();

} // namespace kelm::platform
