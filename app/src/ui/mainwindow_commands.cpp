/*
 * Connects the window's buttons and menus to what they do, and the engine's state back to how the
 * buttons look. A click calls a window method, opens a dialog or passes a function name to the
 * engine, while a button's arrow has its own signal that leads to a menu. The bars must exist
 * before this runs, because their members are used without a check. It is meant to run once: a
 * second pass would repeat the lambda connections, so that one click acted twice.
 */
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "preset/presetmodule.h"
#include "ui/main/footerbar.h"
#include "ui/main/missingfilesdialog.h"
#include "ui/main/panelbutton.h"
#include "ui/main/topbar.h"
#include "ui/output/outputui.h"
#include "ui/overlaysettings/overlaysettingsdialog.h"
#include "ui/settings/settingspages.h"

#include <QAction>
#include <QMenu>

namespace kelm::ui {

// Connects the bars, buttons and menus to the commands once the window's widgets exist.
void MainWindow::wireCommands()
{
    TopBar *bar = m_topBar;
    connect(bar->newAction, &QAction::triggered, this, &MainWindow::newPreset);
    connect(bar->openAction, &QAction::triggered, this, &MainWindow::openPreset);
    // Filled each time the menu is about to open, so the list is current without being updated
    // after every open or save.
    connect(bar->recentMenu, &QMenu::aboutToShow, this, [this] { fillRecentPresetsMenu(m_topBar->recentMenu); });
    connect(bar->openLastAutosaveAction, &QAction::triggered, this, &MainWindow::openLastPreset);
    connect(bar->saveAction, &QAction::triggered, this, &MainWindow::savePreset);
    connect(bar->saveAsAction, &QAction::triggered, this, &MainWindow::savePresetAs);
    connect(bar->undoButton, &PanelButton::clicked, this, [this] { callEngineFunction(m_engine, QStringLiteral("Undo")); });
    connect(bar->displayButton, &PanelButton::clicked, this,
            [this] { callEngineFunction(m_engine, QStringLiteral("Fullscreen")); });
    connect(bar->displayButton, &PanelButton::arrowClicked, this, &MainWindow::showFullscreenMenu);
    connect(bar->pauseInputsButton, &PanelButton::clicked, this, &MainWindow::pauseAllInputs);
    connect(bar->modeButton, &PanelButton::clicked, this, &MainWindow::toggleBasicMode);
    // A lambda is needed here because a pointer to a member function cannot use its default
    // argument. The arrow leads to the page menu, which passes a page id to the same method.
    connect(bar->settingsButton, &PanelButton::clicked, this, [this] { showSettingsDialog(); });
    connect(bar->settingsButton, &PanelButton::arrowClicked, this, &MainWindow::showSettingsPageMenu);
    connect(bar->helpButton, &PanelButton::clicked, this, [this] { showSettingsDialog(AboutPage); });

    FooterBar *footer = m_footerBar;
    connect(footer->addButton, &PanelButton::clicked, this, [this] { showAddInputDialog(); });
    connect(footer->addButton, &PanelButton::arrowClicked, this, &MainWindow::showAddInputMenu);
    connect(footer->recordButton, &PanelButton::clicked, this, &MainWindow::toggleRecording);
    connect(footer->recordButton, &PanelButton::arrowClicked, this, &MainWindow::showRecordingMenu);
    connect(footer->playListButton, &PanelButton::clicked, this, &MainWindow::togglePlayList);
    connect(footer->toolsButton, &PanelButton::clicked, this, &MainWindow::showToolsMenu);
    connect(footer->shortcutsButton, &PanelButton::clicked, this, &MainWindow::showShortcutPad);
    connect(footer->snapshotButton, &PanelButton::clicked, this, &MainWindow::takeSnapshot);
    connect(footer->lockButton, &PanelButton::clicked, this, &MainWindow::toggleOperatorLock);
    // Created before the connections below, which need it as their sender.
    m_outputUi = new OutputUi(&m_engine, m_outputManager, footer, this);
    connect(m_outputUi, &OutputUi::statusMessage, this, [this](const QString &text) { showStatusMessage(text, 8000); });
    connect(m_outputUi, &OutputUi::openSettingsTab, this, &MainWindow::showSettingsDialog);
    m_outputUi->setHealthWindowOpener([this](int slot) { showStreamHealth(slot); });
    connect(footer->overlayButton, &PanelButton::clicked, this, [this] {
        OverlaySettingsDialog dialog(&m_engine, this);
        dialog.exec();
    });

    // The engine asks only for the operator's own opens; API opens take missing files offline.
    if (auto *presets = m_engine.module<preset::PresetModule>()) {
        // The module keeps this handler and may outlive the window, so it holds a QPointer, which
        // turns null when the window is destroyed. Then, or when the window is not interactive, it
        // answers true at once and no dialog waits for an operator.
        presets->missingFilesHandler = [window = QPointer<MainWindow>(this)](QList<preset::MissingFile> &files) {
            if (!window || !window->isInteractive())
                return true;
            MissingFilesDialog dialog(files, window);
            return dialog.exec() == QDialog::Accepted;
        };
    }

    // The signal reports only later changes, so the direct call that follows sets the looks for
    // the state the engine is in now.
    connect(&m_engine, &Engine::stateChanged, this, &MainWindow::refreshBarLooks);
    refreshBarLooks();
    // This connects the statistics button, which opens its window on demand.
    markUnavailableControls();
}

} // namespace kelm::ui
