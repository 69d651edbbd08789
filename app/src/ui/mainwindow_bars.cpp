// What the window's bar buttons do that is not a preset, input or output command: pausing every
// input, the settings page menu, the tool windows, the play list and the snapshot.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "core/snapshotpaths.h"
#include "render/renderengine.h"
#include "ui/callenginefunction.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/main/shortcutpad.h"
#include "ui/main/topbar.h"
#include "ui/settings/settingspages.h"
#include "ui/showonce.h"
#include "ui/uiregistry.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace kelm::ui {

void MainWindow::pauseAllInputs()
{
    // Keys first: pausing may change the list under a running walk.
    QStringList keys;
    for (const InputItem &input : m_engine.state().inputs) {
        if (input.playing)
            keys << input.key.toString(QUuid::WithoutBraces);
    }
    for (const QString &key : std::as_const(keys))
        callEngineFunction(m_engine, QStringLiteral("Pause"), key);
}

void MainWindow::toggleBasicMode()
{
    // Not stored: the start mode comes from the options.
    setBasicModeWidgets(!m_basicMode);
    relayout();
}

void MainWindow::showSettingsPageMenu()
{
    QMenu menu(this);
    const QStringList ids = settingsPageIds();
    const QStringList names = settingsPageNames();
    for (qsizetype n = 0; n < ids.size(); ++n) {
        connect(menu.addAction(names.at(n)), &QAction::triggered, this,
                [this, id = ids.at(n)] { showSettingsDialog(id); });
    }
    const QWidget *button = m_topBar->settingsButton;
    menu.exec(button->mapToGlobal(QPoint(0, button->height())));
}

void MainWindow::showShortcutPad()
{
    showOnce<ShortcutPadDialog>(QUuid(), [this] {
        auto *pad = new ShortcutPadDialog(m_engine, this);
        connect(pad, &ShortcutPadDialog::editRequested, this, [this] { showSettingsDialog(ShortcutKeysPage); });
        return pad;
    });
}

void MainWindow::showToolsMenu()
{
    QMenu menu(this);
    for (const ToolsMenuEntry *entry : uiRegistry().toolsMenuEntries()) {
        QAction *action = menu.addAction(entry->title.text());
        action->setObjectName(QStringLiteral("tools") + entry->id.left(1).toUpper() + entry->id.mid(1));
        connect(action, &QAction::triggered, this,
                [this, run = entry->run] { run(ToolsMenuContext{m_engine, m_renderEngine, this}); });
    }
    // Above the tools button.
    const QWidget *button = m_footerBar->toolsButton;
    menu.exec(button->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu.sizeHint().height()));
}

void MainWindow::togglePlayList()
{
    const QString function =
        m_engine.state().playListRunning ? QStringLiteral("StopPlayList") : QStringLiteral("StartPlayList");
    const FunctionResult result = callEngineFunction(m_engine, function);
    if (!result.ok)
        showStatusMessage(result.message, 4000);
}

void MainWindow::takeSnapshot()
{
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("Snapshot"));
    if (!result.ok) {
        showStatusMessage(tr("스냅샷을 저장하지 못했습니다: %1").arg(result.message), 4000);
        return;
    }
    // The picture is written in the background; a folder that cannot be made or written to is
    // known now and would lose it.
    const QString folder = snapshotFolder();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
        showStatusMessage(tr("스냅샷을 저장하지 못했습니다: %1").arg(QDir::toNativeSeparators(folder)), 4000);
        return;
    }
    showStatusMessage(tr("스냅샷을 문서/VASK/Snapshots 폴더에 저장했습니다"), 4000);
}

// The looks that follow the production: play list running, Undo possible, fullscreen on.
void MainWindow::refreshBarLooks()
{
    const SwitcherState &state = m_engine.state();
    m_topBar->setUndoVisible(!m_engine.removedInputs.isEmpty());
    m_topBar->displayButton->setBackgroundColour(state.fullscreen ? QColor(46, 196, 182) : QColor());
    m_footerBar->playListButton->setBackgroundColour(state.playListRunning ? QColor(192, 32, 32) : QColor());
}

} // namespace kelm::ui
