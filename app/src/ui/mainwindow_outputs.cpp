// The window's output side: the outputs started at launch, the fullscreen menu, the record
// button with its menu and setup, and the recording texts.
#include "ui/mainwindow.h"

#include "core/engine.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/ffmpegrecordings.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/recorder.h"
#include "media/outputs/recordinglog.h"
#include "ui/callenginefunction.h"
#include "ui/main/recordinginfodialog.h"
#include "ui/main/recordingsetupdialog.h"
#include "ui/main/recordingtexts.h"
#include "ui/settings/settingspages.h"
#include "ui/settings/settingsstorage.h"
#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/main/topbar.h"
#include "ui/notavailable.h"
#include "ui/operatorlock.h"
#include "ui/output/displays.h"
#include "ui/output/fullscreenoutput.h"
#include "ui/output/outputui.h"
#include "ui/showonce.h"
#include "ui/statusbar/statusbarview.h"
#include "ui/statusbar/streammonitor.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace kelm::ui {

// Links the window to the output manager and drives recording from the footer. Stream figures are
// pulled through a provider given to the stream monitor, while starts and stops go through named
// engine functions. toggleRecording() acts on the engine's recording state: it starts, opens the
// setup first if none was confirmed, or stops after the lock and the optional question. An
// accepted setup reaches the window's, the engine's and the recorder's copies of the settings
// before a start is requested. updateRecordingStatus() then turns engine and recorder figures into
// the footer and status bar texts.
void MainWindow::setOutputs(media::OutputManager *outputManager, OutputFrames *outputFrames)
{
    m_outputManager = outputManager;
    m_outputFrames = outputFrames;
    m_outputUi->setOutputManager(outputManager);
    // Created on the first call only, so a repeated call neither builds a second object nor
    // connects its messages twice.
    if (!m_secondFullscreenOutput) {
        m_secondFullscreenOutput = new FullscreenOutput(m_engine, m_renderEngine, this, 2, outputFrames);
        m_secondFullscreenOutput->applySettings(m_settings);
        connect(m_secondFullscreenOutput, &FullscreenOutput::message, this,
                [this](const QString &text) { showStatusMessage(text, 8000); });
    }
    if (m_fullscreenOutput)
        m_fullscreenOutput->setOutputFrames(outputFrames);
    if (m_streamMonitor && outputManager) {
        // The provider may outlive the manager, so it holds a QPointer: once the manager is
        // destroyed, the pointer reads null and a default Info is returned.
        m_streamMonitor->setProvider(
            [this, manager = QPointer<media::OutputManager>(outputManager)](int slot) {
                StreamMonitor::Info info;
                if (!manager)
                    return info;
                const media::StreamStatus stream = manager->streamInfo(slot);
                info.state = stream.state;
                // The bitrate is passed on in state 2 only and is -1 otherwise, while elapsed time
                // is given for states 1 to 3.
                info.bitrateKbps = stream.state == 2 ? stream.kbps : -1;
                info.droppedFrames = stream.framesDropped;
                info.queuedFrames = stream.queuedFrames;
                info.elapsedMs = stream.state >= 1 && stream.state <= 3 ? m_engine.streamElapsedSeconds(slot) * 1000 : 0;
                info.reconnects = stream.retries;
                // Any negative delay becomes -1, so the receiver has one value to test for; zero
                // stays zero.
                info.retryInMs = stream.reconnectInMs < 0 ? -1 : std::max<qint64>(stream.reconnectInMs, 0);
                info.encoder = stream.encoder;
                info.url = stream.displayUrl; // the key masked
                // The error text comes from the engine's stream state, not from the manager like
                // the other figures, so slot must be a valid index there.
                info.lastError = m_engine.state().streams[size_t(slot)].text;
                return info;
            });
    }
}

