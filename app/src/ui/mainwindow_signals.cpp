// How the main window follows the engine and the panels it created: status messages, search,
// categories, stream health and the monitors' header icons.
#include "ui/mainwindow.h"

#include "replay/replaymodule.h"
#include "ui/main/streamstatuspanel.h"
#include "ui/main/transitioncolumn.h"

#include "core/engine.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/audio/audiomixerpanel.h"
#include "ui/callenginefunction.h"
#include "ui/inputbar/categories.h"
#include "ui/inputbar/categorybar.h"
#include "ui/inputbar/inputbar.h"
#include "ui/inputbar/inputtile.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/inputsettings/triggersmanager.h"
#include "ui/main/streamstatuspanel.h"
#include "ui/main/topbar.h"
#include "ui/main/transitioncolumn.h"
#include "ui/monitor/monitorview.h"
#include "ui/notavailable.h"
#include "ui/output/outputui.h"
#include "ui/output/streamingstatusdialog.h"
#include "ui/showonce.h"
#include "ui/statusbar/statusbarview.h"
#include "ui/statusbar/streamalerts.h"
#include "ui/statusbar/streamhealthwindow.h"
#include "ui/window/inputpreviewwindow.h"

#include <QCursor>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

namespace kelm::ui {

// Wires the engine's signals to the window. The recent presets, preview toggle and module message
// handlers are lambdas tied to this window, so Qt drops them when it is destroyed.
void MainWindow::connectEngineSignals()
{
    connect(&m_engine, &Engine::inputsChanged, this, &MainWindow::updateReplayAvailability);
    connect(&m_engine, &Engine::presetChanged, this, [this] {
        // A change that leaves no preset path, such as an empty path, adds nothing to the recent
        // list.
        if (!m_engine.presetPath.isEmpty())
            addRecentPreset(m_engine.presetPath);
    });
    connect(&m_engine, &Engine::settingsChanged, this, &MainWindow::applyRecordingSettings);
    connect(&m_engine, &Engine::recordingChanged, this, &MainWindow::updateRecordingStatus);
    // syncRecorderSettings runs on every recording change as well as from applyRecordingSettings,
    // because settings altered during a recording can only reach the recorder after it stops. Qt
    // calls the two slots in the order they were connected, so the status is updated first.
    connect(&m_engine, &Engine::recordingChanged, this, &MainWindow::syncRecorderSettings);
    // Only failures are reported, for six seconds; a call that succeeds leaves the status line
    // alone.
    connect(&m_engine, &Engine::functionExecuted, this, [this](const FunctionCall &call, const FunctionResult &result) {
        if (!result.ok)
            showStatusMessage(tr("%1 실패: %2").arg(call.function, result.message), 6000);
    });
    // The media cache is tested when the signal arrives, not when it is connected, so a request
    // without a cache is simply ignored.
    connect(&m_engine, &Engine::inputPreviewToggleRequested, this, [this](const QUuid &key) {
        if (m_mediaCache)
            toggleInputPreview(m_engine, *m_mediaCache, key, this);
    });
    connect(&m_engine, &Engine::audioMixerToggleRequested, this, &MainWindow::toggleAudioMixer);
    // One engine signal carries the changes of all modules, so each is matched by module and
    // change name. The replay module's showHide flips its panel, its message goes to the status
    // line, and other changes fall through.
    connect(&m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(replay::change::module, replay::change::showHide))
            toggleReplayPanel();
        else if (change.is(replay::change::module, replay::change::message))
            showStatusMessage(change.value.toString(), 8000);
    });
    // This pointer is tested once, at connection time. The render engine must therefore be set
    // before this method runs, or failed snapshots will go unreported.
    if (m_renderEngine) {
        connect(m_renderEngine, &RenderEngine::snapshotFailed, this, [this](const QString &path) {
            showStatusMessage(tr("스냅샷 파일을 쓰지 못했습니다: %1").arg(QDir::toNativeSeparators(path)), 8000);
        });
    }
}

