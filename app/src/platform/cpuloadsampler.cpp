#include "platform/cpuloadsampler.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>

namespace kelm::platform {
namespace {

QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// utime + stime of /proc/self/stat, in clock ticks; the command name may hold blanks and ')'.
qint64 processTicks()
{
    const QByteArray stat = readProcFile("/proc/self/stat");
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Fields after the name start at the state (3rd field): utime is the 14th, stime the 15th.
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// (busy, total) ticks of the "cpu" line of /proc/stat; idle and iowait are not busy.
std::pair<qint64, qint64> machineTicks()
{
    const QByteArray stat = readProcFile("/proc/stat");
    const QByteArray line = stat.left(stat.indexOf('\n'));
    if (!line.startsWith("cpu "))
        return {-1, -1};
    const QList<QByteArray> fields = line.simplified().split(' ');
    qint64 total = 0;
    qint64 idle = 0;
    for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
        const qint64 value = fields.at(i).toLongLong();
        total += value;
        if (i == 4 || i == 5)
            idle += value;
    }
    return {total - idle, total};
}

} // namespace

std::pair<double, double> CpuLoadSampler::sample()
{
    const qint64 process = processTicks();
    const auto [busy, total] = machineTicks();
    std::pair<double, double> load{-1.0, -1.0};
    const qint64 elapsed = total - m_totalTicks;
    if (m_totalTicks >= 0 && process >= 0 && total >= 0 && elapsed > 0) {
        // Both counters are in the same clock ticks; /proc/stat's total already spans every CPU.
        load.first = 100.0 * double(process - m_processTicks) / double(elapsed);
        load.second = 100.0 * double(busy - m_busyTicks) / double(elapsed);
    }
    m_processTicks = process;
    m_busyTicks = busy;
    m_totalTicks = total;
    return load;
}

double threadCpuMs()
{
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return -1.0;
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double privateMemoryMb()
{
    const QByteArray rollup = readProcFile("/proc/self/smaps_rollup");
    qint64 kib = 0;
    bool found = false;
    for (const QByteArray &line : rollup.split('\n')) {
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:")) {
            kib += line.mid(line.indexOf(':') + 1).simplified().split(' ').value(0).toLongLong();
            found = true;
        }
    }
    return found ? double(kib) / 1024.0 : -1.0;
}

} // namespace kelm::platform
