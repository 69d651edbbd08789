/*
 * Connects script runs to the engine's life. attached() offers the runner as a service and loads
 * the global scripts, and a settings change loads them again only when their text differs. The
 * wrapped start functions set the runner's start origin just for the length of the inner call,
 * since a run copies it when it starts.
 */
#include "control/scriptingmodule.h"

#include "control/scriptlist.h"
#include "control/scriptrunner.h"
#include "core/controlinterfaces.h"
#include "core/engine.h"

#include <QCoreApplication>

namespace kelm::control {

ScriptingModule::ScriptingModule(Engine &engine)
    : EngineModule(engine), m_runner(std::make_unique<ScriptRunnerImpl>(engine))
{
}

ScriptingModule::~ScriptingModule()
{
    // The settings slot captures this but has the engine as its context, so it would outlive the
    // module unless cut here.
    QObject::disconnect(m_settingsChanged);
    QObject::disconnect(m_aboutToQuit);
    engine().services().withdraw<ScriptRunner>(m_runner.get());
}

void ScriptingModule::registerFunctions(FunctionRegistry &registry)
{
    // A run started on behalf of an API chain keeps the API's origin in every call it makes, so
    // that no script the API starts ever acts as the operator or as trusted automation.
    const auto withCallerOrigin = [this](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
        const int before = m_runner->startOrigin();
        m_runner->setStartOrigin(engine().callChainFromApi(call) ? int(OriginApi) : int(OriginAutomation));
        const FunctionResult result = inner(call);
        // Put back so that starts made outside these two functions keep the origin they had
        // before.
        m_runner->setStartOrigin(before);
        return result;
    };
    registry.wrap(QStringLiteral("ScriptStart"), withCallerOrigin);
    registry.wrap(QStringLiteral("ScriptStartDynamic"), withCallerOrigin);
}

void ScriptingModule::attached()
{
    engine().services().provide<ScriptRunner>(m_runner.get());
    readGlobalScripts();
    m_settingsChanged = QObject::connect(&engine(), &Engine::settingsChanged, &engine(), [this] {
        if (engine().settings().scriptingList != m_globalText)
            readGlobalScripts();
    });
    if (QCoreApplication *app = QCoreApplication::instance()) {
        m_aboutToQuit = QObject::connect(app, &QCoreApplication::aboutToQuit, m_runner.get(), [this] {
            m_runner->stopAll();
            // A run leaves the runner's table only through a queued call, so this waits up to 3 s
            // while serving events.
            m_runner->waitStopped(3000);
        });
    }
}

void ScriptingModule::stop()
{
    engine().services().withdraw<ScriptRunner>(m_runner.get());
}

void ScriptingModule::readGlobalScripts()
{
    m_globalText = engine().settings().scriptingList;
    engine().setScripts(scriptsWithProductionScripts(m_globalText, engine().scripts));
}

} // namespace kelm::control
