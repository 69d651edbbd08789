// Processor time of a benchmark process and event-loop waits that do not add to it.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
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

} // namespace benchload