// Call this after the panels have been created: the senders are used directly, and
// m_transitionColumn is dereferenced to reach its stream status panel.
void MainWindow::connectPanelSignals()
{
    // One category choice drives both the input bar's filter and the mixer, which keeps the two
    // showing the same category. Both connections are needed for that.
    connect(m_categoryBar, &CategoryBar::categorySelected, m_inputBar, &InputBar::setCategoryFilter);
    connect(m_categoryBar, &CategoryBar::categorySelected, m_mixerPanel, &AudioMixerPanel::setCategory);
    connect(m_categoryBar, &CategoryBar::searchRequested, this, &MainWindow::searchInputs);
    connect(m_categoryBar, &CategoryBar::replayTabClicked, this, &MainWindow::toggleReplayPanel);
    connect(m_categoryBar, &CategoryBar::inputDroppedOnCategory, this, &MainWindow::moveInputToCategory);
    connect(m_categoryBar, &CategoryBar::categoryNamesChanged, this, &MainWindow::storeCategoryNames);
    connect(m_inputBar, &InputBar::notImplemented, this, &MainWindow::notImplemented);
    // A row of the triggers manager leads to that input's triggers page.
    TriggersManagerDialog::setOpenInputHandler([this](const QUuid &key) {
        openInputSettingsDialogAt(m_engine, m_mediaCache, key, inputpage::triggers, this);
    });
    connect(m_inputBar, &InputBar::inputSettingsRequested, this,
            [this](const QUuid &key) { openInputSettingsDialog(m_engine, m_mediaCache, key, this); });
    connect(m_inputBar, &InputBar::statusMessage, this, [this](const QString &text) { showStatusMessage(text, 6000); });
    connect(m_mixerPanel, &AudioMixerPanel::notImplemented, this, &MainWindow::notImplemented);
    connect(m_mixerPanel, &AudioMixerPanel::audioEngineRequested, this, &MainWindow::showAudioEngineDialog);
    // The new state is worked out from m_mixerDetached at the moment of the click, so each click
    // flips whatever state the mixer is in then.
    connect(m_mixerPanel, &AudioMixerPanel::pinClicked, this, [this] { setMixerDetached(!m_mixerDetached); });
    // Either monitor may be null and is then skipped. The signal carries only the icon's name, so
    // the lambda captures the monitor to tell onMonitorHeaderIcon which one was clicked.
    for (MonitorView *monitor : {m_previewMonitor, m_programMonitor}) {
        if (monitor)
            connect(monitor, &MonitorView::headerIconClicked, this,
                    [this, monitor](const QString &which) { onMonitorHeaderIcon(monitor, which); });
    }
    connect(m_statusBar, &StatusBarView::networkClicked, this, &MainWindow::showNetworkWindow);
    connect(m_statusBar, &StatusBarView::streamClicked, this, &MainWindow::showStreamHealth);
    connect(m_transitionColumn->streamStatusPanel, &StreamStatusPanel::streamClicked, this,
            [this](int slot) { m_outputUi->showStreamingSettings(slot); });
    // The band's visibility is set before relayout, so the layout is worked out with the band's
    // new state.
    connect(m_alertBand, &StreamAlertBand::shownChanged, this, [this](bool shown) {
        m_alertBand->setVisible(shown);
        relayout();
    });
    connect(m_alertBand, &StreamAlertBand::detailsClicked, this, &MainWindow::showStreamHealth);
    // This opens the streaming settings of the affected slot; the bitrate itself is left for the
    // user to change there.
    connect(m_alertBand, &StreamAlertBand::lowerBitrateClicked, this,
            [this](int slot) { m_outputUi->showStreamingSettings(slot); });
    connect(m_alertBand, &StreamAlertBand::stopClicked, this, [this](int slot) { m_outputUi->stopStream(slot); });
    // The toast gets its text before it is placed, so placeStreamToast works with the message
    // being shown. The slot number is not needed here.
    connect(m_streamAlerts, &StreamAlerts::recovered, this, [this](int, const QString &text) {
        m_streamToast->showText(text);
        placeStreamToast();
    });
}

void MainWindow::installProcessHooks()
{
    // The hooks of the news graphics panels, the trigger manager, the data-source fetcher and
    // the call manager come with their areas; none of them is part of this build yet.
}

// Shared end point for the panels' notImplemented signals and for the waveform icon of a monitor:
// the feature's name is turned into a sentence and shown for four seconds.
void MainWindow::notImplemented(const QString &feature)
{
    showStatusMessage(notAvailableText(feature), 4000);
}

void MainWindow::searchInputs()
{
    // getText returns an empty string both on cancel and on an empty entry, so ok is what
    // separates them. Cancel keeps the current search, while confirming an empty field clears it.
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("입력 검색"), tr("제목에 포함된 글자:"), QLineEdit::Normal,
                                               m_inputBar->searchText(), &ok);
    if (!ok)
        return;
    // The same trimmed text goes to both bars, so what the category bar shows matches what the
    // input bar searches for. An entry of spaces only becomes empty and counts as no search.
    const QString trimmed = text.trimmed();
    m_inputBar->setSearchText(trimmed);
    m_categoryBar->setSearchText(trimmed);
}

