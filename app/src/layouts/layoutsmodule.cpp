/*
 * Connects the layouts to the engine's module hooks and holds almost no logic itself. Functions
 * and the input maker work through one LayoutCalls object, which is built on the same
 * LayoutRuntime that the scene hooks read. A tick therefore works on the state from which the next
 * scene is drawn.
 */
#include "layouts/layoutsmodule.h"
#include "layouts/layoutcalls.h"
#include "layouts/layoutruntime.h"
#include "layouts/layoutscene.h"
#include "layouts/layoutstatexml.h"
#include "layouts/layouttick.h"

#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/inputkinds.h"

namespace kelm::news {

// The members are initialised in the order the class declares them: the public pointer, its
// private copy, then the calls, which take a reference to the runtime. Reordering the declarations
// would break this.
LayoutsModule::LayoutsModule(Engine &engine)
    : EngineModule(engine), runtime(std::make_shared<LayoutRuntime>()), m_runtime(runtime),
      m_calls(std::make_unique<LayoutCalls>(engine, *m_runtime))
{
}

// Defined here because destroying the unique_ptr needs the complete LayoutCalls type.
LayoutsModule::~LayoutsModule() = default;

void LayoutsModule::registerFunctions(FunctionRegistry &registry)
{
    registerLayoutBoxFunctions(registry, *m_calls);
    registerLayoutFunctions(registry, *m_calls);
    registerLayoutMaterialFunctions(registry, *m_calls);
    wrapLayerPositionsForLayouts(registry, *m_calls);
}

void LayoutsModule::registerInputKinds(InputKindRegistry &kinds)
{
    // The maker keeps a plain pointer, so it must not be called once the module is gone.
    const LayoutCalls *calls = m_calls.get();
    kinds.addMaker({"Layout"}, [calls](const AddInputRequest &request, FunctionResult *result) {
        return makeLayoutInput(*calls, request, result);
    });
}

void LayoutsModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    if (stage == TickStage::AfterTriggers)
        tickLayouts(*m_calls, nowMs, changed);
}

void LayoutsModule::addSceneLayers(SceneStage stage, Scene &scene) const
{
    if (stage == SceneStage::VideoFinished)
        addLayoutLayers(engine(), *m_runtime, scene);
    else if (stage == SceneStage::Preview)
        addLayoutGuides(engine(), *m_runtime, scene);
}

void LayoutsModule::animateSceneInput(const QUuid &key, SceneInput &sceneInput, qint64 nowMs) const
{
    applyLayerTransitions(*m_runtime, key, sceneInput, nowMs);
}

int LayoutsModule::boxCount(const QUuid &key) const
{
    const InputItem *input = engine().findInput(key);
    return input ? int(input->newsGraphics.layout.boxes.size()) : 0;
}

LayoutFrameState LayoutsModule::layoutFrameFor(const QUuid &input) const
{
    // The public pointer can be reset from outside, so it is checked; an input without a frame
    // state gets a default one.
    if (runtime) {
        const auto found = runtime->frames.constFind(input);
        if (found != runtime->frames.cend())
            return found->frame;
    }
    return LayoutFrameState();
}

bool LayoutsModule::layoutSizeGuidesOn() const { return runtime && runtime->sizeGuides; }

void LayoutsModule::appendInputStateXml(const InputItem &input, QString &out) const
{
    out += layoutXml(engine(), input);
}

} // namespace kelm::news
