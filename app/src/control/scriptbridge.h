// The one road from a running script to the production. A script runs on its own thread; every
// engine access is packed into a callable, queued to the GUI thread (to the runner object, which
// lives there) and waited for in 20 ms slices, so that a stop always ends the wait.
// Created, called and destroyed on the script thread.
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>

class QJSEngine;

namespace kelm {
class Engine;
}

namespace kelm::control {

class ScriptBridge : public QObject
{
    Q_OBJECT

public:
    // The stop record of one run, held by the runner, the thread's work and the bridge.
    struct Shared
    {
        enum Limit { NoLimit = 0, MemoryLimit = 1, TimeLimit = 2 };

        std::atomic<bool> stop{false}; // set once, by the runner or the watchdog; never cleared
        QMutex mutex;                  // guards `engine` and the waits on `condition`
        QWaitCondition condition;      // woken by a stop
        QJSEngine *engine = nullptr;   // the run's JavaScript engine while it exists
        int origin = OriginAutomation; // of every call the script makes
        // The script's own turn: when it began (steadyMs), -1 while the script waits.
        std::atomic<qint64> turnStartedMs{-1};
        std::atomic<quint64> turns{0};
        std::atomic<int> limit{NoLimit}; // the budget the watchdog stopped the run for

        // Waits until the deadline or a stop, whichever comes first.
        void waitUntil(QDeadlineTimer deadline);
        // Ends the run: JavaScript is interrupted and every wait ends.
        void requestStop();
        void stopFor(Limit reason);
        void beginTurn();
        void endTurn() { turnStartedMs.store(-1); }
        static qint64 steadyMs();
    };

    ScriptBridge(QObject *runner, Engine &engine, std::shared_ptr<Shared> shared, const QString &name);

    // Runs one call on the GUI thread with the run's origin; a failure writes a console line.
    bool dispatch(const FunctionCall &call);

    // Runs work(engine) on the GUI thread and returns its answer, or `fallback` once stopped.
    template <typename T>
    T onGui(std::function<T(Engine &)> work, T fallback);

    Q_INVOKABLE bool call(const QString &name, const QString &input, const QString &value, const QString &duration,
                          const QString &selectedName, const QString &selectedIndex);
    Q_INVOKABLE QString xml();
    Q_INVOKABLE void writeLine(const QString &text);
    Q_INVOKABLE void sleep(double ms);
    Q_INVOKABLE QString findInput(const QString &spec);
    Q_INVOKABLE QString inputInfo(const QString &key, const QString &what);
    Q_INVOKABLE QString inputText(const QString &key, const QString &field);
    Q_INVOKABLE bool waitForCompletion(const QString &key, double timeoutMs);

private:
    // One hop's answer: held by the waiting thread and the queued work, whichever ends last frees it.
    template <typename T>
    struct CallState;

    QObject *m_runner;
    Engine &m_engine;
    std::shared_ptr<Shared> m_shared;
    QString m_name;
};

// The script API every JavaScript script runs on: API, Console, console, Sleep, Input, Overlay.
const QString &scriptPrelude();

} // namespace kelm::control
