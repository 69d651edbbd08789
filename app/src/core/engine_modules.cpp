// The engine's side of its modules: adding them, and each hook of the engine passed to every
// module in the order they were added. GUI thread.
#include "core/engine.h"

namespace kelm {

void Engine::addModule(std::unique_ptr<EngineModule> module)
{
    EngineModule *added = module.get();
    m_modules.push_back(std::move(module));
    added->registerFunctions(m_registry);
    added->registerInputKinds(m_inputKinds);
    added->attached();
}

void Engine::tickModules(EngineModule::TickStage stage, qint64 nowMs, bool &changed)
{
    for (const auto &module : m_modules)
        module->tick(stage, nowMs, changed);
}

void Engine::addModuleSceneLayers(EngineModule::SceneStage stage, Scene &scene) const
{
    for (const auto &module : m_modules)
        module->addSceneLayers(stage, scene);
}

QUuid Engine::backgroundInput(const InputItem &input) const
{
    for (const auto &module : m_modules) {
        const QUuid background = module->backgroundInput(input);
        if (!background.isNull())
            return background;
    }
    return QUuid();
}

int Engine::layoutBoxCount(const QUuid &key) const
{
    for (const auto &module : m_modules) {
        if (const int boxes = module->boxCount(key))
            return boxes;
    }
    return 0;
}


} // namespace kelm
