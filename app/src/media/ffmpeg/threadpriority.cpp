#include "media/ffmpeg/threadpriority.h"

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kelm::media {

namespace {
constexpr int kNiceStep = 5;
}

void lowerBackgroundThreadPriority()
{
    // A thread id as "process" names that one thread.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, tid);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, tid, std::min(current + kNiceStep, 19));
}

} // namespace kelm::media