void MainWindow::moveInputToCategory(const QUuid &key, int category)
{
    // The move goes through an engine function and changes no widget here. For category 2 the
    // value is "Category,2", and the input is named by its key without braces.
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("SetInputProperty"),
                                                     key.toString(QUuid::WithoutBraces),
                                                     QStringLiteral("Category,%1").arg(category));
    if (!result.ok)
        showStatusMessage(result.message, 6000);
}

void MainWindow::storeCategoryNames(const QStringList &names)
{
    m_settings.uiCategoryNames = names;
    // Only this key, in the store's own form: a compact JSON array, removed when every name is default.
    QSettings store;
    // The test asks Categories and not the names argument, so Categories must already hold the new
    // names when this slot runs.
    if (Categories::anyUserName())
        store.setValue(QStringLiteral("ui/categoryNames"),
                       QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact)));
    else
        store.remove(QStringLiteral("ui/categoryNames"));
    // Tiles are asked to repaint and open settings dialogs to refresh, so a renamed category
    // appears without reopening anything.
    for (InputTile *tile : m_inputBar->tiles())
        tile->update();
    for (InputSettingsDialog *dialog : openInputSettingsDialogs())
        dialog->refreshCategoryNames();
}

// Acts on the icon name sent by MonitorView::headerIconClicked. The strings must match those in
// MonitorView::headerIconNames; a name without a branch here does nothing.
void MainWindow::onMonitorHeaderIcon(MonitorView *monitor, const QString &which)
{
    if (which == QLatin1String("waveform")) {
        notImplemented(tr("파형/벡터스코프 모니터"));
    } else if (which == QLatin1String("safeArea")) {
        if (!m_previewMonitor)
            return;
        // The menu lives on the stack and exec blocks until it closes, so the actions and their
        // connections go away with it. Closing it without a choice leaves the guide as it was.
        QMenu menu(this);
        const QString current = m_previewMonitor->guide();
        for (const QString &name : MonitorView::guideNames()) {
            QAction *action = menu.addAction(name);
            action->setCheckable(true);
            action->setChecked(name == current);
            // The name is captured by value because the loop's reference has moved on by the time
            // the action is triggered.
            connect(action, &QAction::triggered, this, [this, name] { m_previewMonitor->setGuide(name); });
        }
        menu.exec(QCursor::pos());
    } else if (which == QLatin1String("settings")) {
        // The key is read at the moment of the click, so the dialog opens for the input that is on
        // that monitor now.
        const QUuid key = monitor == m_previewMonitor ? m_engine.state().preview : m_engine.state().output;
        openInputSettingsDialog(m_engine, m_mediaCache, key, this);
    }
}

// Copies the engine's recording settings into the window's own, field by field and in this
// direction only. A recording field added to the engine must be added here too.
void MainWindow::applyRecordingSettings()
{
    const Settings &engineSettings = m_engine.settings();
    m_settings.recordingFolder = engineSettings.recordingFolder;
    m_settings.recordingStem = engineSettings.recordingStem;
    m_settings.recordingBitrateMbps = engineSettings.recordingBitrateMbps;
    m_settings.recordingAudioKbps = engineSettings.recordingAudioKbps;
    m_settings.recordingProfile = engineSettings.recordingProfile;
    m_settings.recordingHardwareEncoder = engineSettings.recordingHardwareEncoder;
    m_settings.recordingNewFileEvery = engineSettings.recordingNewFileEvery;
    m_settings.recordingFaultTolerant = engineSettings.recordingFaultTolerant;
    m_settings.recordingAudioOffsetMs = engineSettings.recordingAudioOffsetMs;
    m_settings.recordingConfigured = engineSettings.recordingConfigured;
    // The recorder keeps its settings while it records; it follows once the recording ends.
    syncRecorderSettings();
}

void MainWindow::showStreamHealth(int slot)
{
    // The null key stands for one window shared by all slots. Connections are made inside the
    // factory, so they belong to the creation of a window and do not pile up with each call.
    StreamHealthWindow *window = showOnce<StreamHealthWindow>(QUuid(), [this] {
        auto *made = new StreamHealthWindow(m_streamMonitor, m_networkMonitor, this);
        connect(made, &StreamHealthWindow::logRequested, this, &MainWindow::showStreamLog);
        connect(made, &StreamHealthWindow::settingsRequested, this,
                [this](int slot) { m_outputUi->showStreamingSettings(slot); });
        return made;
    });
    // Slot 0 is valid; a negative slot opens the window without changing its selection.
    if (slot >= 0)
        window->selectSlot(slot);
}

void MainWindow::showStreamLog(int slot)
{
    // The stream log window reads the output manager's logs; without one there is nothing to show.
    if (!m_outputManager)
        return;
    StreamingStatusDialog::open(m_outputManager, slot, this);
}

} // namespace kelm::ui
