// Watches the JavaScript turns of the running scripts from a thread of its own. A turn is the
// time a script runs its own code between two waits (a sleep, or a call that hops to the GUI
// thread). A turn that runs past its time budget, or during which the process grew by more
// than the memory budget, is stopped as a stop would, with the reason left in the run's record.
// Built, fed and destroyed on the GUI thread.
#pragma once

#include "control/scriptbridge.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <memory>
#include <thread>

namespace kelm::control {

class ScriptWatchdog
{
public:
    struct Budget
    {
        qint64 memoryBytes = 0;
        qint64 turnMs = 0;
    };

    ScriptWatchdog() = default;
    ~ScriptWatchdog();

    void watch(const std::shared_ptr<ScriptBridge::Shared> &run, Budget budget);
    void forget(const ScriptBridge::Shared *run);

    // Bytes of this process in memory; -1 when they cannot be read.
    static qint64 residentBytes();

private:
    struct Watched
    {
        std::shared_ptr<ScriptBridge::Shared> run;
        Budget budget;
        quint64 turn = 0;
        qint64 baseline = -1; // resident bytes when the watchdog first saw this turn
    };

    void loop();

    QMutex m_mutex; // guards everything below
    QWaitCondition m_wake;
    QList<Watched> m_watched;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace kelm::control
