/*
 * Turns the renders of an off-screen web view into images for a callback, and measures their rate.
 * A render queues one grab, which reads the surface back and passes the image to deliver. Snapshot
 * mode replaces this path with a timer that captures the widget itself.
 */
#include "webview/webframes.h"

#include <QQuickWidget>
#include <algorithm>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineView>

namespace kelm::web {

void FrameRateMeter::count(qint64 nowMs)
{
    if (m_windowStart < 0)
        m_windowStart = nowMs;
    ++m_windowFrames;
    const qint64 elapsed = nowMs - m_windowStart;
    // 30 frames in 1200 ms give 25.0; the dividing time is the real one, not a flat second.
    if (elapsed >= 1000) {
        m_rate = m_windowFrames * 1000.0 / double(elapsed);
        m_windowFrames = 0;
        m_windowStart = nowMs;
    }
}

void FrameRateMeter::reset()
{
    *this = FrameRateMeter();
}

FrameGrabber::FrameGrabber(QWebEngineView *view, Deliver deliver, QObject *parent)
    : QObject(parent), m_view(view), m_deliver(std::move(deliver))
{
    m_clock.start();
}

void FrameGrabber::attach()
{
    auto *surface = qobject_cast<QQuickWidget *>(m_view->focusProxy());
    if (!surface || surface == m_surface)
        return;
    m_surface = surface;
    // Direct: renders of the view happen on this thread, and a grab renders once more itself.
    connect(surface->quickWindow(), &QQuickWindow::afterRendering, this, &FrameGrabber::onRendered,
            Qt::DirectConnection);
}

void FrameGrabber::onRendered()
{
    // The exchange comes last, so the flag is set only when a grab really gets queued.
    if (m_grabbing || m_snapshots || m_grabQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(this, &FrameGrabber::grab, Qt::QueuedConnection);
}

void FrameGrabber::grab()
{
    // Cleared before the early return, or no later render could queue a grab.
    m_grabQueued = false;
    if (!m_surface || m_snapshots)
        return;
    QElapsedTimer took;
    took.start();
    m_grabbing = true;
    QImage frame = m_surface->grabFramebuffer();
    m_grabbing = false;
    if (frame.isNull())
        frame = m_view->grab().toImage();
    const qint64 ns = took.nsecsElapsed();
    ++m_grabs;
    m_grabNs += ns;
    m_longestGrabNs = std::max(m_longestGrabNs, ns);
    deliver(std::move(frame));
}

void FrameGrabber::startSnapshots()
{
    if (m_snapshots)
        return;
    m_snapshots = true;
    m_snapshotTimer = new QTimer(this);
    m_snapshotTimer->setSingleShot(true);
    m_snapshotTimer->setInterval(10);
    connect(m_snapshotTimer, &QTimer::timeout, this, &FrameGrabber::snapshot);
    snapshot();
}

void FrameGrabber::snapshot()
{
    deliver(m_view->grab().toImage());
    // Restarted after delivery, so slow captures cannot pile up.
    m_snapshotTimer->start();
}

void FrameGrabber::deliver(QImage frame)
{
    // Empty pictures are not counted, so framesDelivered shows real frames only.
    if (frame.isNull())
        return;
    if (frame.format() != QImage::Format_ARGB32_Premultiplied)
        frame.convertTo(QImage::Format_ARGB32_Premultiplied);
    ++m_frames;
    m_meter.count(m_clock.elapsed());
    m_deliver(frame);
}

} // namespace kelm::web
