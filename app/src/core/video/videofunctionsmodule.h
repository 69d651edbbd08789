// The Video function group: how an input's picture is shown (position, colour, keys, effects,
// layers) and the functions that create inputs from others or run stingers. GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "core/video/layeranimations.h"

namespace kelm {

class VideoFunctionsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("video"); }
    // The registrars run in a fixed order: a later one may wrap what an earlier one registered.
    void registerFunctions(FunctionRegistry &registry) override;
    void registerInputKinds(InputKindRegistry &kinds) override;
    // Ended layer moves leave the list; the scenes are rebuilt while any runs.
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    void animateSceneInput(const QUuid &key, SceneInput &sceneInput, qint64 nowMs) const override;

    const LayerAnimations &layerAnimations() const { return m_layerAnimations; }

private:
    LayerAnimations m_layerAnimations;
};

} // namespace kelm
