#include "ui/output/fullscreenoutput.h"

#include <QWidget>

namespace kelm::ui {

FullscreenOutput::FullscreenOutput(Engine &engine, RenderEngine *renderEngine, QWidget *mainWindow, int index,
                                   OutputFrames *frames)
    : QObject(mainWindow)
    , m_engine(engine)
    , m_renderEngine(renderEngine)
    , m_mainWindow(mainWindow)
    , m_index(index)
    , m_frames(frames)
{
}

void FullscreenOutput::applySettings(const Settings &settings)
{
    m_display = settings.displayFullscreenDisplay;
}

bool FullscreenOutput::isActive() const
{
    return m_window && m_window->isVisible();
}

void FullscreenOutput::setMainWindowMinimised(bool minimised)
{
    m_mainMinimised = minimised;
}

} // namespace kelm::ui
