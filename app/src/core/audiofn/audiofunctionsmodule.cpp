/*
 * Connects the audio functions to the engine: four registrars add them, the tick advances bus
 * volume fades, and each new input passed in gets the default routing and delay.
 */
#include "core/audiofn/audiofunctionsmodule.h"

#include "core/audiofn/audioinput.h"
#include "core/audiofn/audioregistrars.h"
#include "core/engine.h"

namespace kelm {

void AudioFunctionsModule::registerFunctions(FunctionRegistry &registry)
{
    Engine &e = engine();
    registerAudioBusFunctions(e, registry);
    registerAudioChannelFunctions(e, registry);
    registerAudioPropertyFunctions(e, registry);
    registerOutputAudioFunctions(e, registry);
}

void AudioFunctionsModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    // The flag is only ever raised, so a change reported earlier in the tick is kept.
    if (stage == TickStage::AfterOverlays && tickBusVolumeFades(engine().mutableState(), nowMs))
        changed = true;
}

void AudioFunctionsModule::prepareNewInput(InputItem &item) const
{
    applyAudioDefaults(engine().settings(), item);
}

} // namespace kelm
