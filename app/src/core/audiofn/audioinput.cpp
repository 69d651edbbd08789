/*
 * Holds the audio helpers around the engine: running an edit on a call's input, checking a bus,
 * giving new inputs their defaults and moving bus fades along. Fades live in the mixer state and
 * advance only when the tick function is called.
 */
#include "core/audiofn/audioinput.h"

#include "core/audiofn/audiovalues.h"
#include "core/busnames.h"
#include "core/engine.h"
#include "core/mediafn/soundinputs.h"
#include "core/settings.h"

#include <algorithm>

namespace kelm {
namespace audiofn {

// The edit reports failure through a non-empty text, which becomes the error of the call.
FunctionResult withAudioInput(Engine &engine, const FunctionCall &call, const AudioInputEdit &edit)
{
    return withSoundInput(engine, call, [&edit](InputItem &input) {
        const QString error = edit(input);
        return error.isEmpty() ? functionSucceeded() : functionFailed(error);
    });
}

} // namespace audiofn

bool audioBusEnabled(const Engine &engine, int bus)
{
    return bus >= 1 && bus <= audio::busCount && audio::isBusDeviceAssigned(engine.settings(), bus);
}

void applyAudioDefaults(const Settings &settings, InputItem &input)
{
    const int bus = settings.defaultBusIndex();
    // A default bus out of range or without a device falls back to the Master.
    if (bus >= 1 && bus <= audio::busCount && audio::isBusDeviceAssigned(settings, bus)) {
        input.toMaster = false;
        input.busMask = quint8(1u << bus); // bus n is bit n of the mask
    } else {
        input.toMaster = true;
    }
    input.delayMs = std::clamp(settings.audioDefaultDelayMs, 0, audiofn::kMaxInputDelayMs);
    input.soloPFL = settings.audioDefaultSoloPfl;
    input.metersPreFader = settings.audioDefaultMetersPreFader;
}

bool tickBusVolumeFades(SwitcherState &state, qint64 nowMs)
{
    bool any = false;
    for (audio::BusState &bus : state.mixer.buses) {
        audio::VolumeFade &fade = bus.volumeFade;
        if (!fade.active)
            continue;
        // Set before the end check, so the step that finishes a fade is reported too.
        any = true;
        // A fade from 100 to 40 over 2000 ms has t 0.25 after 500 ms, giving 85. A duration of
        // zero jumps straight to the target.
        const double t = fade.durationMs > 0 ? double(nowMs - fade.startMs) / fade.durationMs : 1.0;
        if (t >= 1.0) {
            bus.volume = fade.toVolume;
            fade.active = false;
        } else {
            bus.volume = fade.fromVolume + (fade.toVolume - fade.fromVolume) * std::max(t, 0.0);
        }
    }
    return any;
}

} // namespace kelm
