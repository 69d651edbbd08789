// The capture thread of a desktop capture input: grabs the screen area or the window at the
// output frame rate and hands each picture on, from its own thread. A grab that takes longer than
// a frame makes the next one start at once rather than queue up.
#pragma once

#include "platform/x11capture.h"

#include <QRect>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kelm::media {

class DesktopGrabber
{
public:
    struct Target
    {
        quint32 window = 0; // 0: the screen area
        QRect area;
    };
    using Deliver = std::function<void(const QImage &picture)>;
    // Called on a change of the grab's outcome: an error, or None once pictures flow again.
    using Report = std::function<void(platform::GrabError error)>;

    DesktopGrabber(std::unique_ptr<platform::X11Capture> capture, Target target, double frameRate, Deliver deliver,
                   Report report);
    // Stops and joins the thread; no call of deliver or report follows.
    ~DesktopGrabber();
    DesktopGrabber(const DesktopGrabber &) = delete;
    DesktopGrabber &operator=(const DesktopGrabber &) = delete;

private:
    void run();

    std::unique_ptr<platform::X11Capture> m_capture;
    const Target m_target;
    const std::chrono::nanoseconds m_period;
    const Deliver m_deliver;
    const Report m_report;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace kelm::media
