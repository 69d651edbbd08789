// The per-frame step of the engine, run by the render engine before it builds the scenes.
// GUI thread; animation steps advance only the revision and emit no stateChanged.
#include "core/engine.h"
#include "core/statesteps.h"

namespace kelm {

void Engine::tick()
{
    {
        // Calls queued behind a transition that ends in this tick run after all its steps.
        QueueHold hold(*this);
        const qint64 now = nowMs();
        bool changed = false;

        TransitionState &transition = m_state.transition;
        if (transition.running && !transition.manual) {
            const double p = transitionPositionAt(transition, now);
            if (p >= 1.0) {
                finishSwitch(transition.from, transition.to);
            } else {
                transition.position = p;
                changed = true;
            }
        }

        tickOverlays(now, changed);

        tickModules(EngineModule::TickStage::AfterOverlays, now, changed);
        if (stepAnimations(now))
            changed = true;
        tickModules(EngineModule::TickStage::AfterAnimations, now, changed);

        const double ftbTarget = m_state.fadeToBlack ? 1.0 : 0.0;
        if (m_state.fadeToBlackLevel != ftbTarget) {
            // The duration is read every tick, so a changed setting applies mid-fade.
            m_state.fadeToBlackLevel = fadeToBlackLevelAt(m_state.fadeToBlack, ftbStartLevel, ftbStartMs,
                                                          m_settings.optionsFtbDuration, now);
            changed = true;
        }

        tickModules(EngineModule::TickStage::AfterFadeToBlack, now, changed);
        processTriggerTick(now, changed);
        tickModules(EngineModule::TickStage::AfterTriggers, now, changed);

        if (changed)
            markChanged(false);
    }
    bool changed = false;
    tickModules(EngineModule::TickStage::AfterFrame, nowMs(), changed);
    if (changed)
        markChanged(false);
}

} // namespace kelm
