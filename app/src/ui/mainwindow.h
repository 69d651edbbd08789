// The main window of the switcher. GUI thread.
#pragma once

#include "core/settings.h"
#include "ui/fileopen/openqueue.h"

#include <QMainWindow>

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
namespace media { class Recorder; }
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
    // End of the commands.
};

} // namespace kelm::ui
