/*
 * Runs each script on its own thread and keeps the table of runs on the GUI thread. start() checks
 * the script, records the run, hands it to the watchdog and starts the thread; runScript() does
 * the work there and sees only the shared record and its copies. When the body returns, the thread
 * posts handleFinished(), the one place that takes a run out of the table while the runner lives.
 * Hence a stop is only a request, and waiting for runs to end needs the event loop served.
 */
#include "control/scriptrunner.h"

#include "control/linescript.h"
#include "core/corelog.h"
#include "core/engine.h"
#include "core/settings.h"
#include "platform/threadguard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJSEngine>
#include <QThread>

namespace kelm::control {
namespace {

constexpr int kConsoleLimit = 300;

// Why the watchdog ended a run, in the words of the console; empty when it did not.
QString limitReason(int limit, const ScriptWatchdog::Budget &budget)
{
    switch (limit) {
    case ScriptBridge::Shared::MemoryLimit:
        return QStringLiteral("it used more than %1 MB of memory.").arg(budget.memoryBytes / (1024 * 1024));
    case ScriptBridge::Shared::TimeLimit:
        return QStringLiteral("it ran for more than %1 s without waiting (Sleep) or calling the API.")
            .arg(budget.turnMs / 1000);
    default:
        return QString();
    }
}

// The body of one run, on its own thread. Touches only its copies, the bridge and the engine it
// makes, and the stop record.
void runScript(QObject *runner, Engine &engine, const std::shared_ptr<ScriptBridge::Shared> &shared,
               const ScriptDef &def)
{
    ScriptBridge bridge(runner, engine, shared, def.name);
    if (isLineScriptLanguage(def.language)) {
        runLineScript(def.code, bridge, *shared);
    } else {
        auto js = std::make_unique<QJSEngine>();
        {
            // The engine is published under the lock that also guards its removal. A stop that
            // came before this point found no engine to interrupt, so the flag is looked at here.
            QMutexLocker lock(&shared->mutex);
            shared->engine = js.get();
            if (shared->stop.load())
                js->setInterrupted(true);
        }
        // The bridge lives on this function's stack, so the JavaScript garbage collector must not
        // delete it.
        QJSEngine::setObjectOwnership(&bridge, QJSEngine::CppOwnership);
        js->globalObject().setProperty(QStringLiteral("__kelm"), js->newQObject(&bridge));
        // Evaluated before beginTurn(), so the prelude does not count against the script's
        // budgets.
        js->evaluate(scriptPrelude(), QStringLiteral("prelude"), 1);
        // The wrapper line is line 0, so errors count the script's own lines from 1; a top-level
        // return ends the script.
        shared->beginTurn();
        QJSValue result = js->evaluate(QStringLiteral("(function () {\n") + def.code + QStringLiteral("\n})();"),
                                       def.name, 0);
        shared->endTurn();
        // Interrupting the engine also yields an error result; after a stop that is expected and
        // not reported.
        if (result.isError() && !shared->stop.load())
            bridge.writeLine(QStringLiteral("%1: Error Line %2: %3")
                                 .arg(def.name)
                                 .arg(result.property(QStringLiteral("lineNumber")).toInt())
                                 .arg(result.toString()));
        {
            // Clears the pointer before the engine is destroyed, so that a stop from another
            // thread cannot reach a dead engine.
            QMutexLocker lock(&shared->mutex);
            shared->engine = nullptr;
        }
        // The value belongs to the engine, so it is released first.
        result = QJSValue();
        js.reset();
    }
}

} // namespace

ScriptRunnerImpl::ScriptRunnerImpl(Engine &engine, QObject *parent) : QObject(parent), m_engine(engine)
{
    connect(this, &ScriptRunnerImpl::consoleLine, this, [this](const QString &text) {
        m_consoleLines << text;
        if (m_consoleLines.size() > kConsoleLimit)
            m_consoleLines.removeFirst();
    });
}

ScriptRunnerImpl::~ScriptRunnerImpl()
{
    // Every wait of a run ends within one slice of its stop and nothing of a stopped script
    // reaches the GUI thread any more, so the threads are joined without serving the event loop.
    stopAll();
    // Finish reports still queued for this object are dropped by Qt with it, so the threads are
    // deleted here instead of in handleFinished().
    for (const std::shared_ptr<Run> &run : std::as_const(m_runs)) {
        run->thread->wait(QDeadlineTimer(QDeadlineTimer::Forever));
        delete run->thread;
        run->thread = nullptr;
    }
}

bool ScriptRunnerImpl::start(const ScriptDef &def, QString *error)
{
    if (isRunning(def.name)) {
        if (error)
            error->clear();
        return true;
    }
    QString checkError;
    if (!checkScript(def, &checkError, nullptr)) {
        if (error)
            *error = checkError;
        Q_EMIT consoleLine(QStringLiteral("%1: %2").arg(def.name, checkError));
        return false;
    }
    auto run = std::make_shared<Run>();
    // Tells this run from a later one of the same name when its finish report arrives.
    run->id = m_nextRunId++;
    run->def = def;
    run->shared = std::make_shared<ScriptBridge::Shared>();
    run->shared->origin = m_startOrigin;
    run->started.start();
    const Settings &settings = m_engine.settings();
    // A limit of zero or less means the default, 256 MB or 10 s. The widening to qint64 comes
    // before the multiplication: 4096 MB is 4294967296 bytes, too large for an int.
    run->budget.memoryBytes = qint64(settings.scriptingMemoryLimitMb > 0 ? settings.scriptingMemoryLimitMb : 256)
                              * 1024 * 1024;
    run->budget.turnMs = qint64(settings.scriptingTurnLimitSeconds > 0 ? settings.scriptingTurnLimitSeconds : 10) * 1000;
    m_endReasons.remove(def.name);
    // Captures copies of the definition, the id and the shared record, because the caller's def
    // may be gone while the thread runs.
    run->thread = QThread::create([this, engine = &m_engine, shared = run->shared, def, id = run->id] {
        platform::runGuarded(lcProgram(), "script", [&] { runScript(this, *engine, shared, def); });
        QMetaObject::invokeMethod(this, [this, name = def.name, id] { handleFinished(name, id); },
                                  Qt::QueuedConnection);
    });
    m_runs.insert(def.name, run);
    // Announced before the thread starts, so this line precedes whatever the script writes.
    Q_EMIT consoleLine(QStringLiteral("Starting Script \"%1\"").arg(def.name));
    m_watchdog.watch(run->shared, run->budget);
    run->thread->start(QThread::InheritPriority);
    Q_EMIT runningChanged();
    return true;
}

void ScriptRunnerImpl::stop(const QString &name)
{
    const std::shared_ptr<Run> run = m_runs.value(name);
    if (!run)
        return;
    run->shared->requestStop();
}

void ScriptRunnerImpl::stopAll()
{
    const QStringList names = m_runs.keys();
    for (const QString &name : names)
        stop(name);
}

bool ScriptRunnerImpl::isRunning(const QString &name) const
{
    return m_runs.contains(name);
}

qint64 ScriptRunnerImpl::runningTime(const QString &name) const
{
    const std::shared_ptr<Run> run = m_runs.value(name);
    return run ? run->started.elapsed() : -1;
}

bool ScriptRunnerImpl::waitStopped(int ms)
{
    const QDeadlineTimer deadline(ms);
    // handleFinished() arrives as a queued event; without serving events here the table would
    // never become empty.
    while (!m_runs.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return m_runs.isEmpty();
}

void ScriptRunnerImpl::handleFinished(const QString &name, qint64 id)
{
    const std::shared_ptr<Run> run = m_runs.value(name);
    // The report belongs to a run that is no longer the one under this name.
    if (!run || run->id != id)
        return;
    // Removed before the signals below, so a listener sees the name as not running and can start
    // it again.
    m_runs.remove(name);
    m_watchdog.forget(run->shared.get());
    // The report is the last thing the thread's function does, so this wait is short; a QThread
    // must have ended before it is deleted.
    run->thread->wait(QDeadlineTimer(QDeadlineTimer::Forever));
    delete run->thread;
    run->thread = nullptr;
    if (const QString reason = limitReason(run->shared->limit.load(), run->budget); !reason.isEmpty()) {
        m_endReasons.insert(name, reason);
        qCWarning(lcProgram).noquote() << QStringLiteral("Script \"%1\" stopped: %2").arg(name, reason);
        Q_EMIT consoleLine(QStringLiteral("%1: Stopped: %2").arg(name, reason));
    }
    Q_EMIT consoleLine(QStringLiteral("Stopping Script \"%1\"").arg(name));
    Q_EMIT runningChanged();
}

} // namespace kelm::control
