// The engine's module of video-call inputs: their AddInput kinds, the call functions, their
// stored element and their attributes in the state document. GUI thread, like the engine.
#pragma once

#include "core/enginemodule.h"

namespace kelm::call {

class CallModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("call"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void registerInputKinds(InputKindRegistry &kinds) override;
    // A call's settings, state and remote device; the join code is the document reader's part.
    void appendInputStateAttributes(const InputItem &input, QString &out) const override;
    void registerInputElements(preset::InputElements &elements) const override;
};

// The "call" element of a stored video-call input, the generic title it is saved under, and for
// an opened production a fresh password for every hosted call the file and the secret store
// left without a valid one.
void registerCallElements(preset::InputElements &elements);

} // namespace kelm::call
