/*
 * Hooks the Video functions, the Mix input kind and the layer animations into the engine, with one
 * LayerAnimations object shared by registration, tick and scene building.
 */
#include "core/video/videofunctionsmodule.h"
#include "core/video/videoregistrars.h"

namespace kelm {

void VideoFunctionsModule::registerFunctions(FunctionRegistry &registry)
{
    Engine &e = engine();
    registerColourFunctions(e, registry);
    registerColourKeyFunctions(e, registry);
    registerPositionFunctions(e, registry);
    registerLayerFunctions(e, registry, m_layerAnimations);
    registerEffectFunctions(e, registry);
    registerMixFunctions(e, registry);
    // Wraps just those Transition functions already in the registry, so they must be registered
    // before this runs.
    registerStingerFunctions(e, registry);
}

void VideoFunctionsModule::registerInputKinds(InputKindRegistry &kinds)
{
    registerMixKind(engine(), kinds);
}

void VideoFunctionsModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    // `changed` is raised here but not cleared, so a change reported by another user of the flag
    // survives.
    if (stage == TickStage::AfterAnimations && m_layerAnimations.tick(nowMs))
        changed = true;
}

void VideoFunctionsModule::animateSceneInput(const QUuid &key, SceneInput &sceneInput, qint64 nowMs) const
{
    m_layerAnimations.apply(key, sceneInput, nowMs);
}

} // namespace kelm
