// The extras function group: stream properties, source swaps, system and program sound inputs,
// title stingers, virtual sets, and overlays and stingers shown on secondary mixes, with their
// step of the frame. GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "core/extras/extrasstate.h"

namespace kelm {

class ExtrasModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("extras"); }
    // Wraps Stinger1-8 and SelectIndex: add the module after the groups that register them.
    void registerFunctions(FunctionRegistry &registry) override;
    // System and program sound, virtual sets.
    void registerInputKinds(InputKindRegistry &kinds) override;
    // Camera moves, mix masks, stinger title exits and delayed mix cuts, after the fade to black.
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    void addSceneLayers(SceneStage stage, Scene &scene) const override;
    bool routeMixCall(const FunctionCall &call, FunctionResult *result) override;

    const ExtrasState &state() const { return m_state; }

private:
    ExtrasState m_state;
};

} // namespace kelm
