// The engine's side of its modules: adding them, and each hook of the engine passed to every
// module in the order they were added. GUI thread.
#include "core/engine.h"
#include "core/corelog.h"

#include <algorithm>

namespace kelm {

void Engine::addModule(std::unique_ptr<EngineModule> module)
{
    // A module needs its dependencies added before it, so no circle can form: a module of a
    // circle finds the other not added yet and is refused like one whose dependency is missing.
    QStringList missing;
    for (const QString &needed : module->dependsOn()) {
        const bool added = std::any_of(m_modules.cbegin(), m_modules.cend(),
                                       [&needed](const auto &earlier) { return earlier->name() == needed; });
        if (!added)
            missing << needed;
    }
    if (!missing.isEmpty()) {
        qCWarning(lcCore, "module %s is refused: it needs %s, not added before it (missing, or in a circle with it)",
                  qUtf8Printable(module->name()), qUtf8Printable(missing.join(QLatin1String(", "))));
        m_refusedModules << module->name();
        return;
    }
    EngineModule *added = module.get();
    m_modules.push_back(std::move(module));
    added->registerFunctions(m_registry);
    added->registerInputKinds(m_inputKinds);
    added->attached();
}

void Engine::startModules()
{
    if (m_modulesStopped)
        return;
    for (; m_startedModules < m_modules.size(); ++m_startedModules)
        m_modules[m_startedModules]->start();
}

void Engine::stopModules()
{
    if (m_modulesStopped)
        return;
    m_modulesStopped = true;
    while (m_startedModules > 0)
        m_modules[--m_startedModules]->stop();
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
