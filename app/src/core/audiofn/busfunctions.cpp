// The bus functions: which mixes an input feeds, the buses' mute, solo, send to the Master,
// volume (also as a fade) and gain, the headphones level and the end of every solo.
#include "core/audiofn/audioinput.h"
#include "core/audiofn/audioregistrars.h"
#include "core/audiofn/audiovalues.h"
#include "core/busnames.h"
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/valueparsing.h"

#include <climits>
#include <cmath>

namespace kelm {
namespace {

// What the plain, the "On" and the "Off" name of a switching function do.
enum class BusSwitch { Toggle, On, Off };

struct BusSwitchName
{
    const char *suffix;
    BusSwitch action;
};

// The suffix is appended to a base name, so BusXSolo toggles, BusXSoloOn sets and BusXSoloOff
// clears.
const BusSwitchName kBusSwitchNames[] = {{"", BusSwitch::Toggle}, {"On", BusSwitch::On}, {"Off", BusSwitch::Off}};

// Gives the new state from the current one; only Toggle looks at on, so repeating On or Off
// changes nothing further.
bool busSwitched(BusSwitch action, bool on)
{
    return action == BusSwitch::Toggle ? !on : action == BusSwitch::On;
}

// An empty Value means the Master only where the caller allows it.
int busFromValue(const QString &value, bool emptyIsMaster)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return emptyIsMaster ? 0 : -1;
    // Callers read 0 as the Master, 1-7 as A-G and a negative number as no bus.
    return audio::busIndexFromLetter(t);
}

// Runs the change on bus 1-7 when it is enabled, then tells the engine.
FunctionResult changeBus(Engine &engine, int bus, const std::function<void(audio::BusState &)> &change)
{
    // This check also guards the index below: audioBusEnabled is false for 0 and for numbers
    // outside 1-7, so bus - 1 stays within 0-6. Bus 2, for example, is buses[1].
    if (!audioBusEnabled(engine, bus))
        return functionFailed(audiofn::busNotEnabledText(bus));
    change(engine.mutableState().mixer.buses[size_t(bus - 1)]);
    engine.markChanged(true);
    return functionSucceeded();
}

// The Master has no entry in the buses array and no enabled check. Its fields lie in different
// places, such as masterMuted and mixer.solo, so the change gets the whole state.
FunctionResult changeMaster(Engine &engine, const std::function<void(SwitcherState &)> &change)
{
    change(engine.mutableState());
    engine.markChanged(true);
    return functionSucceeded();
}

// The bus and its device are checked before withAudioInput runs, so a bad bus is refused first. An
// empty Value means the Master here.
FunctionResult routeInputToBus(Engine &engine, const FunctionCall &call, BusSwitch action)
{
    const int bus = busFromValue(call.value, true);
    if (bus < 0)
        return functionFailed(QString::fromLatin1(audiofn::kNotABus));
    if (bus > 0 && !audioBusEnabled(engine, bus))
        return functionFailed(audiofn::busNotEnabledText(bus));
    return audiofn::withAudioInput(engine, call, [bus, action](InputItem &input) {
        if (bus == 0) {
            // The Master route is a flag of its own; bit 0 of the mask is not used for it.
            input.toMaster = busSwitched(action, input.toMaster);
        } else {
            const quint8 bit = quint8(1u << bus); // bus n is bit n of the mask
            const bool on = busSwitched(action, (input.busMask & bit) != 0);
            // With busMask 2 (bus 1) and bus 2, bit is 4: switching on gives 6, and switching off
            // again gives 2. The other routes keep their bits. The casts narrow the int that the
            // bit operators yield.
            input.busMask = on ? quint8(input.busMask | bit) : quint8(input.busMask & ~bit);
        }
        return QString();
    });
}

// "On" unmutes, "Off" mutes: the name says whether the bus is heard.
FunctionResult switchBusAudio(Engine &engine, int bus, BusSwitch action)
{
    if (bus < 0)
        return functionFailed(QString::fromLatin1(audiofn::kNotABus));
    // The state stores muted but the functions speak of heard, hence the two negations. Toggle on
    // a muted Master: heard is false, becomes true, so masterMuted becomes false.
    if (bus == 0)
        return changeMaster(engine, [action](SwitcherState &s) { s.masterMuted = !busSwitched(action, !s.masterMuted); });
    return changeBus(engine, bus, [action](audio::BusState &b) { b.muted = !busSwitched(action, !b.muted); });
}

FunctionResult switchBusSendToMaster(Engine &engine, const FunctionCall &call, BusSwitch action)
{
    const int bus = busFromValue(call.value, false);
    // Turns away the Master (0) along with an unreadable bus, as the Master cannot be sent to
    // itself.
    if (bus < 1)
        return functionFailed(QString::fromLatin1(audiofn::kNotABusAToG));
    return changeBus(engine, bus, [action](audio::BusState &b) { b.sendToMaster = busSwitched(action, b.sendToMaster); });
}

FunctionResult switchBusSolo(Engine &engine, const FunctionCall &call, BusSwitch action)
{
    const int bus = busFromValue(call.value, false);
    if (bus < 0)
        return functionFailed(QString::fromLatin1(audiofn::kNotABus));
    if (bus == 0)
        return changeMaster(engine, [action](SwitcherState &s) { s.mixer.solo = busSwitched(action, s.mixer.solo); });
    return changeBus(engine, bus, [action](audio::BusState &b) { b.solo = busSwitched(action, b.solo); });
}

FunctionResult setBusVolume(Engine &engine, int bus, const QString &value)
{
    double volume = 0;
    if (!parseNumberInRange(value, 0.0, audiofn::kVolumeMax, &volume))
        return functionFailed(QString::fromLatin1(audiofn::kVolumeRange));
    return changeBus(engine, bus, [volume](audio::BusState &b) {
        b.volume = volume;
        // A running fade would otherwise move the volume again at the next tick and undo the value
        // just set.
        b.volumeFade.active = false;
    });
}

FunctionResult setBusGain(Engine &engine, int bus, const QString &value)
{
    double gain = 0;
    if (!parseNumberInRange(value, 0.0, audiofn::kGainMaxDb, &gain))
        return functionFailed(QString::fromLatin1(audiofn::kGainRange));
    return changeBus(engine, bus, [gain](audio::BusState &b) { b.gainDb = gain; });
}

// "<volume 0-100>,<milliseconds>"; the length is bounded only by what the fade record holds.
FunctionResult setBusVolumeFade(Engine &engine, int bus, const QString &value)
{
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    double volume = 0, ms = 0;
    if (comma < 0 || !parseNumberInRange(value.left(comma), 0.0, audiofn::kVolumeMax, &volume)
        || !parseNumberInRange(value.mid(comma + 1), 0.0, double(INT_MAX), &ms))
        return functionFailed(QStringLiteral("Value must be \"<volume 0-100>,<milliseconds>\"."));
    const qint64 now = engine.nowMs();
    return changeBus(engine, bus, [volume, ms, now](audio::BusState &b) {
        // Only the fade record is written; the volume itself moves with the ticks, through
        // tickBusVolumeFades.
        b.volumeFade.active = true;
        b.volumeFade.startMs = now;
        b.volumeFade.durationMs = int(std::min(std::llround(ms), qint64(INT_MAX)));
        // Starts from the volume of this moment, so a fade set during another one takes over
        // without a jump: at 40 on the way to 100, "0,1000" runs from 40 to 0.
        b.volumeFade.fromVolume = b.volume;
        b.volumeFade.toVolume = volume;
    });
}

FunctionResult setHeadphonesVolume(Engine &engine, const QString &value)
{
    double volume = 0;
    if (!parseNumberInRange(value, 0.0, audiofn::kVolumeMax, &volume))
        return functionFailed(QString::fromLatin1(audiofn::kVolumeRange));
    // The state keeps this level as a whole number, unlike the bus volumes: 79.6 is stored as 80.
    return changeMaster(engine, [volume](SwitcherState &s) { s.headphonesVolume = int(std::lround(volume)); });
}

// Solo-before-fader stays: it says how an input is heard once soloed, not whether it is.
FunctionResult soloAllOff(Engine &engine)
{
    // Goes straight through the arrays instead of through changeBus, so the solo of a bus without
    // an output device is cleared too.
    return changeMaster(engine, [](SwitcherState &s) {
        for (InputItem &input : s.inputs)
            input.solo = false;
        for (audio::BusState &bus : s.mixer.buses)
            bus.solo = false;
        s.mixer.solo = false;
    });
}

// Registers the five functions of one suffix. BusA and BusB have their bus fixed and ignore the
// Value; the BusX ones read it from there, and an empty Value is refused.
void addSwitchFunctions(Engine &engine, FunctionRegistry &registry, const BusSwitchName &sw)
{
    const QString suffix = QString::fromLatin1(sw.suffix);
    const BusSwitch action = sw.action;
    registry.add(QStringLiteral("BusAAudio") + suffix,
                 [&engine, action](const FunctionCall &) { return switchBusAudio(engine, 1, action); });
    registry.add(QStringLiteral("BusBAudio") + suffix,
                 [&engine, action](const FunctionCall &) { return switchBusAudio(engine, 2, action); });
    registry.add(QStringLiteral("BusXAudio") + suffix, [&engine, action](const FunctionCall &call) {
        return switchBusAudio(engine, busFromValue(call.value, false), action);
    });
    registry.add(QStringLiteral("BusXSendToMaster") + suffix,
                 [&engine, action](const FunctionCall &call) { return switchBusSendToMaster(engine, call, action); });
    registry.add(QStringLiteral("BusXSolo") + suffix,
                 [&engine, action](const FunctionCall &call) { return switchBusSolo(engine, call, action); });
}

} // namespace

