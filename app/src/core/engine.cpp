#include "core/engine.h"

#include <QDebug>
#include <QThread>

namespace kelm {

Engine::Engine(std::shared_ptr<Clock> clock, const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : std::make_shared<SteadyClock>())
    , m_settings(settings)
{
    qRegisterMetaType<kelm::FunctionCall>();
    qRegisterMetaType<kelm::FunctionResult>();

    if (m_settings.switcherOverlayModel != OverlayModel::Output) {
        qWarning("VASK: overlayModel=perScene is not implemented, using output");
        m_settings.switcherOverlayModel = OverlayModel::Output;
    }
    registerFunctions();
    markProductionSaved();
}

Engine::~Engine() = default;

bool Engine::onEngineThread() const
{
    return QThread::currentThread() == thread();
}

void Engine::markChanged(bool notify)
{
    ++m_revision;
    if (notify) {
        ++m_stateSerial;
        Q_EMIT stateChanged();
    }
}

void Engine::markInputsChanged()
{
    ++m_revision;
    ++m_stateSerial;
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

void Engine::applySettings(const Settings &settings)
{
    m_settings = settings;
    ++m_revision;
    ++m_stateSerial;
    m_settings.switcherOverlayModel = OverlayModel::Output;
    Q_EMIT stateChanged();
    Q_EMIT settingsChanged();
}

} // namespace kelm
