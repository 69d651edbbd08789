// The AI camera function group: SetAICamera, AICameraOn, AICameraOff and AICameraResume on an
// input's AI camera settings and pause, and the input's AI camera settings in the state
// document; from the start, the AI camera manager. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <memory>

namespace kelm::vision {

class AiCameraManager;

// An input's AI camera settings or pause changed (Engine::moduleChanged, the input given).
namespace change {
inline constexpr QLatin1String module("aicamera");
inline constexpr QLatin1String changed("changed");
} // namespace change

class AiCameraModule : public EngineModule
{
public:
    explicit AiCameraModule(Engine &engine);
    ~AiCameraModule() override;

    QString name() const override { return change::module; }
    void registerFunctions(FunctionRegistry &registry) override;
    void appendInputStateXml(const InputItem &input, QString &out) const override;
    void registerInputElements(preset::InputElements &elements) const override;
    void start() override;
    void stop() override;

private:
    std::unique_ptr<AiCameraManager> m_manager;
};

// The "aiCamera" element of a stored input: its AI camera settings.
void registerAiCameraElements(preset::InputElements &elements);

} // namespace kelm::vision
