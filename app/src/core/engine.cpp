/*
 * Builds the engine's starting state, stops its modules at the end and sends its change notices.
 * The constructor fills in the defaults before it registers the functions. Two counters record
 * change: the revision rises with each change marked here, the state serial only with those that
 * also emit stateChanged.
 */
#include "core/engine.h"
#include "core/streamservices.h"

#include "core/corelog.h"

#include <QDebug>
#include <QThread>

namespace kelm {
namespace {

// The working transitions of a new production, buttons 1 to 4.
const struct {
    const char *effect;
    int duration; // ms
} engineTransitionButtonDefaults[transitionButtonCount] = {
    {"Fade", 500}, {"Merge", 1000}, {"Wipe", 1000}, {"CubeZoom", 1000},
};

} // namespace

bool isOnAir(const SwitcherState &state, const QUuid &key)
{
    if (key.isNull())
        return false;
    if (state.output == key || (state.transition.running && state.transition.to == key))
        return true;
    for (const OverlayChannel &channel : state.overlays) {
        if (channel.state == 1 && channel.input == key)
            return true;
    }
    return false;
}

// A null clock is replaced by a SteadyClock, so nowMs() can use m_clock without a check.
Engine::Engine(std::shared_ptr<Clock> clock, const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : std::make_shared<SteadyClock>())
    , m_settings(settings)
{
    qRegisterMetaType<kelm::FunctionCall>();
    qRegisterMetaType<kelm::FunctionResult>();

    for (int i = 0; i < transitionButtonCount; ++i) {
        m_state.transitionButtons[i].effect = QLatin1String(engineTransitionButtonDefaults[i].effect);
        m_state.transitionButtons[i].duration = engineTransitionButtonDefaults[i].duration;
    }
    // Settings 9 to 16 serve the stingers, which cut by default.
    for (int i = 8; i < overlayChannelCount; ++i)
        m_state.overlaySettings[i].effect = QStringLiteral("Cut");

    if (m_settings.switcherOverlayModel != OverlayModel::Output) {
        qCWarning(lcProgram, "overlayModel=perScene is not implemented, using output");
        m_settings.switcherOverlayModel = OverlayModel::Output;
    }
    registerFunctions();
}

Engine::~Engine()
{
    // Stops the modules while the engine's members are still whole, since those are destroyed only
    // after this body.
    stopModules();
}

bool Engine::onEngineThread() const
{
    return QThread::currentThread() == thread();
}

void Engine::markChanged(bool notify)
{
    // With `notify` false only the revision moves, so listeners to stateChanged hear nothing.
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
    // The assignment above may bring in another model, so it is forced back before the signals let
    // listeners read the settings.
    m_settings.switcherOverlayModel = OverlayModel::Output;
    Q_EMIT stateChanged();
    Q_EMIT settingsChanged();
}

void Engine::refreshFullscreenSourceName()
{
    // The name is a stored copy: after the second-last route changes its source, it stays stale
    // until this runs again.
    m_state.fullscreenSourceName = outputTargetName(m_state.outputRoutes[outputRouteCount - 2].source);
}

} // namespace kelm