// The lambdas hold the engine by reference, so it must outlive the registered functions. Action
// and bus are captured by value, as the loop variables are gone when a call comes in.
void registerAudioBusFunctions(Engine &engine, FunctionRegistry &registry)
{
    for (const BusSwitchName &sw : kBusSwitchNames) {
        const BusSwitch action = sw.action;
        registry.add(QStringLiteral("AudioBus") + QString::fromLatin1(sw.suffix),
                     [&engine, action](const FunctionCall &call) { return routeInputToBus(engine, call, action); });
    }
    for (const BusSwitchName &sw : kBusSwitchNames)
        addSwitchFunctions(engine, registry, sw);
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        const QString letter = audio::busLetter(bus);
        registry.add(QStringLiteral("SetBus%1Volume").arg(letter),
                     [&engine, bus](const FunctionCall &call) { return setBusVolume(engine, bus, call.value); });
        registry.add(QStringLiteral("SetBus%1VolumeFade").arg(letter),
                     [&engine, bus](const FunctionCall &call) { return setBusVolumeFade(engine, bus, call.value); });
        registry.add(QStringLiteral("SetBus%1Gain").arg(letter),
                     [&engine, bus](const FunctionCall &call) { return setBusGain(engine, bus, call.value); });
    }
    registry.add(QStringLiteral("SetHeadphonesVolume"),
                 [&engine](const FunctionCall &call) { return setHeadphonesVolume(engine, call.value); });
    registry.add(QStringLiteral("SoloAllOff"), [&engine](const FunctionCall &) { return soloAllOff(engine); });
}

} // namespace kelm
