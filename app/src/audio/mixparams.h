// The mixer's parameter records and the builders that make them from the production state.
// Mix indices: 0 Master, 1 to 7 buses A to G, 8 Headphones. Builders: GUI thread, no lock.
#pragma once

#include "audio/aiaudio.h"
#include "audio/channelstrip.h"
#include "audio/gainlaws.h"
#include "core/mixerstate.h"

#include <QHash>
#include <QUuid>
#include <array>

namespace kelm {
struct InputItem;
struct Settings;
struct SwitcherState;
}

namespace kelm::audio {

inline constexpr int mixCount = 9;
inline constexpr int headphonesMix = 8;

struct InputMixParams
{
    float gainLeft = 0.0f;       // fader x balance factor
    float gainRight = 0.0f;
    float audible = 0.0f;        // 0..1; between while a transition fades an input that follows the program
    float sendMaster = 1.0f;
    std::array<float, busCount> sendBus{};
    float headphoneWeight = 1.0f;
    float cueSend = 0.0f;
    bool pfl = false;
    bool metersPreFader = false;
    StripParams channel;
    AiStripSettings ai;
};

struct MasterMixParams
{
    float gain = 1.0f;
    float on = 1.0f;
    StripParams channel;
};

struct BusMixParams
{
    float gain = 1.0f;
    float on = 1.0f;
    float toMaster = 0.0f;
    float cue = 0.0f;
    bool assigned = false;
};

struct MonitorMixParams
{
    float headphoneGain = 1.0f;
    float postMasterFader = 0.0f;
    float masterCue = 0.0f;
    float soloActive = 0.0f;
};

using BusParamArray = std::array<BusMixParams, busCount>;

MasterMixParams masterMixParams(const SwitcherState &state, bool ftbIncludesAudio);
QHash<QUuid, InputMixParams> inputMixParams(const SwitcherState &state, const Settings &settings);
AiStripSettings inputAiParams(const SwitcherState &state, const Settings &settings, const InputItem &input,
                            const AiAudio::Settings &ai);
MonitorMixParams monitorMixParams(const SwitcherState &state, const Settings &settings);
BusParamArray busMixParams(const SwitcherState &state, const Settings &settings);
// 0 when muted, else 1; an input that follows the program fades with a transition it takes part in.
float inputAudibleFactor(const SwitcherState &state, const InputItem &input);
// The mixer's default drift mode: on when "audio/gapHandling" is "Resample" in any letter case.
bool driftCorrectionFromSettings(const Settings &settings);

} // namespace kelm::audio
