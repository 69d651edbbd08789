// The main window of the switcher. GUI thread.
#pragma once

#include "core/settings.h"
#include "ui/fileopen/openqueue.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>

class QMenu;
class QMimeData;
class QTimer;

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
class OutputFrames;
namespace media {
class OutputManager;
class Recorder;
} // namespace media
} // namespace kelm

namespace kelm::ui {

class MonitorView;
class OverlayHints;
class TopBar;
class TransitionColumn;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The engine and the settings are required; the media objects may still be absent.
    MainWindow(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, const Settings &settings,
               media::Recorder *recorder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Off for automated runs: closing then asks nothing and saves nothing.
    void setInteractive(bool interactive) { m_interactive = interactive; }
    bool isInteractive() const { return m_interactive; }

    void showStatusMessage(const QString &text, int milliseconds);

    // A preset from outside (command line, second instance, system): comes to the front, checks
    // the file and the production, asks when on air, then opens it. True when it was opened.
    bool handleShellRequest(const fileopen::ShellRequest &request);

    const Settings &settings() const { return m_settings; }

Q_SIGNALS:
    void apiSettingsChanged(const kelm::Settings &settings);

private:
    Engine &m_engine;
    MediaCache *m_mediaCache = nullptr;
    RenderEngine *m_renderEngine = nullptr;
    media::Recorder *m_recorder = nullptr;
    Settings m_settings;
    bool m_interactive = true;
    TopBar *m_topBar = nullptr;
    TransitionColumn *m_transitionColumn = nullptr;
    MonitorView *m_previewMonitor = nullptr; // null without a render engine
    MonitorView *m_programMonitor = nullptr;
    OverlayHints *m_overlayHints = nullptr;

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
    // nothing in automated runs (they hold example inputs, not the operator's production).
    void autosaveLastPreset();

    // The settings dialog on a page (-1: its default page), applied at once when accepted.
    void showSettingsDialog(int page = -1);
    void offerLanguageRestart(const QString &language);

    // Adding inputs: the add menu, file and colour entries, and drops of files and links.
    void showAddInputMenu();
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
    void updateRecordingStatus();

    // Bar buttons and tool windows.
    void pauseAllInputs();
    void showSettingsPageMenu();
    void showShortcutPad();
    void showDiagnostics();
    void togglePlayList();
    void takeSnapshot();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Until the window's own unsaved-changes question and operator lock are in: the question
    // and the lock as this file reads them.
    bool confirmReplacingProduction();
    bool lockedForOperator() const;
    void refreshBarLooks();

    QTimer *m_autosaveTimer = nullptr;     // 60 s, repeating
    QByteArray m_lastAutosaveDigest;        // SHA-1 of the XML last written; empty at start
    QTimer *m_recordingStatusTimer = nullptr; // 500 ms, repeating
    QPointer<media::OutputManager> m_outputManager;
    OutputFrames *m_outputFrames = nullptr;
    QPointer<QWidget> m_shortcutPad;
    QString m_recordingStatusText;          // the status bar's recording text
    // End of the commands.
};

} // namespace kelm::ui
