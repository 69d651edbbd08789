// Processor time of a benchmark process and event-loop waits that do not add to it.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QTimer>

#include <sys/resource.h>

namespace benchload {

// RUSAGE_SELF: this process; RUSAGE_CHILDREN: its ended children.
inline double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop, asleep between events: a polling loop would count as the process's time.
inline void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

struct Window
{
    double seconds = 0.0;
    double cores = 0.0;
};

// Runs the event loop for a while and returns the processor time it took, in cores.
inline Window measureCores(double seconds)
{
    const double cpu = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds);
    Window window;
    window.seconds = wall.nsecsElapsed() / 1e9;
    window.cores = (cpuSeconds() - cpu) / window.seconds;
    return window;
}

// The machine's processor time so far, in clock ticks: all of it, and what the host took away
// from this guest (steal).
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

// The share of the machine's processor time between the two readings that was stolen, in per cent.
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

} // namespace benchload
