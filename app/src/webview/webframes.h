// Pictures of a page view that is never on screen. The view's drawing surface (a Qt Quick
// widget) renders whenever the page engine hands it a new frame; after each such render the
// grabber reads the picture back, once per render however many arrive before it runs. When a
// read-back fails, or the view has no such surface, it falls back to a snapshot of the widget.
// GUI thread only.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>

class QQuickWidget;
class QWebEngineView;
class QTimer;

namespace kelm::web {

// Frames per second over windows of at least one second.
class FrameRateMeter
{
public:
    void count(qint64 nowMs);
    double rate() const { return m_rate; }
    void reset();

private:
    double m_rate = 0.0;
    int m_windowFrames = 0;
    qint64 m_windowStart = -1;
};

class FrameGrabber : public QObject
{
    Q_OBJECT
public:
    using Deliver = std::function<void(const QImage &frame)>;

    FrameGrabber(QWebEngineView *view, Deliver deliver, QObject *parent);
    // Looks for the view's drawing surface again (it is made with the page's first document).
    void attach();
    // Snapshots every 10 ms instead of grabs after renders; stays on for good.
    void startSnapshots();
    bool snapshotMode() const { return m_snapshots; }
    double frameRate() const { return m_meter.rate(); }
    qint64 framesDelivered() const { return m_frames; }
    void resetRate() { m_meter.reset(); }
    // Time the GUI thread spent in grabs (wall clock), for the statistics and benchmarks.
    qint64 grabNanoseconds() const { return m_grabNs; }
    qint64 longestGrabNanoseconds() const { return m_longestGrabNs; }
    qint64 grabs() const { return m_grabs; }

private:
    void onRendered();
    void grab();
    void snapshot();
    void deliver(QImage frame);

    QWebEngineView *m_view;
    Deliver m_deliver;
    QPointer<QQuickWidget> m_surface;
    QTimer *m_snapshotTimer = nullptr;
    bool m_grabbing = false;
    bool m_snapshots = false;
    std::atomic<bool> m_grabQueued{false};
    qint64 m_frames = 0;
    qint64 m_grabs = 0;
    qint64 m_grabNs = 0;
    qint64 m_longestGrabNs = 0;
    FrameRateMeter m_meter;
    QElapsedTimer m_clock;
};

} // namespace kelm::web