void MainWindow::startConfiguredOutputs()
{
    // A failure here is reported but does not keep the SRT outputs below from being tried.
    if (m_settings.optionsStartExternal) {
        const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("StartExternal"));
        if (!result.ok)
            showStatusMessage(tr("외부 출력을 시작하지 못했습니다: %1").arg(result.message), 8000);
    }
    if (!m_settings.optionsStartSrt)
        return;
    // The SRT outputs need FFmpeg: wait for its loader up to 60 ticks (30 s), then try once.
    auto *timer = new QTimer(this);
    timer->setInterval(500);
    // Shared ownership keeps the counter alive after this function returns, for as long as the
    // timer's lambda exists.
    auto attempts = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, this, [this, timer, attempts] {
        // The counter advances only while the loader is busy. If it has already finished, the
        // outputs start on the first tick, 500 ms after launch of the timer; on the 60th busy tick
        // they are tried anyway.
        if (media::libavLoading() && ++*attempts < 60)
            return;
        timer->stop();
        // The timer is the sender of the signal being handled, so it is deleted later from the
        // event loop, not here.
        timer->deleteLater();
        const auto &net = m_engine.settings().outputs.net;
        for (int index = 0; index < int(net.size()); ++index) {
            if (!net[index].srt)
                continue;
            // The engine receives the index counted from 0, the message shows it from 1. A failed
            // output does not stop the loop, so the remaining ones still get their try.
            const FunctionResult result =
                callEngineFunction(m_engine, QStringLiteral("StartSRTOutput"), {}, QString::number(index));
            if (!result.ok)
                showStatusMessage(tr("SRT 출력 %1을 시작하지 못했습니다: %2").arg(index + 1).arg(result.message), 8000);
        }
    });
    timer->start();
}

void MainWindow::showFullscreenMenu()
{
    // Turns the setting into a screen and back into a number, so the menu gets the number of the
    // screen that was resolved, not the raw setting.
    const int display = displayNumberOf(screenForDisplay(m_settings.displayFullscreenDisplay));
    m_outputUi->showFullscreenMenu(m_topBar->displayButton, display, [this] { showSettingsDialog(DisplayPage); });
}

