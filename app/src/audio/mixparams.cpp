/*
 * Turns switcher state and settings into the gain records the mixer works from: one for each input
 * with audio, one for each bus, one for the master and one for monitoring. inputMixParams fetches
 * the bus assignments and AI settings once and passes them to inputParams, which combines fader,
 * balance, audibility and sends for one input. Mute and solo switches mostly end up as factors of
 * 0 or 1. Each builder returns a fresh value from const arguments, so none needs another to have
 * run first.
 */
#include "audio/mixparams.h"

#include "audio/audibility.h"
#include "core/busnames.h"
#include "core/settings.h"
#include "core/switcherstate.h"

#include <algorithm>
#include <cmath>

namespace kelm::audio {

namespace {

// Bit n of the mask stands for bus n, counted from 1: bus 3 tests the value 8.
bool inBus(const InputItem &input, int bus)
{
    return (input.busMask & (1u << bus)) != 0;
}

// 0xFE covers bits 1 to 7, the buses. Bit 0 alone does not count, because the master send has its
// own flag, toMaster.
bool inAnyMix(const InputItem &input)
{
    return input.toMaster || (input.busMask & 0xFE) != 0;
}

bool onAnOverlay(const SwitcherState &state, const QUuid &key)
{
    return std::any_of(state.overlays.begin(), state.overlays.end(),
                       [&](const OverlayChannel &c) { return c.state == 1 && c.input == key; });
}

// Slot n - 1 holds bus n. Computed once per pass so that the settings are not asked again for each
// input.
std::array<bool, busCount> assignedBuses(const Settings &settings)
{
    std::array<bool, busCount> assigned{};
    for (int n = 1; n <= busCount; ++n)
        assigned[size_t(n - 1)] = isBusDeviceAssigned(settings, n);
    return assigned;
}

InputMixParams inputParams(const SwitcherState &state, const Settings &settings, const InputItem &input,
                           const std::array<bool, busCount> &assigned, const AiAudio::Settings &ai)
{
    InputMixParams p;
    const float f = faderGain(input.volume);
    // Balance only lowers the side it moves away from: 0.25 gives left 0.75 and right 1.0 of the
    // fader gain, and 0 leaves both at the full fader gain.
    const double b = std::clamp(input.balance, -1.0, 1.0);
    p.gainLeft = f * float(b > 0 ? 1.0 - b : 1.0);
    p.gainRight = f * float(b < 0 ? 1.0 + b : 1.0);
    // An input routed to no mix counts as inaudible, whatever its mute or transition state.
    p.audible = inAnyMix(input) ? inputAudibleFactor(state, input) : 0.0f;
    p.sendMaster = input.toMaster ? faderGain(input.busVolume[0]) : 0.0f;
    // Two index bases meet here: busVolume keeps Master at 0 and bus n at n, while sendBus and
    // assigned keep bus n at n - 1. A bus without a device gets no send.
    for (int n = 1; n <= busCount; ++n)
        p.sendBus[size_t(n - 1)] = inBus(input, n) && assigned[size_t(n - 1)] ? faderGain(input.busVolume[size_t(n)]) : 0.0f;
    p.headphoneWeight = faderGain(input.headphonesVolume);
    p.cueSend = input.solo ? 1.0f : 0.0f;
    p.pfl = input.soloPFL;
    p.metersPreFader = input.metersPreFader;
    p.channel = makeStripParams(input);
    p.ai = inputAiParams(state, settings, input, ai);
    return p;
}

} // namespace

float inputAudibleFactor(const SwitcherState &state, const InputItem &input)
{
    float audible = input.muted ? 0.0f : 1.0f;
    const TransitionState &t = state.transition;
    // At position 0.3 a muted incoming input is at 0.3 and an unmuted outgoing one at 0.7. An
    // incoming input that is already unmuted stays at 1, and an outgoing one that an overlay still
    // shows is not faded.
    if (input.audioAuto && t.running && t.from != t.to) {
        const float p = float(std::clamp(t.position, 0.0, 1.0));
        if (input.key == t.to && input.muted)
            audible = p;
        else if (input.key == t.from && !input.muted && !onAnOverlay(state, input.key))
            audible = 1.0f - p;
    }
    return audible;
}

MasterMixParams masterMixParams(const SwitcherState &state, bool ftbIncludesAudio)
{
    MasterMixParams m;
    m.gain = dbGain(state.masterGainDb) * faderGain(state.masterVolume);
    // Fade to black scales the gain and leaves the on factor to the mute: a level of 0.25 keeps
    // 0.75 of the gain.
    if (ftbIncludesAudio)
        m.gain *= float(1.0 - std::clamp(state.fadeToBlackLevel, 0.0, 1.0));
    m.on = state.masterMuted ? 0.0f : 1.0f;
    m.channel = makeStripParams(state.mixer.processing);
    return m;
}

QHash<QUuid, InputMixParams> inputMixParams(const SwitcherState &state, const Settings &settings)
{
    const std::array<bool, busCount> assigned = assignedBuses(settings);
    const AiAudio::Settings ai = AiAudio::cachedSettings(settings);
    QHash<QUuid, InputMixParams> result;
    for (const InputItem &input : state.inputs) {
        if (input.hasAudio)
            result.insert(input.key, inputParams(state, settings, input, assigned, ai));
    }
    return result;
}

AiStripSettings inputAiParams(const SwitcherState &state, const Settings &settings, const InputItem &input,
                            const AiAudio::Settings &ai)
{
    AiStripSettings p;
    const int mode = input.audioRole.kind;
    // Returns the default record when AI is off for the input, it has no role or it has no audio.
    if (!input.aiAudio || mode == AiAudio::ChannelPick::None || !input.hasAudio)
        return p;
    p.enabled = true;
    p.role = mode;
    p.targetLufs = float(ai.targetLufs);
    // Microphones leave here with the level and ducking fields below still at their defaults;
    // those are filled for the other roles.
    if (mode == AiAudio::ChannelPick::Microphone) {
        p.audible = diagnoseInputAudibility(state, settings, input).audible;
        p.automix = ai.automix;
        return p;
    }
    // intent shifts two values in opposite directions: an intent of 1 raises the idle target by 2
    // and narrows the gap by 3.
    const AiAudio::BgmEntry e = ai.entryFor(input.audioRole.bgmId);
    p.fixedMode = e.fixedMode;
    p.idleTargetLufs = float(ai.targetLufs + e.idleLu + 2.0 * e.intent);
    p.gapLu = float(e.gapLu - 3.0 * e.intent);
    p.minDb = float(e.minDb);
    p.maxDb = float(e.maxDb);
    p.normalDb = float(percentToDb(e.normal));
    p.duckDb = float(percentToDb(e.duck));
    p.downMs = float(e.downMs);
    p.holdMs = float(e.holdMs);
    p.upMs = float(e.upMs);
    return p;
}

MonitorMixParams monitorMixParams(const SwitcherState &state, const Settings &settings)
{
    MonitorMixParams m;
    m.headphoneGain = faderGain(state.headphonesVolume);
    m.postMasterFader = state.mixer.headphonesPostMaster ? 1.0f : 0.0f;
    m.masterCue = state.mixer.solo ? 1.0f : 0.0f;
    bool solo = state.mixer.solo;
    for (const InputItem &input : state.inputs)
        solo = solo || (input.hasAudio && input.solo);
    // Stops as soon as one solo is found. A soloed bus counts only with a device assigned, just as
    // a soloed input above counts only with audio.
    for (int n = 1; n <= busCount && !solo; ++n)
        solo = state.mixer.buses[size_t(n - 1)].solo && isBusDeviceAssigned(settings, n);
    m.soloActive = solo ? 1.0f : 0.0f;
    return m;
}

BusParamArray busMixParams(const SwitcherState &state, const Settings &settings)
{
    BusParamArray buses;
    for (int n = 1; n <= busCount; ++n) {
        BusMixParams &p = buses[size_t(n - 1)];
        p.assigned = isBusDeviceAssigned(settings, n);
        if (!p.assigned) {
            // Written out because the record's own defaults for gain and on are 1, which would
            // leave an unassigned bus open.
            p.gain = p.on = p.toMaster = p.cue = 0.0f;
            continue;
        }
        const BusState &bus = state.mixer.buses[size_t(n - 1)];
        p.gain = dbGain(bus.gainDb) * faderGain(bus.volume);
        p.on = bus.muted ? 0.0f : 1.0f;
        p.toMaster = bus.sendToMaster ? 1.0f : 0.0f;
        p.cue = bus.solo ? 1.0f : 0.0f;
    }
    return buses;
}

bool driftCorrectionFromSettings(const Settings &settings)
{
    return settings.audioGapHandling.compare(QLatin1String("Resample"), Qt::CaseInsensitive) == 0;
}

} // namespace kelm::audio
