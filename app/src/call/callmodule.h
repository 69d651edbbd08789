// The engine's module of video-call inputs: their attributes in the state document.
// GUI thread, like the engine.
#pragma once

#include "core/enginemodule.h"

namespace kelm::call {

class CallModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("call"); }
    // A call's settings, state and remote device; the join code is the document reader's part.
    void appendInputStateAttributes(const InputItem &input, QString &out) const override;
    void registerInputElements(preset::InputElements &elements) const override;
};

} // namespace kelm::call
