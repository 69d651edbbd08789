// The machine's load while a benchmark runs: the load average and the share of CPU time the
// hypervisor took (steal), from /proc.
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

inline QByteArray loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : QByteArray("unknown");
}

} // namespace benchsteal
