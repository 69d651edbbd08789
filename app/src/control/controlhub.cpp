#include "control/controlhub.h"

#include "control/ptzmanager.h"
#include "control/tallymanager.h"
#include "core/settings.h"

namespace kelm::control {
namespace {

ControlHub *g_controlHub = nullptr;

} // namespace

ControlHub::ControlHub(Engine &engine, const Settings &settings, QObject *parent) : QObject(parent)
{
    m_ptz = new PtzManager(engine, this);
    m_tally = new TallyManager(engine, this);
    g_controlHub = this;
    applySettings(settings);
}

ControlHub::~ControlHub()
{
    if (g_controlHub == this)
        g_controlHub = nullptr;
}

ControlHub *ControlHub::instance()
{
    return g_controlHub;
}

void ControlHub::applySettings(const Settings &settings)
{
    m_tally->setPins(TallyManager::parsePins(settings.tallyArduinoPins));
}

FunctionResult ControlHub::ptzCommand(const QUuid &input, const QString &function, double speed)
{
    return m_ptz->command(input, function, speed);
}

ControlDevices::PtzPosition ControlHub::ptzPosition(const QUuid &input)
{
    return m_ptz->position(input);
}

FunctionResult ControlHub::ptzMoveTo(const QUuid &input, const PtzPosition &position)
{
    return m_ptz->moveToPosition(input, position);
}

} // namespace kelm::control
