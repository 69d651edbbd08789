// Scripts as a subsystem of the engine: owns the script runner and provides it as the engine's
// runner, keeps the engine's global scripts equal to "scripting/list" (the production's own
// scripts stay), makes the script functions start runs with the origin of the chain that asked
// for them, and stops every script when the application is about to quit. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <QMetaObject>
#include <memory>

namespace kelm::control {

class ScriptRunnerImpl;

class ScriptingModule final : public EngineModule
{
public:
    explicit ScriptingModule(Engine &engine);
    ~ScriptingModule() override;

    QString name() const override { return QStringLiteral("scripting"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void attached() override;
    // Takes the runner out of the services: no call reaches it while the program goes.
    void stop() override;

    ScriptRunnerImpl &runner() { return *m_runner; }

private:
    void readGlobalScripts();

    std::unique_ptr<ScriptRunnerImpl> m_runner;
    QString m_globalText; // the "scripting/list" text the engine's global scripts came from
    QMetaObject::Connection m_settingsChanged;
    QMetaObject::Connection m_aboutToQuit;
};

} // namespace kelm::control
