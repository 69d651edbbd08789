// An input's own mixer settings by function: solo before the fader, gain, the two channels'
// volumes and gains, the send level to each mix and the channel mixer.
#include "core/audiofn/audioinput.h"
#include "core/audiofn/audioregistrars.h"
#include "core/audiofn/audiovalues.h"
#include "core/busnames.h"
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/valueparsing.h"

namespace kelm {
namespace {

// Function names exist for all 16 channels, but an input has only the two of kInputAudioChannels;
// the rest answer with a refusal.
constexpr int kChannelMixerChannels = 16;
constexpr int kInputAudioChannels = 2;

using InputNumberField = double &(*)(InputItem &);

// A level of the input: a volume 0-100 or a gain 0-24 dB, read before the input is looked at.
FunctionResult setInputLevel(Engine &engine, const FunctionCall &call, double maximum, InputNumberField field)
{
    double level = 0;
    // The exact comparison works because callers pass the constant itself, so the same number
    // picks both the range and its refusal text.
    if (!parseNumberInRange(call.value, 0.0, maximum, &level))
        return functionFailed(QString::fromLatin1(maximum == audiofn::kGainMaxDb ? audiofn::kGainRange
                                                                                  : audiofn::kVolumeRange));
    return audiofn::withAudioInput(engine, call, [level, field](InputItem &input) {
        field(input) = level;
        return QString();
    });
}

// Checks run in a fixed order: bus name, volume, enabled, then the input. The Master, bus 0, skips
// the enabled check.
FunctionResult setBusMixerVolume(Engine &engine, const FunctionCall &call, int bus, const QString &volumeText)
{
    if (bus < 0)
        return functionFailed(QString::fromLatin1(audiofn::kMixerBusName));
    double volume = 0;
    if (!parseNumberInRange(volumeText, 0.0, audiofn::kVolumeMax, &volume))
        return functionFailed(QString::fromLatin1(audiofn::kVolumeRange));
    if (bus > 0 && !audioBusEnabled(engine, bus))
        return functionFailed(audiofn::busNotEnabledText(bus));
    return audiofn::withAudioInput(engine, call, [bus, volume](InputItem &input) {
        // Here the Master has slot 0 and bus n slot n, unlike mixer.buses, where bus n sits at n -
        // 1.
        input.busVolume[size_t(bus)] = volume;
        return QString();
    });
}

// Channel 5 with "80" passes the first two checks and is then refused because the input has 2
// channels; with "900" the volume refusal comes first. Channel 2 writes channelMixer[1].
FunctionResult setChannelMixerVolume(Engine &engine, const FunctionCall &call, int channel, const QString &volumeText)
{
    if (channel < 1 || channel > kChannelMixerChannels)
        return functionFailed(QStringLiteral("Channel must be 1-16."));
    double volume = 0;
    if (!parseNumberInRange(volumeText, 0.0, audiofn::kVolumeMax, &volume))
        return functionFailed(QString::fromLatin1(audiofn::kVolumeRange));
    if (channel > kInputAudioChannels)
        return functionFailed(QStringLiteral("Input audio has 2 channels (channel %1 does not exist).").arg(channel));
    return audiofn::withAudioInput(engine, call, [channel, volume](InputItem &input) {
        input.channelMixer[size_t(channel - 1)] = volume;
        return QString();
    });
}

// The action numbers are the positions in soloNames of registerAudioChannelFunctions, so the two
// must change together.
FunctionResult switchSoloPfl(Engine &engine, const FunctionCall &call, int action) // 0 toggle, 1 on, 2 off
{
    return audiofn::withAudioInput(engine, call, [action](InputItem &input) {
        input.soloPFL = action == 0 ? !input.soloPFL : action == 1;
        return QString();
    });
}

struct InputLevelRow
{
    const char *name;
    double maximum;
    // Returns a reference into the input it is given, so that setInputLevel can assign through it;
    // returning a copy would lose the value.
    InputNumberField field;
};

// The lambdas capture nothing, which lets them convert to the plain function pointer. Channel 1 is
// index 0 and channel 2 index 1.
const InputLevelRow kInputLevels[] = {
    {"SetGain", audiofn::kGainMaxDb, [](InputItem &i) -> double & { return i.gainDb; }},
    {"SetGainChannel1", audiofn::kGainMaxDb, [](InputItem &i) -> double & { return i.channelGainDb[0]; }},
    {"SetVolumeChannel1", audiofn::kVolumeMax, [](InputItem &i) -> double & { return i.channelVolume[0]; }},
    {"SetGainChannel2", audiofn::kGainMaxDb, [](InputItem &i) -> double & { return i.channelGainDb[1]; }},
    {"SetVolumeChannel2", audiofn::kVolumeMax, [](InputItem &i) -> double & { return i.channelVolume[1]; }},
};

} // namespace

void registerAudioChannelFunctions(Engine &engine, FunctionRegistry &registry)
{
    const char *const soloNames[] = {"SoloPFL", "SoloPFLOn", "SoloPFLOff"};
    for (int action = 0; action < 3; ++action) {
        registry.add(QString::fromLatin1(soloNames[action]),
                     [&engine, action](const FunctionCall &call) { return switchSoloPfl(engine, call, action); });
    }
    for (const InputLevelRow &row : kInputLevels) {
        const double maximum = row.maximum;
        const InputNumberField field = row.field;
        registry.add(QString::fromLatin1(row.name), [&engine, maximum, field](const FunctionCall &call) {
            return setInputLevel(engine, call, maximum, field);
        });
    }

    registry.add(QStringLiteral("SetVolumeBusMixer"), [&engine](const FunctionCall &call) {
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        if (comma < 0)
            return functionFailed(QStringLiteral("Value must be \"<bus>,<volume 0-100>\" (e.g. A,80)."));
        // "A,80" is cut at the comma into bus 1 and "80"; setBusMixerVolume refuses a negative
        // index and checks the volume.
        return setBusMixerVolume(engine, call, audio::busIndexFromLetter(call.value.left(comma)),
                                 call.value.mid(comma + 1));
    });
    // Starts at 0, so the Master gets a function of its own too, and the whole Value is the
    // volume.
    for (int bus = 0; bus <= audio::busCount; ++bus) {
        registry.add(QStringLiteral("SetVolumeBusMixer%1").arg(audio::busLetter(bus)),
                     [&engine, bus](const FunctionCall &call) { return setBusMixerVolume(engine, call, bus, call.value); });
    }

    registry.add(QStringLiteral("SetVolumeChannelMixer"), [&engine](const FunctionCall &call) {
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        if (comma < 0)
            return functionFailed(QStringLiteral("Value must be \"<channel>,<volume 0-100>\" (e.g. 1,80)."));
        bool ok = false;
        const int channel = call.value.left(comma).trimmed().toInt(&ok); // 0 when it does not convert
        // 0 lies below the first channel, so "x,80" ends in the "Channel must be 1-16." refusal
        // instead of reaching an index.
        return setChannelMixerVolume(engine, call, ok ? channel : 0, call.value.mid(comma + 1));
    });
    // Channel is captured by value; by reference the functions would refer to a loop variable that
    // no longer exists.
    for (int channel = 1; channel <= kChannelMixerChannels; ++channel) {
        registry.add(QStringLiteral("SetVolumeChannelMixer%1").arg(channel), [&engine, channel](const FunctionCall &call) {
            return setChannelMixerVolume(engine, call, channel, call.value);
        });
    }
}

} // namespace kelm
