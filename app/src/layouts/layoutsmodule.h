// The multi-box layouts as a module of the engine: the layout functions, the "Layout" kind of
// AddInput, the layout-aware SetLayerPositions, the runtime's step of every tick, the layout
// layers of the program and preview scenes, the size guides over the preview and the layout
// element of the state document. GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "layouts/layoutframe.h"

#include <memory>

namespace kelm::news {

class LayoutCalls;
class LayoutRuntime;

class LayoutsModule : public EngineModule
{
public:
    explicit LayoutsModule(Engine &engine);
    ~LayoutsModule() override;

    QString name() const override { return QStringLiteral("layouts"); }
    // Its name tags and news boxes read the news module's runtime.
    QStringList dependsOn() const override { return {QStringLiteral("news")}; }
    void registerFunctions(FunctionRegistry &registry) override;
    void registerInputKinds(InputKindRegistry &kinds) override;
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    void addSceneLayers(SceneStage stage, Scene &scene) const override;
    // Slots on their way to a new place are drawn where they are now.
    void animateSceneInput(const QUuid &key, SceneInput &sceneInput, qint64 nowMs) const override;
    int boxCount(const QUuid &key) const override;
    // The layout element, the last child of the input element.
    void appendInputStateXml(const InputItem &input, QString &out) const override;

    LayoutFrameState layoutFrameFor(const QUuid &input) const;
    bool layoutSizeGuidesOn() const;

    // What the layout layers read; the module's functions and tick keep to the runtime made
    // with the module.
    std::shared_ptr<LayoutRuntime> runtime;

private:
    std::shared_ptr<LayoutRuntime> m_runtime;
    std::unique_ptr<LayoutCalls> m_calls;
};

} // namespace kelm::news
