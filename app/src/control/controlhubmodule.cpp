/*
 * Builds the control hub when the module starts and destroys it when the module stops. In between,
 * the hub is offered to the rest of the engine through the services as ControlDevices, and a
 * signal connection hands it the engine's settings after each change.
 */
#include "control/controlhubmodule.h"

#include "control/controlhub.h"
#include "control/gamepad.h"
#include "control/midibackend.h"
#include "core/controlinterfaces.h"
#include "core/engine.h"

#include <QLoggingCategory>

namespace kelm::control {
namespace {

Q_LOGGING_CATEGORY(lcControl, "kelm.control") // the devices that cannot be used

} // namespace

ControlHubModule::ControlHubModule(Engine &engine) : EngineModule(engine) {}

// Defined here because the header only forward-declares ControlHub, and unique_ptr needs the
// complete type to delete it.
ControlHubModule::~ControlHubModule() = default;

void ControlHubModule::start()
{
    const Settings *settings = engine().services().find<Settings>();
    m_hub = std::make_unique<ControlHub>(engine(), settings ? *settings : engine().settings(), midi::createBackend(),
                                         gamepad::createReader());
    for (const QString &status : {m_hub->midi()->statusText(), m_hub->gamepads()->statusText()}) {
        if (!status.isEmpty())
            qCWarning(lcControl, "%s", qUtf8Printable(status));
    }
    engine().services().provide<ControlDevices>(m_hub.get());
    m_settingsChanged = QObject::connect(&engine(), &Engine::settingsChanged, m_hub.get(),
                                         [this] { m_hub->applySettings(engine().settings()); });
}

void ControlHubModule::stop()
{
    QObject::disconnect(m_settingsChanged);
    // Withdrawn before the reset, so the services do not keep a pointer to a destroyed hub.
    engine().services().withdraw<ControlDevices>(m_hub.get());
    m_hub.reset();
}

} // namespace kelm::control
