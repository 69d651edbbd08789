// Pins the process to one core and prints frame-time figures.
#pragma once

#include <QList>
#include <algorithm>
#include <cstdio>
#include <sched.h>
#include <time.h>

namespace benchstats {

inline bool pinToOneCore()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(sched_getcpu() < 0 ? 0 : sched_getcpu(), &set);
    return sched_setaffinity(0, sizeof(set), &set) == 0;
}

// Processor time of the calling thread in milliseconds: on a shared machine it leaves out the
// time the thread waited for a core, which the wall-clock figures include.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline void print(const char *what, QList<double> ms, double goalMs)
{
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    const auto at = [&](double q) { return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size()))); };
    std::printf("%s: %lld frames, mean %.2f ms, p50 %.2f ms, p95 %.2f ms, max %.2f ms", what,
                static_cast<long long>(ms.size()), sum / ms.size(), at(0.5), at(0.95), ms.last());
    if (goalMs > 0) // no goal at 0
        std::printf(" (goal p95 < %g ms: %s)", goalMs, at(0.95) < goalMs ? "met" : "missed");
    std::printf("\n");
}

} // namespace benchstats
