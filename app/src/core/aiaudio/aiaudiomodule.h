// The AiAudio function group: an input's AI audio flag, its role (microphone or background
// music) and the device channels of an audio-device input, and the "Channels=" field of an
// AddInput description of an audio device. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {

class AiAudioModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("aiaudio"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void registerInputKinds(InputKindRegistry &kinds) override;
};

} // namespace kelm
