// The AI camera function group: SetAICamera, AICameraOn, AICameraOff and AICameraResume on an
// input's AI camera settings and pause, and the input's AI camera settings in the state
// document. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm::vision {

// An input's AI camera settings or pause changed (Engine::moduleChanged, the input given).
namespace change {
inline constexpr QLatin1String module("aicamera");
inline constexpr QLatin1String changed("changed");
} // namespace change

class AiCameraModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return change::module; }
    void registerFunctions(FunctionRegistry &registry) override;
    void appendInputStateXml(const InputItem &input, QString &out) const override;
};

} // namespace kelm::vision
