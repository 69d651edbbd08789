/*
 * Runs one thread that grabs, reports a changed outcome, delivers the picture and then sleeps
 * until the next frame is due. The constructor starts the thread and the destructor sets the stop
 * flag, wakes it and joins it. The mutex guards only that flag; the remaining state is fixed
 * before the thread starts or used by the thread alone.
 */
#include "media/desktopgrabber.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <algorithm>
#include <pthread.h>

namespace kelm::media {

// The clamp keeps the period finite: a rate of 0 becomes 1 fps, one second, and 60 gives 16666666
// ns.
DesktopGrabber::DesktopGrabber(std::unique_ptr<platform::X11Capture> capture, Target target, double frameRate,
                               Deliver deliver, Report report)
    : m_capture(std::move(capture))
    , m_target(target)
    , m_period(std::chrono::nanoseconds(qint64(1e9 / std::clamp(frameRate, 1.0, 240.0))))
    , m_deliver(std::move(deliver))
    , m_report(std::move(report))
{
    // Started in the body, when all members are initialised, because run() reads them at once.
    m_thread = std::thread(platform::guarded(lcMedia(), "desktop grabber", [this] { run(); }));
}

DesktopGrabber::~DesktopGrabber()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock so that the thread cannot test the flag, miss the notification and
        // then sleep out its period.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void DesktopGrabber::run()
{
    pthread_setname_np(pthread_self(), "VASK desktop");
    platform::GrabError last = platform::GrabError::None;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        platform::GrabError error = platform::GrabError::None;
        const QImage picture = m_target.window ? m_capture->grabWindow(m_target.window, error)
                                               : m_capture->grabArea(m_target.area, error);
        // A lasting error is reported once, and a first grab that succeeds is not reported, as
        // last starts at None.
        if (error != last) {
            last = error;
            m_report(error);
        }
        if (!picture.isNull())
            m_deliver(picture);
        // With a 16 ms period and a 40 ms grab, the due time has passed, so next becomes now and
        // the missed frames are dropped.
        next = std::max(next + m_period, std::chrono::steady_clock::now());
        std::unique_lock<std::mutex> lock(m_mutex);
        // True only when stopping; a timeout or spurious wake-up does not end the loop. A stop
        // during a grab takes effect here, after that grab.
        if (m_wake.wait_until(lock, next, [this] { return m_stop; }))
            return;
    }
}

} // namespace kelm::media