void MainWindow::toggleRecording()
{
    if (!m_engine.state().recording) {
        if (!m_settings.recordingConfigured)
            showRecordingSetup(true);
        else
            callEngineFunction(m_engine, QStringLiteral("StartRecording"));
        return;
    }
    // The lock blocks stopping only; the start branch above has already returned without looking
    // at it.
    if (operatorLocked) {
        showStatusMessage(tr("잠금 상태에서는 녹화를 멈출 수 없습니다"), 4000);
        return;
    }
    if (m_settings.optionsConfirmRecording) {
        QMessageBox box(QMessageBox::Question, tr("녹화"), tr("녹화를 중지할까요?"), QMessageBox::Yes | QMessageBox::No,
                        this);
        box.button(QMessageBox::Yes)->setText(tr("예"));
        box.button(QMessageBox::No)->setText(tr("아니요"));
        box.setDefaultButton(QMessageBox::Yes);
        // Answering No or closing the box keeps the recording running. Yes is the default button,
        // so Enter stops it.
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    callEngineFunction(m_engine, QStringLiteral("StopRecording"));
}

void MainWindow::showRecordingMenu()
{
    QMenu menu(this);
    connect(menu.addAction(tr("녹화 설정...")), &QAction::triggered, this, [this] { showRecordingSetup(false); });
    // The recording information window comes with the recorder; without one it stays disabled.
    QAction *info = menu.addAction(tr("녹화 정보..."));
    info->setObjectName(QStringLiteral("recordingInfoAction"));
    // Evaluated once while the menu is built, which is enough because the menu is rebuilt for each
    // opening.
    info->setEnabled(m_recorder && m_engine.state().recording);
    connect(info, &QAction::triggered, this, &MainWindow::showRecordingInfo);
    // Its left edge 14 px left of the button's right edge, its bottom on the button's top.
    const QWidget *button = m_footerBar->recordButton;
    // The size hint supplies the height because the menu has not been laid out before exec().
    menu.exec(button->mapToGlobal(QPoint(button->width() - 14, 0)) - QPoint(0, menu.sizeHint().height()));
}

void MainWindow::showRecordingSetup(bool startAfter)
{
    // Checked here as well as in the callers' flow, since the menu offers the setup during a
    // recording too.
    if (m_engine.state().recording) {
        showStatusMessage(tr("녹화 중에는 녹화 설정을 바꿀 수 없습니다"), 4000);
        return;
    }
    // The dialog starts from the recorder's own settings if there is a recorder, otherwise from
    // the window's. It edits a copy, so cancelling changes nothing.
    Settings current = m_recorder ? m_recorder->settings : m_settings;
    current.outputs = m_engine.settings().outputs; // the sound fields change at run time through functions
    RecordingSetupDialog dialog(current, m_recorder ? m_recorder->currentInfo().encoder : QString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Settings setup = dialog.settings();
    // The order matters: the window's copy is updated first because both the store and
    // syncRecorderSettings() read from it, and the start comes last so that it finds the new setup
    // in place.
    applyRecordingSetup(setup, m_settings);
    saveStoredRecordingSettings(m_settings);
    // Works on a copy of the engine's settings instead of passing m_settings, because the two may
    // differ in fields the setup does not concern.
    Settings engineSettings = m_engine.settings();
    applyRecordingSetup(setup, engineSettings);
    m_engine.applySettings(engineSettings);
    syncRecorderSettings();
    if (startAfter)
        callEngineFunction(m_engine, QStringLiteral("StartRecording"));
}

void MainWindow::showRecordingInfo()
{
    if (!m_recorder)
        return;
    showOnce<RecordingInfoDialog>(QUuid(), [this] {
        auto *dialog = new RecordingInfoDialog(m_recorder, m_recordingStatus, this);
        dialog->setObjectName(QStringLiteral("recordingInfoDialog"));
        return dialog;
    });
}

void MainWindow::syncRecorderSettings()
{
    // During a recording the recorder keeps the settings it started with. The update is skipped,
    // not queued, so a later call is needed to bring it over.
    if (!m_recorder || m_recorder->isRecording())
        return;
    // Copied field by field so that the recorder's other settings survive; a new recording setting
    // has to be added to this list to reach the recorder.
    Settings &r = m_recorder->settings;
    r.recordingFolder = m_settings.recordingFolder;
    r.recordingStem = m_settings.recordingStem;
    r.recordingBitrateMbps = m_settings.recordingBitrateMbps;
    r.recordingAudioKbps = m_settings.recordingAudioKbps;
    r.recordingProfile = m_settings.recordingProfile;
    r.recordingHardwareEncoder = m_settings.recordingHardwareEncoder;
    r.recordingNewFileEvery = m_settings.recordingNewFileEvery;
    r.recordingFaultTolerant = m_settings.recordingFaultTolerant;
    r.recordingAudioOffsetMs = m_settings.recordingAudioOffsetMs;
    r.recordingConfigured = m_settings.recordingConfigured;
}

void MainWindow::updateRecordingStatus()
{
    const SwitcherState &state = m_engine.state();
    const qint64 elapsed = m_engine.recordingElapsedSeconds();
    // The callback is optional; without it, or when not recording, a default status is used, which
    // counts as no MP3 recording.
    const media::RecordingStatus mp3 =
        state.recording && m_recordingStatus ? m_recordingStatus(1) : media::RecordingStatus();
    if (mp3.active) {
        // The engine counts in seconds but the text function takes milliseconds: 90 s are passed
        // as 90000.
        const QString time = media::recordingDurationText(elapsed * 1000);
        m_footerBar->setRecordingStatus(true, time, tr("MP3 녹음 중 %1 · %2 kb/s").arg(time).arg(mp3.kbps));
        m_statusBar->setRecordingText(tr("녹화 %1 · MP3").arg(time));
        // An active MP3 recording takes over both texts, so the frame figures below are not
        // collected.
        return;
    }
    double fps = 0;
    qint64 dropped = 0;
    if (state.recording && m_recorder) {
        const media::Recorder::Info info = m_recorder->currentInfo();
        fps = info.fps;
        // One figure for the operator: 3 skipped by render, 2 by timing and 1 dropped show as 6.
        // Without a recorder it stays 0.
        dropped = info.skippedByRender + info.skippedByTiming + info.droppedFrames;
    }
    const RecordingTexts texts = recordingTexts(state.recording, elapsed, fps, dropped);
    m_footerBar->setRecordingStatus(state.recording, texts.main, texts.detail);
    m_statusBar->setRecordingText(texts.status);
}

} // namespace kelm::ui
