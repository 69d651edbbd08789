// The Media function group: playback of media inputs, the sound of single inputs and of the
// master, the mixer panel toggle and the main recording. Values are checked before the input
// is resolved, so a bad value fails even for an input that does not exist.
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/mediafn/mediafnregistrars.h"
#include "core/mediafn/soundinputs.h"
#include "core/mediafn/volumefade.h"
#include "core/valueparsing.h"

#include <cmath>

namespace kelm {
namespace {

// The largest position an InputItem holds, kept below 2^63 so rounding cannot overflow.
constexpr double kMaxPositionMs = 9.0e18;

// On and Off name the value written to the field, true or false, which can be the opposite of the
// word in the function's name.
enum class SwitchMode { Toggle, On, Off };

// Switch functions of media inputs and audio inputs, by the field they change.
struct MediaSwitch
{
    const char *name;
    // A pointer to the member lets one handler body serve every row of a table.
    bool InputItem::*field;
    SwitchMode mode;
};

constexpr MediaSwitch kMediaSwitches[] = {
    {"Loop", &InputItem::loop, SwitchMode::Toggle},
    {"LoopOn", &InputItem::loop, SwitchMode::On},
    {"LoopOff", &InputItem::loop, SwitchMode::Off},
    {"AutoPlayOn", &InputItem::autoPlay, SwitchMode::On},
    {"AutoPlayOff", &InputItem::autoPlay, SwitchMode::Off},
    {"AutoPauseOn", &InputItem::autoPause, SwitchMode::On},
    {"AutoPauseOff", &InputItem::autoPause, SwitchMode::Off},
    {"AutoRestartOn", &InputItem::autoRestart, SwitchMode::On},
    {"AutoRestartOff", &InputItem::autoRestart, SwitchMode::Off},
};

// "AudioOn" unmutes: the field is `muted`, so On and Off are swapped in the table.
constexpr MediaSwitch kAudioSwitches[] = {
    {"Audio", &InputItem::muted, SwitchMode::Toggle},
    {"AudioOn", &InputItem::muted, SwitchMode::Off},
    {"AudioOff", &InputItem::muted, SwitchMode::On},
    {"AudioAuto", &InputItem::audioAuto, SwitchMode::Toggle},
    {"AudioAutoOn", &InputItem::audioAuto, SwitchMode::On},
    {"AudioAutoOff", &InputItem::audioAuto, SwitchMode::Off},
    {"Solo", &InputItem::solo, SwitchMode::Toggle},
    {"SoloOn", &InputItem::solo, SwitchMode::On},
    {"SoloOff", &InputItem::solo, SwitchMode::Off},
};

// For "AudioOn" the table gives `muted` with Off, so the comparison yields false and the input is
// heard.
void applySwitch(bool &field, SwitchMode mode)
{
    field = mode == SwitchMode::Toggle ? !field : mode == SwitchMode::On;
}

// Shared by SetVolume and SetMasterVolume so both refuse a bad value with the same text.
const QString &volumeMessage()
{
    static const QString text = QStringLiteral("Value must be 0-100.");
    return text;
}

// Shared by SetVolumeFade and SetMasterVolumeFade.
const QString &fadeMessage()
{
    static const QString text = QStringLiteral("Value must be \"<volume 0-100>,<milliseconds>\".");
    return text;
}

// Asking again while recording succeeds with a note and does not reach the recording service. This
// function does not set the recording flag itself.
FunctionResult startRecording(Engine &e)
{
    if (e.state().recording)
        return functionSucceeded(QStringLiteral("Already recording."));
    RecordingControl *control = e.services().find<RecordingControl>();
    if (!control)
        return functionFailed(QStringLiteral("Recording is not available."));
    QString error;
    if (control->startRecording(&error))
        return functionSucceeded();
    // The service's own reason goes to the caller; the general text is used only when it gave
    // none.
    return functionFailed(error.isEmpty() ? QStringLiteral("Recording could not be started.") : error);
}

FunctionResult stopRecording(Engine &e)
{
    if (!e.state().recording)
        return functionSucceeded(QStringLiteral("Not recording."));
    // With a recording service the stop is left to it. Without one, nothing else here would clear
    // the flag, so the else branch does it and announces the change.
    if (RecordingControl *control = e.services().find<RecordingControl>()) {
        control->stopRecording();
    } else {
        // The flag is cleared before the signal, so a directly connected slot already reads the
        // new state.
        e.mutableState().recording = false;
        e.markChanged(true);
        Q_EMIT e.recordingChanged();
    }
    return functionSucceeded();
}

void registerPlaybackFunctions(Engine &e, FunctionRegistry &registry)
{
    // `add` borrows the registry only during registration. The handlers it stores keep a reference
    // to the engine, so the engine must outlive them.
    const auto add = [&registry](const char *name, FunctionRegistry::Handler handler) {
        registry.add(QLatin1String(name), std::move(handler));
    };
    add("Play", [&e](const FunctionCall &call) {
        return withMediaInput(e, call, [&e](InputItem &input) { e.playInput(input); });
    });
    // Pausing only clears the flag, while starting goes through the engine's playInput; PlayPause
    // below keeps the same difference.
    add("Pause", [&e](const FunctionCall &call) {
        return withMediaInput(e, call, [](InputItem &input) { input.playing = false; });
    });
    add("PlayPause", [&e](const FunctionCall &call) {
        // The choice is made inside the edit, from the state of the input that the call resolved
        // to, not from anything known at registration.
        return withMediaInput(e, call, [&e](InputItem &input) {
            if (input.playing)
                input.playing = false;
            else
                e.playInput(input);
        });
    });
    // Same seek as SetPosition with 0; the handler leaves `playing` to seekInput.
    add("Restart", [&e](const FunctionCall &call) {
        return withMediaInput(e, call, [&e](InputItem &input) { e.seekInput(input, 0); });
    });
    for (const MediaSwitch &s : kMediaSwitches) {
        // The row is captured by value, so the handler does not depend on the loop's reference.
        add(s.name, [&e, s](const FunctionCall &call) {
            return withMediaInput(e, call, [s](InputItem &input) { applySwitch(input.*s.field, s.mode); });
        });
    }
    add("SetPosition", [&e](const FunctionCall &call) {
        double ms = 0.0;
        if (!parseNumberInRange(call.value, 0.0, kMaxPositionMs, &ms))
            return functionFailed(QStringLiteral("Value must be a position in milliseconds."));
        // Rounds to the nearest millisecond, halves upwards here since negatives are refused:
        // 1499.5 becomes 1500. The range check must come first, because llround has no defined
        // result for values that do not fit.
        const qint64 position = std::llround(ms);
        return withMediaInput(e, call, [&e, position](InputItem &input) { e.seekInput(input, position); });
    });
    add("SetRate", [&e](const FunctionCall &call) {
        double rate = 0.0;
        // A rate of 0 is refused, so a standstill is expressed through `playing` and not through
        // the rate.
        if (!parseNumberInRange(call.value, 0.1, 4.0, &rate))
            return functionFailed(QStringLiteral("Value must be a playback rate 0.1-4."));
        return withMediaInput(e, call, [rate](InputItem &input) { input.rate = rate; });
    });
}

void registerInputSoundFunctions(Engine &e, FunctionRegistry &registry)
{
    const auto add = [&registry](const char *name, FunctionRegistry::Handler handler) {
        registry.add(QLatin1String(name), std::move(handler));
    };
    // These go through editSoundInput, which asks for an input with audio, where the media
    // switches ask for a timed media kind.
    for (const MediaSwitch &s : kAudioSwitches) {
        add(s.name, [&e, s](const FunctionCall &call) {
            return editSoundInput(e, call, [s](InputItem &input) { applySwitch(input.*s.field, s.mode); });
        });
    }
    add("SetVolume", [&e](const FunctionCall &call) {
        double volume = 0.0;
        if (!parseNumberInRange(call.value, 0.0, 100.0, &volume))
            return functionFailed(volumeMessage());
        return editSoundInput(e, call, [volume](InputItem &input) {
            input.volume = volume;
            // Ends a running fade; otherwise the next tickVolumeFades would overwrite the volume
            // just set.
            input.volumeFading = false;
        });
    });
    add("SetVolumeFade", [&e](const FunctionCall &call) {
        double target = 0.0;
        int durationMs = 0;
        if (!parseVolumeFadeValue(call.value, &target, &durationMs))
            return functionFailed(fadeMessage());
        // The start time is read once, before the input is looked up, and copied into the edit.
        const qint64 now = e.nowMs();
        return editSoundInput(e, call, [=](InputItem &input) {
            // Only describes the fade; the volume itself moves in tickVolumeFades. Starting from
            // the current volume lets a new fade take over a running one without a jump: if a fade
            // from 100 to 0 has reached 40, a new fade to 80 runs from 40 to 80.
            input.volumeFading = true;
            input.volumeFadeStart = now;
            input.volumeFadeMs = durationMs;
            input.volumeFadeFrom = input.volume;
            input.volumeFadeTo = target;
        });
    });
    add("SetBalance", [&e](const FunctionCall &call) {
        double balance = 0.0;
        if (!parseNumberInRange(call.value, -1.0, 1.0, &balance))
            return functionFailed(QStringLiteral("Value must be -1 to 1."));
        return editSoundInput(e, call, [balance](InputItem &input) { input.balance = balance; });
    });
}

void registerMasterFunctions(Engine &e, FunctionRegistry &registry)
{
    const auto add = [&registry](const char *name, FunctionRegistry::Handler handler) {
        registry.add(QLatin1String(name), std::move(handler));
    };
    add("SetMasterVolume", [&e](const FunctionCall &call) {
        double volume = 0.0;
        if (!parseNumberInRange(call.value, 0.0, 100.0, &volume))
            return functionFailed(volumeMessage());
        // The master is not an input, so the edit helpers do not apply; each master handler writes
        // the state and must call markChanged itself.
        SwitcherState &s = e.mutableState();
        s.masterVolume = volume;
        // As for inputs, a fade left running would replace this volume at the next tick.
        s.masterFading = false;
        e.markChanged(true);
        return functionSucceeded();
    });
    add("SetMasterVolumeFade", [&e](const FunctionCall &call) {
        double target = 0.0;
        int durationMs = 0;
        if (!parseVolumeFadeValue(call.value, &target, &durationMs))
            return functionFailed(fadeMessage());
        SwitcherState &s = e.mutableState();
        s.masterFading = true;
        s.masterFadeStart = e.nowMs();
        s.masterFadeMs = durationMs;
        // The fade starts from the master volume as it is now, including a value part way through
        // an earlier fade.
        s.masterFadeFrom = s.masterVolume;
        s.masterFadeTo = target;
        e.markChanged(true);
        return functionSucceeded();
    });
    add("SetMasterGain", [&e](const FunctionCall &call) {
        double gain = 0.0;
        if (!parseNumberInRange(call.value, 0.0, 24.0, &gain))
            return functionFailed(QStringLiteral("Value must be 0-24 (dB)."));
        // Gain is a field apart from the master volume, so a running master fade carries on
        // undisturbed.
        e.mutableState().masterGainDb = gain;
        e.markChanged(true);
        return functionSucceeded();
    });
    // The field says muted, so "MasterAudioOn" writes false and "MasterAudioOff" writes true, as
    // in kAudioSwitches.
    static constexpr struct
    {
        const char *name;
        SwitchMode mode; // on `masterMuted`
    } masterSwitches[] = {{"MasterAudio", SwitchMode::Toggle},
                          {"MasterAudioOn", SwitchMode::Off},
                          {"MasterAudioOff", SwitchMode::On}};
    for (const auto &s : masterSwitches) {
        // Copied out so that the stored handler holds just the mode and no reference to the table
        // row.
        const SwitchMode mode = s.mode;
        add(s.name, [&e, mode](const FunctionCall &) {
            applySwitch(e.mutableState().masterMuted, mode);
            e.markChanged(true);
            return functionSucceeded();
        });
    }
    // Emits a request and changes no engine state, so there is no markChanged; it succeeds whether
    // or not anything is connected to the signal.
    add("AudioMixerShowHide", [&e](const FunctionCall &) {
        Q_EMIT e.audioMixerToggleRequested();
        return functionSucceeded();
    });
    add("StartRecording", [&e](const FunctionCall &) { return startRecording(e); });
    add("StopRecording", [&e](const FunctionCall &) { return stopRecording(e); });
    // Picks the branch by the same flag that both functions test first, so the call does not end
    // in "Already recording." or "Not recording."
    add("StartStopRecording", [&e](const FunctionCall &) {
        return e.state().recording ? stopRecording(e) : startRecording(e);
    });
}

} // namespace

void registerMediaFunctions(Engine &engine, FunctionRegistry &registry)
{
    registerPlaybackFunctions(engine, registry);
    registerInputSoundFunctions(engine, registry);
    registerMasterFunctions(engine, registry);
}

} // namespace kelm
