// Process and machine CPU load between two samples, the calling thread's CPU time and the
// process's private memory, read from /proc. Any thread; one sampler per caller.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <utility>

namespace kelm::platform {

class CpuLoadSampler
{
public:
    // (process, machine) load in percent of all logical CPUs since the previous call; the
    // first call opens the window and gives (-1, -1), as does a /proc that cannot be read.
    std::pair<double, double> sample();
    // The same from the texts of /proc/self/stat and /proc/stat. A text that cannot be parsed
    // gives (-1, -1) and leaves the window alone, so the next good sample measures from the
    // last good one.
    std::pair<double, double> sampleFrom(const QByteArray &processStat, const QByteArray &machineStat);

private:
    qint64 m_processTicks = -1;
    qint64 m_busyTicks = -1;
    qint64 m_totalTicks = -1;
};

// utime + stime of a /proc/<pid>/stat text in clock ticks; -1 when it cannot be parsed.
qint64 processStatTicks(const QByteArray &stat);
// (busy, total) ticks of the "cpu" line of a /proc/stat text; (-1, -1) when it has none.
std::pair<qint64, qint64> machineStatTicks(const QByteArray &stat);

// The logical CPUs of the machine (the "cpuN" lines of /proc/stat), which the load of
// CpuLoadSampler is a share of, and those this process may run on (its affinity). At least 1.
int machineCpuCount();
int allowedCpuCount();
// The count of "cpuN" lines of a /proc/stat text; 0 when it has none.
int statCpuCount(const QByteArray &stat);

// CPU time (user and kernel) of the calling thread in ms; -1 when unknown.
double threadCpuMs();
// Memory only this process holds (its resident anonymous pages) in MiB; -1 when unknown.
double privateMemoryMb();

} // namespace kelm::platform
