#include "ui/mainwindow.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/main/panelbutton.h"
#include "ui/main/topbar.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace kelm::ui {

// Connects the bars, buttons and menus to the commands once the window's widgets exist.
void MainWindow::wireCommands()
{
    setAcceptDrops(true);

    TopBar *bar = m_topBar;
    connect(bar->newAction, &QAction::triggered, this, &MainWindow::newPreset);
    connect(bar->openAction, &QAction::triggered, this, &MainWindow::openPreset);
    connect(bar->recentMenu, &QMenu::aboutToShow, this, [this] { fillRecentPresetsMenu(m_topBar->recentMenu); });
    connect(bar->openLastAutosaveAction, &QAction::triggered, this, &MainWindow::openLastPreset);
    connect(bar->saveAction, &QAction::triggered, this, &MainWindow::savePreset);
    connect(bar->saveAsAction, &QAction::triggered, this, &MainWindow::savePresetAs);
    connect(bar->undoButton, &PanelButton::clicked, this, [this] { callEngineFunction(m_engine, QStringLiteral("Undo")); });
    connect(bar->displayButton, &PanelButton::clicked, this,
            [this] { callEngineFunction(m_engine, QStringLiteral("Fullscreen")); });
    connect(bar->displayButton, &PanelButton::arrowClicked, this, &MainWindow::showFullscreenMenu);
    connect(bar->pauseInputsButton, &PanelButton::clicked, this, &MainWindow::pauseAllInputs);
    connect(bar->settingsButton, &PanelButton::clicked, this, [this] { showSettingsDialog(-1); });
    connect(bar->settingsButton, &PanelButton::arrowClicked, this, &MainWindow::showSettingsPageMenu);
    connect(bar->helpButton, &PanelButton::clicked, this, [this] { showSettingsDialog(15); });

    connect(&m_engine, &Engine::stateChanged, this, &MainWindow::refreshBarLooks);
    // Opening and saving both bring the file to the top of the recent list.
    connect(&m_engine, &Engine::presetChanged, this, [this] {
        if (!m_engine.presetPath.isEmpty())
            addRecentPreset(m_engine.presetPath);
    });
    connect(&m_engine, &Engine::recordingChanged, this, &MainWindow::updateRecordingStatus);

    m_autosaveTimer = new QTimer(this);
    m_autosaveTimer->setInterval(60000);
    connect(m_autosaveTimer, &QTimer::timeout, this, &MainWindow::autosaveLastPreset);
    m_autosaveTimer->start();
    m_recordingStatusTimer = new QTimer(this);
    m_recordingStatusTimer->setInterval(500);
    connect(m_recordingStatusTimer, &QTimer::timeout, this, &MainWindow::updateRecordingStatus);
    m_recordingStatusTimer->start();
    refreshBarLooks();
}

} // namespace kelm::ui
