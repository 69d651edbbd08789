// The AI camera function group: SetAICamera, AICameraOn, AICameraOff and AICameraResume on an
// input's AI camera settings and pause, and the input's AI camera settings in the state
// document. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm::vision {

class AiCameraModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("aicamera"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void appendInputStateXml(const InputItem &input, QString &out) const override;
    void registerInputElements(preset::InputElements &elements) const override;
};

// The "aiCamera" element of a stored input: its AI camera settings.
void registerAiCameraElements(preset::InputElements &elements);

} // namespace kelm::vision
