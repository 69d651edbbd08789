// The machine's load and the processor time the hypervisor stole during a run, printed with
// the figures of a benchmark on a shared machine.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

namespace benchsteal {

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

// Percent of the machine's processor time stolen between the two readings.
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

} // namespace benchsteal
