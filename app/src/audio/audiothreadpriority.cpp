// Qt's time-critical thread priority does nothing under Linux's default scheduler, so the audio
// thread asks the kernel itself: real-time FIFO scheduling when allowed, else a raised nice value.
#include "audio/audiothreadpriority.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kelm::media {

namespace {

constexpr int fifoPriority = 40; // above ordinary real-time helpers, below the kernel's own threads
constexpr int raisedNice = -11;

} // namespace

QString raiseAudioThreadPriority()
{
    sched_param param{};
    param.sched_priority = std::clamp(fifoPriority, sched_get_priority_min(SCHED_FIFO),
                                      sched_get_priority_max(SCHED_FIFO));
    const int fifoError = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    if (fifoError == 0)
        return QStringLiteral("SCHED_FIFO %1").arg(param.sched_priority);
    // On Linux a thread id as "process" sets that one thread's nice value.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    if (::setpriority(PRIO_PROCESS, tid, raisedNice) == 0)
        return QStringLiteral("nice %1 (SCHED_FIFO refused: %2)").arg(raisedNice).arg(QString::fromLocal8Bit(std::strerror(fifoError)));
    const int niceError = errno;
    return QStringLiteral("normal (SCHED_FIFO refused: %1; nice refused: %2)")
        .arg(QString::fromLocal8Bit(std::strerror(fifoError)), QString::fromLocal8Bit(std::strerror(niceError)));
}

} // namespace kelm::media
