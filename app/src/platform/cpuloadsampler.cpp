#include "platform/cpuloadsampler.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <ctime>
#include <sched.h>
#include <unistd.h>

namespace kelm::platform {
namespace {

QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// The command name may hold blanks and ')': the fields are counted from the last ')'.
qint64 processStatTicks(const QByteArray &stat)
{
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Fields after the name start at the state (3rd field): utime is the 14th, stime the 15th.
    if (fields.size() < 13)
        return -1;
    bool utimeOk = false;
    bool stimeOk = false;
    const qint64 ticks = fields.at(11).toLongLong(&utimeOk) + fields.at(12).toLongLong(&stimeOk);
    return utimeOk && stimeOk ? ticks : -1;
}

// Idle and iowait are not busy.
std::pair<qint64, qint64> machineStatTicks(const QByteArray &stat)
{
    const QByteArray line = stat.left(stat.indexOf('\n'));
    if (!line.startsWith("cpu "))
        return {-1, -1};
    const QList<QByteArray> fields = line.simplified().split(' ');
    qint64 total = 0;
    qint64 idle = 0;
    if (fields.size() < 5)
        return {-1, -1};
    for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
        bool ok = false;
        const qint64 value = fields.at(i).toLongLong(&ok);
        if (!ok)
            return {-1, -1};
        total += value;
        if (i == 4 || i == 5)
            idle += value;
    }
    return {total - idle, total};
}

std::pair<double, double> CpuLoadSampler::sample()
{
    return sampleFrom(readProcFile("/proc/self/stat"), readProcFile("/proc/stat"));
}

std::pair<double, double> CpuLoadSampler::sampleFrom(const QByteArray &processStat, const QByteArray &machineStat)
{
    const qint64 process = processStatTicks(processStat);
    const auto [busy, total] = machineStatTicks(machineStat);
    std::pair<double, double> load{-1.0, -1.0};
    if (process < 0 || total < 0)
        return load;
    const qint64 elapsed = total - m_totalTicks;
    if (m_totalTicks >= 0 && elapsed > 0) {
        // Both counters are in the same clock ticks; /proc/stat's total already spans every CPU.
        load.first = qBound(0.0, 100.0 * double(process - m_processTicks) / double(elapsed), 100.0);
        load.second = qBound(0.0, 100.0 * double(busy - m_busyTicks) / double(elapsed), 100.0);
    }
    m_processTicks = process;
    m_busyTicks = busy;
    m_totalTicks = total;
    return load;
}

int statCpuCount(const QByteArray &stat)
{
    int count = 0;
    for (const QByteArray &line : stat.split('\n')) {
        if (line.size() > 3 && line.startsWith("cpu") && line.at(3) >= '0' && line.at(3) <= '9')
            ++count;
    }
    return count;
}

int machineCpuCount()
{
    const int counted = statCpuCount(readProcFile("/proc/stat"));
    if (counted > 0)
        return counted;
    return int(std::max(1L, sysconf(_SC_NPROCESSORS_CONF)));
}

int allowedCpuCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return machineCpuCount();
    return std::max(1, CPU_COUNT(&set));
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
    // The kernel's resident anonymous count: smaps_rollup would walk every mapping under the
    // address-space lock, tens of ms on a busy process, stalling its other threads' mappings.
    const QByteArray status = readProcFile("/proc/self/status");
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith("RssAnon:"))
            continue;
        bool ok = false;
        const qint64 kib = line.mid(line.indexOf(':') + 1).simplified().split(' ').value(0).toLongLong(&ok);
        return ok ? double(kib) / 1024.0 : -1.0;
    }
    return -1.0;
}

} // namespace kelm::platform
