/*
 * Ties the extras functions to the engine's hooks: each override passes the engine, and mostly the
 * shared m_state, to free functions that do the work. Calls leave deadlines, masks and pending
 * cuts in m_state, and the later tick and scene hooks act on them.
 */
#include "core/extras/extrasmodule.h"

#include "core/engine.h"
#include "core/extras/extrasregistrars.h"

namespace kelm {

void ExtrasModule::registerFunctions(FunctionRegistry &registry)
{
    Engine &e = engine();
    registerStreamPropertyFunction(e, registry);
    registerChangeSourceFunction(e, registry);
    registerStingerTitles(e, registry, m_state);
    registerVirtualSetFunctions(e, registry, m_state);
}

void ExtrasModule::registerInputKinds(InputKindRegistry &kinds)
{
    registerAudioCaptureKinds(engine(), kinds);
    registerVirtualSetKind(engine(), kinds);
}

void ExtrasModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    if (stage != TickStage::AfterFadeToBlack)
        return;
    Engine &e = engine();
    // Each step stands left of the ||, so it runs even when changed is already true; the other way
    // round it would be skipped.
    changed = tickCameraMoves(e, m_state, nowMs) || changed;
    changed = tickMixMasks(e, m_state) || changed;
    changed = tickStingerTitles(e, m_state, nowMs) || changed;
    changed = tickPendingMixCuts(e, m_state, nowMs) || changed;
}

void ExtrasModule::addSceneLayers(SceneStage stage, Scene &scene) const
{
    if (stage == SceneStage::VideoFinished)
        addMixOverlaysToScene(engine(), m_state, scene);
}

bool ExtrasModule::routeMixCall(const FunctionCall &call, FunctionResult *result)
{
    return runOverlayForMixes(engine(), m_state, call, result);
}

} // namespace kelm
