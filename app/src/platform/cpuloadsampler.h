// Process and machine CPU load between two samples, the calling thread's CPU time and the
// process's private memory, read from /proc. Any thread; one sampler per caller.
#pragma once

#include <QtGlobal>
#include <utility>

namespace kelm::platform {

class CpuLoadSampler
{
public:
    // (process, machine) load in percent of all logical CPUs since the previous call; the
    // first call opens the window and gives (-1, -1), as does a /proc that cannot be read.
    std::pair<double, double> sample();

private:
    qint64 m_processTicks = -1;
    qint64 m_busyTicks = -1;
    qint64 m_totalTicks = -1;
};

// CPU time (user and kernel) of the calling thread in ms; -1 when unknown.
double threadCpuMs();
// Memory only this process holds (private clean and dirty pages) in MiB; -1 when unknown.
double privateMemoryMb();

} // namespace kelm::platform
