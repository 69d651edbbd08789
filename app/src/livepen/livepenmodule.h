// The live pen as the engine sees it: the module that owns the live pen runtime, reached with
// engine.module<livepen::LivePenModule>(). GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "livepen/runtime.h"

namespace kelm::livepen {

class LivePenModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("livepen"); }

    Runtime &runtime() { return m_runtime; }
    const Runtime &runtime() const { return m_runtime; }

private:
    Runtime m_runtime;
};

} // namespace kelm::livepen
