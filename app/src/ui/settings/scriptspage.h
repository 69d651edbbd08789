// The scripts page of the settings dialog: the script list (global and production scripts),
// whether each runs and for how long, add, edit and remove through the script edit dialog,
// start and stop on the runner, stop all, and the runner's console. List edits reach the engine
// and "scripting/list" only when the settings dialog is confirmed; starts and stops act at once.
// GUI thread.
#pragma once

#include "core/controldefs.h"
#include "core/settings.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QDialog;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace kelm {
class Engine;
}
namespace kelm::control {
class ScriptRunnerImpl;
}

namespace kelm::ui {

// "Running hh:mm:ss" for a running name, else "Stopped"; the runner may be null.
QString scriptStatusText(const control::ScriptRunnerImpl *runner, const QString &name);
// The same for a running time in milliseconds, -1 when not running.
QString scriptRunningText(qint64 ms);

class ScriptsPage : public QWidget
{
    Q_OBJECT

public:
    // The list goes to the engine when `dialog` (may be null) is accepted.
    ScriptsPage(Engine &engine, QDialog *dialog, QWidget *parent = nullptr);

    // The global scripts of s and the production's scripts of the engine.
    void loadFrom(const Settings &s);
    // The global scripts into "scripting/list".
    void storeInto(Settings &s) const;
    const QList<ScriptDef> &scripts() const { return m_scripts; }
    void applyToEngine();

    // index -1: a new script.
    void editScript(int index);
    void refreshScripts();
    void removeCurrentScript();
    void startStopCurrentScript();

private:
    control::ScriptRunnerImpl *runner() const;

    Engine &m_engine;
    QList<ScriptDef> m_scripts;
    QTableWidget *m_table = nullptr;
    QPushButton *m_startStop = nullptr;
    QPushButton *m_stopAll = nullptr;
    QPlainTextEdit *m_console = nullptr;
};

} // namespace kelm::ui
