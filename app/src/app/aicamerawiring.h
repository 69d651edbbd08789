// The AI camera joined to the rest of the program: its frame step on the render engine's frames,
// its announcements on the main window's status bar, its PTZ commands through the control hub's
// PTZ manager and its status route on the HTTP API. GUI thread.
#pragma once

#include "vision/ptzdriver.h"

#include <functional>
#include <memory>

namespace kelm {
class ApiServer;
class Engine;
class RenderEngine;
namespace control {
class PtzManager;
}
namespace ui {
class MainWindow;
}
namespace vision {
class AiCameraManager;
}
} // namespace kelm

namespace kelm::startup {

// Continuous moves of the PTZ camera of an input through the PTZ manager that `ptz` gives (null
// while the control hub does not run).
class ControlPtzDriver final : public vision::PtzDriver
{
public:
    using PtzSource = std::function<control::PtzManager *()>;
    explicit ControlPtzDriver(PtzSource ptz) : m_ptz(std::move(ptz)) {}
    bool move(const QUuid &key, double pan, double tilt, double zoom, QString *error) override;

private:
    PtzSource m_ptz;
};

// Holds the driver; its end takes the driver away from the manager, which stops the cameras it
// was moving: it must go while the PTZ manager still runs.
class AiCameraWiring
{
public:
    AiCameraWiring(vision::AiCameraManager &manager, std::unique_ptr<vision::PtzDriver> driver);
    ~AiCameraWiring();

private:
    vision::AiCameraManager &m_manager;
    std::unique_ptr<vision::PtzDriver> m_driver;
};

// Null when the AI camera module made no manager.
std::unique_ptr<AiCameraWiring> connectAiCamera(Engine &engine, RenderEngine &renderEngine, ui::MainWindow &window,
                                                ApiServer &api);

} // namespace kelm::startup
