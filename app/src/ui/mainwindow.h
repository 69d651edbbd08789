// The main window of the switcher: the widgets of every area as children of one central widget,
// placed by an explicit geometry computation, and the window's part in the application's event
// traffic. GUI thread.
#pragma once

#include "core/settings.h"
#include "ui/fileopen/openqueue.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <functional>

class QKeyEvent;
class QMenu;
class QMimeData;

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
class OutputFrames;
namespace media {
class AudioEngine;
class OutputManager;
class Recorder;
struct RecordingStatus;
} // namespace media
namespace replay {
class ReplayManager;
class ReplayPanel;
} // namespace replay
namespace platform::net {
class NetworkMonitor;
}
} // namespace kelm

namespace kelm::ui {

class AudioMixerPanel;
class CategoryBar;
class FooterBar;
class FullscreenOutput;
class InputBar;
class MixerWindow;
class MonitorView;
class OutputUi;
class OverlayHints;
class StatusBarView;
class StreamAlertBand;
class StreamAlerts;
class StreamHealthWindow;
class StreamMonitor;
class StreamToast;
class TopBar;
class TransitionColumn;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The engine and the settings are required; without a render engine there are no monitors.
    MainWindow(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, const Settings &settings,
               media::Recorder *recorder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Off for automated runs: closing then asks nothing and saves nothing.
    void setInteractive(bool interactive) { m_interactive = interactive; }
    bool isInteractive() const { return m_interactive; }

    // Every transient message of the window: 4000 ms its own, 6000 ms panel texts and failed
    // functions, 8000 ms recorder, fullscreen output and replay texts.
    void showStatusMessage(const QString &text, int milliseconds);

    // A preset from outside (command line, second instance, system): comes to the front, checks
    // the file and the production, asks when on air, then opens it. True when it was opened.
    bool handleShellRequest(const fileopen::ShellRequest &request);

    const Settings &settings() const { return m_settings; }

    // --- construction and layout ---
    // Places every child of the central widget from its size, the modes and the preferences.
    void relayout();
    void placeStreamToast();
    void setReplayManager(replay::ReplayManager *manager);
    // For the audio engine dialog and the statistics window; may stay null.
    void setAudioEngine(media::AudioEngine *audioEngine) { m_audioEngine = audioEngine; }
    // Applies the network video discovery options (groups, extra addresses); set by main, which
    // owns the discovery. Without one the options are not applied.
    using NetworkVideoOptions = std::function<void(const QString &groups, const QString &extraIps)>;
    void setNetworkVideoOptions(NetworkVideoOptions apply) { m_networkVideoOptions = std::move(apply); }

    // Results of the most recent layout (picture height of the monitors, mixer column width).
    int monitorHeight() const { return m_monitorHeight; }
    int naturalMonitorHeight() const { return m_naturalMonitorHeight; }
    int mixerWidth() const { return m_mixerWidth; }
    bool isBasicMode() const { return m_basicMode; }

    // --- operator lock ---
    void toggleOperatorLock();

    // --- keys, window events and settings ---
    bool eventFilter(QObject *watched, QEvent *event) override;
    // True when the key is bound to a shortcut (run = false) or ran at least one (run = true).
    bool matchShortcut(QKeyEvent *event, bool run);
    // True when the production may be replaced or the window may close.
    bool maybeSaveChanges();
    void applySettings();
    void applyStartupSettings();
    void grabNetworkScreens(const QString &folder);

    // --- side panels ---
    void setMixerDetached(bool detach);
    void toggleAudioMixer();
    void toggleReplayPanel();
    void updateReplayAvailability();
    bool isMixerVisible() const { return m_mixerVisible; }
    bool isMixerDetached() const { return m_mixerDetached; }
    bool isReplayPanelShown() const { return m_replayPanelShown; }

    // --- engine and panel signals ---
    void showStreamHealth(int slot);
    void showStreamLog(int slot);
    void notImplemented(const QString &feature);
    void searchInputs();
    void moveInputToCategory(const QUuid &key, int category);
    void storeCategoryNames(const QStringList &names);
    void onMonitorHeaderIcon(MonitorView *monitor, const QString &which);
    void applyRecordingSettings();

    // --- documentation screenshots ---
    void grabDocumentationScreens(const QString &folder);

Q_SIGNALS:
    void apiSettingsChanged(const kelm::Settings &settings);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildWidgets();
    void buildStreamWatch();
    void connectEngineSignals();
    void connectPanelSignals();
    void installProcessHooks();
    void createMixerHandle();
    void setBasicModeWidgets(bool basic);
    bool replayAvailable() const;
    void saveGrab(QWidget *widget, const QString &folder, const QString &name);

    Engine &m_engine;
    MediaCache *m_mediaCache = nullptr;
    RenderEngine *m_renderEngine = nullptr;
    Settings m_settings;
    media::Recorder *m_recorder = nullptr;
    QTimer m_recordingStatusTimer;
    media::AudioEngine *m_audioEngine = nullptr;
    OutputUi *m_outputUi = nullptr;
    media::OutputManager *m_outputManager = nullptr;
    FullscreenOutput *m_secondFullscreenOutput = nullptr;
    QWidget *m_centralWidget = nullptr;
    TopBar *m_topBar = nullptr;
    MonitorView *m_previewMonitor = nullptr; // null without a render engine
    MonitorView *m_programMonitor = nullptr;
    TransitionColumn *m_transitionColumn = nullptr;
    CategoryBar *m_categoryBar = nullptr;
    FullscreenOutput *m_fullscreenOutput = nullptr;
    QWidget *m_mixerHandle = nullptr;
    int m_monitorHeightPreference = -1; // -1 automatic
    int m_monitorHeight = 0;
    int m_naturalMonitorHeight = 0;
    int m_mixerWidthPreference = 300;
    int m_mixerWidth = 300;
    InputBar *m_inputBar = nullptr;
    AudioMixerPanel *m_mixerPanel = nullptr;
    FooterBar *m_footerBar = nullptr;
    StatusBarView *m_statusBar = nullptr;
    bool m_mixerVisible = true;
    bool m_mixerDetached = false;
    MixerWindow *m_mixerWindow = nullptr;
    bool m_basicMode = false;
    QTimer m_autosaveTimer;
    QByteArray m_lastAutosaveDigest;
    replay::ReplayPanel *m_replayPanel = nullptr;
    replay::ReplayManager *m_replayManager = nullptr;
    bool m_replayPanelShown = false;
    platform::net::NetworkMonitor *m_networkMonitor = nullptr;
    StreamMonitor *m_streamMonitor = nullptr;
    StreamAlerts *m_streamAlerts = nullptr;
    StreamAlertBand *m_alertBand = nullptr;
    StreamToast *m_streamToast = nullptr;
    OverlayHints *m_overlayHints = nullptr;
    NetworkVideoOptions m_networkVideoOptions;
    bool m_interactive = true;
    bool m_grabMode = false; // a documentation run: its example production is never autosaved

    // The window's commands: presets and autosave, the settings dialog and language restart,
    // adding inputs, output and recording controls, bar buttons and menus (mainwindow_*.cpp).
    void wireCommands();

public:
    // Productions: new, open, save, the recent list and the last-production autosave.
    void newPreset();
    void openPreset();
    bool openPresetFile(const QString &path); // true when the engine opened it
    void openLastPreset();
    bool savePreset();
    bool savePresetAs();
    void addRecentPreset(const QString &path);
    void fillRecentPresetsMenu(QMenu *menu);
    // Writes the last production when its preset XML changed since the last successful write;
    // nothing in automated and documentation runs (not the operator's production).
    void autosaveLastPreset();

    // The settings dialog on a page (-1: its default page), applied at once when accepted.
    void showSettingsDialog(const QString &page = QString()); // the id of the page to open on
    void offerLanguageRestart(const QString &language);

    // Adding inputs: the add menu, file and colour entries, and dropped media files.
    void showAddInputMenu();
    // The add-input dialog, opened on a type and a choice of its page (-1: its defaults); adds
    // the input it describes and reports a failure.
    void showAddInputDialog(int type = -1, int subChoice = -1);
    void addMediaFileInput(bool audio);
    void addImageInput();
    void addColourInput();
    // Adds what the dragged data names and returns the report the status bar shows.
    QString addDroppedInputs(const QMimeData *mime);

    // Outputs, fullscreen and the main recording.
    void setOutputs(media::OutputManager *outputManager, OutputFrames *outputFrames);
    void startConfiguredOutputs();
    void showFullscreenMenu();
    void toggleRecording();
    void showRecordingMenu();
    void showRecordingSetup(bool startAfter);
    void showRecordingInfo();
    void updateRecordingStatus();
    // The figures of recordings 1 and 2 that the output side runs (MP3 among them); main sets
    // it. Without one only the MP4 recorder's figures are shown.
    using RecordingStatusSource = std::function<media::RecordingStatus(int recording)>;
    void setRecordingStatusSource(RecordingStatusSource source) { m_recordingStatus = std::move(source); }

    // Bar buttons and tool windows.
    void pauseAllInputs();
    void toggleBasicMode();
    void showSettingsPageMenu();
    void showToolsMenu();
    void showShortcutPad();
    void togglePlayList();
    void takeSnapshot();
    void showAudioEngineDialog();
    void showNetworkWindow();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void refreshBarLooks();
    void markUnavailableControls();

    OutputFrames *m_outputFrames = nullptr;
    RecordingStatusSource m_recordingStatus;
    // The recorder takes the window's recording settings; not while it records.
    void syncRecorderSettings();

    // End of the commands.
};

} // namespace kelm::ui
