/*
 * Joins the AI camera manager to the renderer, the main window, the HTTP API and the PTZ control.
 * connectAiCamera makes the connections and returns an AiCameraWiring, which owns the PTZ driver
 * and keeps it set in the manager for as long as it lives. The manager must outlive that object,
 * because the destructor still calls it.
 */
#include "app/aicamerawiring.h"

#include "control/controlhub.h"
#include "control/ptzmanager.h"
#include "core/engine.h"
#include "render/renderengine.h"
#include "ui/mainwindow.h"
#include "vision/aicameramanager.h"
#include "vision/aicameramodule.h"
#include "vision/visionapi.h"

namespace kelm::startup {

bool ControlPtzDriver::move(const QUuid &key, double pan, double tilt, double zoom, QString *error)
{
    // Asked for at each move instead of kept, as the control hub may not be running; the caller
    // then gets false and a reason.
    control::PtzManager *ptz = m_ptz ? m_ptz() : nullptr;
    if (!ptz) {
        if (error)
            *error = QStringLiteral("PTZ control is not running.");
        return false;
    }
    const FunctionResult result = ptz->moveVelocity(key, pan, tilt, zoom);
    if (!result.ok && error)
        *error = result.message;
    return result.ok;
}

AiCameraWiring::AiCameraWiring(vision::AiCameraManager &manager, std::unique_ptr<vision::PtzDriver> driver)
    : m_manager(manager), m_driver(std::move(driver))
{
    m_manager.setPtzDriver(m_driver.get());
}

AiCameraWiring::~AiCameraWiring()
{
    // Taken from the manager before m_driver is destroyed, so the manager is not left with a
    // dangling pointer.
    m_manager.setPtzDriver(nullptr);
}

std::unique_ptr<AiCameraWiring> connectAiCamera(Engine &engine, RenderEngine &renderEngine, ui::MainWindow &window,
                                                ApiServer &api)
{
    auto *module = engine.module<vision::AiCameraModule>();
    vision::AiCameraManager *manager = module ? module->manager() : nullptr;
    if (!manager)
        return nullptr;
    QObject::connect(&renderEngine, &RenderEngine::frameTick, manager, &vision::AiCameraManager::onFrame);
    QObject::connect(manager, &vision::AiCameraManager::message, &window,
                     [window = &window](const QString &text) { window->showStatusMessage(text, 6000); });
    vision::installVisionApi(api, module->vision(), manager);
    auto driver = std::make_unique<ControlPtzDriver>([]() -> control::PtzManager * {
        control::ControlHub *hub = control::ControlHub::instance();
        return hub ? hub->ptz() : nullptr;
    });
    return std::make_unique<AiCameraWiring>(*manager, std::move(driver));
}

} // namespace kelm::startup
