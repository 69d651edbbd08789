// Pins the process to one core and prints frame-time figures.
#pragma once

#include <QByteArray>
#include <QFile>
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

struct CpuTimes
{
    qint64 total = 0;
    qint64 steal = 0;
};

// The first line of /proc/stat: user nice system idle iowait irq softirq steal ...
inline CpuTimes cpuTimes()
{
    QFile stat(QStringLiteral("/proc/stat"));
    CpuTimes times;
    if (!stat.open(QIODevice::ReadOnly))
        return times;
    const QList<QByteArray> fields = stat.readLine().simplified().split(' ');
    for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
        times.total += fields.at(i).toLongLong();
        if (i == 8)
            times.steal = fields.at(i).toLongLong();
    }
    return times;
}

// The machine's share of time stolen by its host between two readings, in per cent.
inline double stealPercent(const CpuTimes &before, const CpuTimes &after)
{
    return after.total > before.total ? 100.0 * double(after.steal - before.steal) / double(after.total - before.total)
                                      : 0.0;
}

inline QByteArray loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray("unknown");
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
        std::printf(" (goal p95 < %.0f ms: %s)", goalMs, at(0.95) < goalMs ? "met" : "missed");
    std::printf("\n");
}

} // namespace benchstats
