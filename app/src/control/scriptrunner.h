// Runs the operator's scripts, each on a thread of its own: JavaScript on a QJSEngine with the
// script API, or the line format. A stop always ends a script promptly: it interrupts the
// JavaScript engine and wakes every wait of the run. The runner itself lives on the GUI thread
// and is called only there.
#pragma once

#include "control/scriptbridge.h"
#include "control/scriptwatchdog.h"
#include "core/controldefs.h"
#include "core/controlinterfaces.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <memory>

class QThread;

namespace kelm::control {

class ScriptRunnerImpl : public QObject, public ScriptRunner
{
    Q_OBJECT

public:
    explicit ScriptRunnerImpl(Engine &engine, QObject *parent = nullptr);
    ~ScriptRunnerImpl() override;

    // Starts the script under its name; true at once when that name runs already.
    bool start(const ScriptDef &def, QString *error) override;
    // Asks the run to end and returns; the name stays running until its thread has ended.
    void stop(const QString &name) override;
    void stopAll() override;
    bool isRunning(const QString &name) const;

    // The origin of the calls of the scripts started from now on (OriginAutomation, or OriginApi
    // for starts that an API call caused).
    void setStartOrigin(int origin) { m_startOrigin = origin; }
    int startOrigin() const { return m_startOrigin; }

    // Milliseconds since the run started; -1 when the name is not running.
    qint64 runningTime(const QString &name) const;
    // Serves the event loop until every run has ended or ms have passed; true when none runs.
    bool waitStopped(int ms);
    // The last 300 console lines, oldest first.
    const QStringList &consoleLines() const { return m_consoleLines; }
    // Why the last run of the name was stopped by a budget; empty when it was not, or runs.
    QString endReason(const QString &name) const { return m_endReasons.value(name); }

Q_SIGNALS:
    void consoleLine(const QString &text);
    void runningChanged();

private:
    struct Run
    {
        qint64 id = 0;
        ScriptDef def;
        std::shared_ptr<ScriptBridge::Shared> shared;
        QThread *thread = nullptr;
        QElapsedTimer started;
        ScriptWatchdog::Budget budget;
    };

    void handleFinished(const QString &name, qint64 id);

    Engine &m_engine;
    QHash<QString, std::shared_ptr<Run>> m_runs;
    qint64 m_nextRunId = 1;
    int m_startOrigin = OriginAutomation;
    QStringList m_consoleLines;
    QHash<QString, QString> m_endReasons;
    ScriptWatchdog m_watchdog; // last: it stops before the runs it watches go
};

} // namespace kelm::control
