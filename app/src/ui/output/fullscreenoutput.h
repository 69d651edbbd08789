// A fullscreen output of the program picture on another display (index 1 or 2). GUI thread.
#pragma once

#include "core/settings.h"

#include <QObject>
#include <QPointer>

class QWidget;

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
    // The output frames may come later through setOutputFrames.
    FullscreenOutput(Engine &engine, RenderEngine *renderEngine, QWidget *mainWindow, int index,
                     OutputFrames *frames = nullptr);

    int index() const { return m_index; }
    void setOutputFrames(OutputFrames *frames) { m_frames = frames; }
    // Re-places the output windows when the target display changed.
    void applySettings(const Settings &settings);
    int targetDisplay() const { return m_display; }
    // True while an output window is shown.
    bool isActive() const;
    void setMainWindowMinimised(bool minimised);
    bool mainWindowMinimised() const { return m_mainMinimised; }

Q_SIGNALS:
    void message(const QString &text);

private:
    Engine &m_engine;
    RenderEngine *m_renderEngine = nullptr;
    QPointer<QWidget> m_mainWindow;
    int m_index = 1;
    OutputFrames *m_frames = nullptr;
    int m_display = 0;
    bool m_mainMinimised = false;
    QPointer<QWidget> m_window; // the shown output window, none while off
};

} // namespace kelm::ui
