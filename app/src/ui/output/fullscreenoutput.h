// A fullscreen output of the production on a display (fullscreen 1 or 2): it follows the engine's
// fullscreen switch and route and opens, rebuilds or closes one top-level window showing the
// program, the preview or the route's picture. GUI thread.
#pragma once

#include "core/settings.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class QWindow;

namespace kelm {
class Engine;
class OutputFrames;
class RenderEngine;
} // namespace kelm

namespace kelm::ui {

class FullscreenOutput : public QObject
{
    Q_OBJECT

public:
    // The output frames may come later through setOutputFrames; index is held to 1 or 2. Opens
    // no window by itself: the next change of the engine's state does.
    FullscreenOutput(Engine &engine, RenderEngine *renderEngine, QWidget *mainWindow, int index,
                     OutputFrames *frames = nullptr);
    ~FullscreenOutput() override;

    int index() const { return m_index; }
    // Taken at the next sync or refresh.
    void setOutputFrames(OutputFrames *frames) { m_frames = frames; }
    // Replaces the settings copy and re-places the window when its display or route changed.
    void applySettings(const Settings &settings);
    // True while an output window is shown.
    bool isActive() const;
    // The shown window as a QWindow (the compositor's own, or the painted widget's); null when off.
    QWindow *outputWindow() const;
    void setMainWindowMinimised(bool minimised);
    bool mainWindowMinimised() const { return m_mainMinimised; }

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void message(const QString &text);

private:
    struct Placement
    {
        int display = 0;
        bool positionOn = false;
        int x = 0;
        int y = 0;
        int w = 1920;
        int h = 1080;
        bool hideCursor = false;
        bool onTop = false;
        bool closeWhenMinimised = false;
    };

    Placement effectiveSettings() const;
    QString windowKey() const;
    void sync();
    void refresh();
    void openWindow();
    void closeWindows();
    bool coversMainWindowScreen() const;

    Engine &m_engine;
    RenderEngine *m_renderEngine = nullptr;
    QPointer<QWidget> m_mainWindow;
    int m_index = 1;
    OutputFrames *m_frames = nullptr;
    Settings m_settings;
    bool m_mainMinimised = false;
    QPointer<QWindow> m_gpuWindow;  // the compositor's monitor window
    QPointer<QWidget> m_cpuWindow;  // a painted window
    QString m_key;                  // of the open window; empty while closed
};

} // namespace kelm::ui
