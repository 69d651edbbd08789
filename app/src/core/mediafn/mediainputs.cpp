// The engine services of the media group: which input a media or audio call acts on, the
// replay channel redirect, and the per-tick step of volume fades. GUI thread.
#include "core/engine.h"
#include "core/mediafn/soundinputs.h"
#include "core/mediafn/volumefade.h"
#include "core/mediakinds.h"
#include "core/valueparsing.h"

#include <algorithm>
#include <cmath>

namespace kelm {
namespace {

// Play, Pause and PlayPause on the Replay (channel A) or ReplayPreview (channel B) input; the
// replay module answers Restart and SetPosition there itself; other media functions fail.
FunctionResult forwardMediaCallToReplay(Engine &engine, const FunctionCall &call, const InputItem &channelInput);

} // namespace

// Resolves the input, checks its kind, then runs the edit and marks the state changed. On a failed
// lookup or a wrong kind the edit does not run and nothing is marked, so edits need no checks of
// their own for the kind.
FunctionResult withMediaInput(Engine &engine, const FunctionCall &call, const MediaEdit &edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    // A null key skips the lookup, and the message from the resolver is what the caller gets.
    InputItem *input = key.isNull() ? nullptr : engine.findInputForWrite(key);
    if (!input)
        return functionFailed(error);
    // Tested before the media kind, so a replay channel is forwarded and the caller's edit is not
    // applied to it.
    if (input->type == InputKind::Replay || input->type == InputKind::ReplayPreview)
        return forwardMediaCallToReplay(engine, call, *input);
    if (!isTimedMediaKind(input->type))
        return functionFailed(QStringLiteral("Input %1 is not a media file input.").arg(engine.inputNumber(key)));
    edit(*input);
    engine.markChanged(true);
    return functionSucceeded();
}

// Returns null with `failure` filled in, or the input with `failure` untouched, so callers must
// test the pointer and not the result.
InputItem *soundInputOfCall(Engine &engine, const FunctionCall &call, FunctionResult *failure)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    InputItem *input = key.isNull() ? nullptr : engine.findInputForWrite(key);
    if (!input) {
        *failure = functionFailed(error);
        return nullptr;
    }
    if (!input->hasAudio) {
        *failure = functionFailed(QStringLiteral("Input %1 has no audio.").arg(engine.inputNumber(key)));
        return nullptr;
    }
    return input;
}

// For edits that cannot fail: once the input is found the call succeeds and the state is marked
// changed.
FunctionResult editSoundInput(Engine &engine, const FunctionCall &call, const std::function<void(InputItem &)> &edit)
{
    FunctionResult failure;
    InputItem *input = soundInputOfCall(engine, call, &failure);
    if (!input)
        return failure;
    edit(*input);
    engine.markChanged(true);
    return functionSucceeded();
}

// For edits that can refuse: the lookup here only checks the input and supplies its key, then the
// engine's editInput runs the edit and its result is returned.
FunctionResult withSoundInput(Engine &engine, const FunctionCall &call, const std::function<FunctionResult(InputItem &)> &edit)
{
    FunctionResult failure;
    const InputItem *input = soundInputOfCall(engine, call, &failure);
    if (!input)
        return failure;
    return engine.editInput(input->key, edit, Engine::InputChange::State);
}

namespace {

// Turns a media call on a replay channel into the matching replay function: "PlayPause" on a
// ReplayPreview input becomes "ReplayPlayPause" with channel B.
FunctionResult forwardMediaCallToReplay(Engine &engine, const FunctionCall &call, const InputItem &channelInput)
{
    ReplayState &replay = engine.mutableState().replay;
    if (!replay.hasInput)
        return functionFailed(QStringLiteral("There is no Instant Replay input."));
    const bool channelB = channelInput.type == InputKind::ReplayPreview;
    // Normalised because the names below are compared exactly; " PlayPause " still matches
    // "playpause".
    const QString command = call.function.trimmed().toLower();

    static const struct
    {
        const char *command;
        const char *replayFunction;
    } forwarded[] = {{"play", "ReplayPlay"}, {"pause", "ReplayPause"}, {"playpause", "ReplayPlayPause"}};
    for (const auto &entry : forwarded) {
        if (command == QLatin1String(entry.command)) {
            // Works on a copy, so the other fields of the call pass through. The channel follows
            // from the input and replaces one the caller may have given.
            FunctionCall replayCall = call;
            replayCall.function = QLatin1String(entry.replayFunction);
            replayCall.channel = channelB ? QStringLiteral("B") : QStringLiteral("A");
            return engine.dispatchCall(replayCall);
        }
    }

    // Reached by functions without a replay counterpart in the table, such as Loop or SetRate.
    return functionFailed(QStringLiteral("Input %1 is a replay channel: use the Replay functions.")
                              .arg(engine.inputNumber(channelInput.key)));
}

} // namespace

void tickVolumeFades(SwitcherState &state, qint64 nowMs, bool &changed)
{
    // Read-only scan first: writing detaches an input list that a snapshot may share.
    const QList<InputItem> &inputs = state.inputs;
    // Uses an index because the write below may detach the list and move its items, which would
    // invalidate iterators. `inputs` refers to the list object itself, so it stays valid and shows
    // the new items.
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (!inputs.at(i).volumeFading)
            continue;
        InputItem &input = state.inputs[i];
        const VolumeFadeStep step =
            volumeFadeAt(input.volumeFadeStart, input.volumeFadeMs, input.volumeFadeFrom, input.volumeFadeTo, nowMs);
        // The volume is written on the last step too, before the fade is marked as over, so the
        // end value is stored; later ticks then skip this input.
        input.volume = step.volume;
        input.volumeFading = !step.finished;
        // Only ever raised here, so a change reported earlier in the tick is not lost.
        changed = true;
    }
    SwitcherState &s = state;
    // The master has its own fade fields but uses the same step function, and it moves even when
    // no input is fading.
    if (s.masterFading) {
        const VolumeFadeStep step = volumeFadeAt(s.masterFadeStart, s.masterFadeMs, s.masterFadeFrom, s.masterFadeTo, nowMs);
        s.masterVolume = step.volume;
        s.masterFading = !step.finished;
        changed = true;
    }
}

} // namespace kelm
