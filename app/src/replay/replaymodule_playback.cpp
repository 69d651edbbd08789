// The replay channels on every engine tick: free play along the recording, clip lists with
// their automatic transitions, the live end, and the replay inputs' play state. Also the
// recording state the recorder reports.
#include "replay/replaymodule.h"

#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/valueparsing.h"
#include "replay/replaystate.h"

#include <algorithm>
#include <cmath>

namespace kelm::replay {

namespace {

// Halves away from zero.
qint64 playbackRound(double value)
{
    return qint64(std::llround(value));
}

// The duration of a transition at a play speed: slower play stretches it when matchSpeed is on.
int playbackTransitionMs(const ReplaySessionConfig &session, int durationMs, double speed)
{
    // Only speeds between 0 and 1 stretch: 500 ms at 0.5 becomes 1000 ms. Full or faster speed
    // keeps the set length, and the test above zero also keeps the division valid.
    if (session.matchSpeed && speed > 0.0 && speed < 1.0)
        return int(playbackRound(durationMs / speed));
    return durationMs;
}

// Puts the channel at the in point of one clip, playing forwards at the clip's own speed once
// fastMultiple is cleared. It leaves playing and the transition fields to the caller. An index
// outside the list changes nothing, so an empty list needs no test before the call.
void playbackLoadClip(ReplayChannel &channel, int index)
{
    if (index < 0 || index >= channel.clips.size())
        return;
    const ReplayClip &clip = channel.clips.at(index);
    channel.clipIndex = index;
    channel.camera = clip.camera;
    channel.positionMs = clip.inMs;
    channel.backward = false;
    channel.fastMultiple = 0.0;
}

// A clipIndex of -1 means free play along the recording. The upper bound is tested too, so callers
// may index clips directly after a true result.
bool playbackHasClip(const ReplayChannel &channel)
{
    return channel.clipIndex >= 0 && channel.clipIndex < channel.clips.size();
}

} // namespace

// Advances the channels by the engine time since the last tick, then copies the outcome to the two
// replay inputs. Each channel goes through the same steps: the outgoing side of a running
// transition, the play position, then the limits of its clip or of the recording.
void ReplayModule::tickReplay(qint64 tickMs, bool &changed)
{
    // The first tick, and a tick whose time has not moved on, count as 0 ms, so positions cannot
    // jump or run backwards because of the clock.
    const qint64 elapsed = m_previousTickMs < 0 || tickMs - m_previousTickMs < 1 ? 0 : tickMs - m_previousTickMs;
    // Kept up to date even without a replay input. Otherwise the first tick after adding one would
    // count all the time since the last replay as elapsed.
    m_previousTickMs = tickMs;
    if (!engine().state().replay.hasInput)
        return;
    ReplayState &state = replay();
    const qint64 start = replaySessionStartMs();
    const qint64 now = replayNowMs();
    const int current = currentReplayChannel(state);
    bool stateChanged = false;
    bool moved = false;
    bool transitionRan = false;
    // In AB mode only channel A is driven here; the B input is given A's state after the loop.
    const int lastChannel = state.channelMode == QLatin1String("AB") ? replayChannelA : replayChannelB;
    for (int c = replayChannelA; c <= lastChannel; ++c) {
        ReplayChannel &channel = state.channels[size_t(c)];
        const qint64 before = channel.positionMs;
        if (channel.transitioning) {
            // A duration of zero or less counts as finished, which also avoids dividing by it. At
            // 250 ms into a 1000 ms transition the progress is 0.25.
            const double progress = channel.transitionDurationMs <= 0
                ? 1.0
                : double(tickMs - channel.transitionStartMs) / channel.transitionDurationMs;
            // clipIndex already names the incoming clip during a transition, so the outgoing one
            // is the clip before it. Its picture keeps moving at its own speed while it fades: 20
            // ms at speed 0.5 adds 10 ms.
            const double outgoingSpeed = channel.clipIndex >= 1 && channel.clipIndex <= channel.clips.size()
                ? channel.clips.at(channel.clipIndex - 1).speed
                : channel.speed;
            channel.fromPositionMs += playbackRound(double(elapsed) * outgoingSpeed);
            channel.transitionProgress = std::clamp(progress, 0.0, 1.0);
            // The tick that ends the transition still counts as movement, so its final progress of
            // 1.0 is reported as well.
            if (progress >= 1.0)
                channel.transitioning = false;
            transitionRan = true;
        }
        if (channel.playing) {
            // A position of zero or less means that none has been set, so play starts at the
            // newest recorded time.
            if (channel.positionMs <= 0 && now > 0)
                channel.positionMs = now;
            // A fast multiple overrides both speeds; without one, the clip's speed comes before
            // the channel's.
            const double baseSpeed = playbackHasClip(channel) ? channel.clips.at(channel.clipIndex).speed : channel.speed;
            const double speed = channel.fastMultiple > 0.0 ? channel.fastMultiple : baseSpeed;
            const qint64 step = playbackRound(double(elapsed) * speed);
            channel.positionMs += channel.backward ? -step : step;
            if (playbackHasClip(channel)) {
                // This is a copy because finishReplayClips can clear the list further down.
                const ReplayClip clip = channel.clips.at(channel.clipIndex);
                const ReplayTransition &eventTransition = state.session.eventTransition;
                // The length is worked out at the speed now in use, so a fast multiple affects it
                // too. An effect of Cut, or a length below 1 ms, means the clips simply follow
                // each other at the out point.
                const int transitionMs = playbackTransitionMs(state.session, eventTransition.durationMs, speed);
                const bool wanted = transitionMs >= 1 && eventTransition.effect != QLatin1String("Cut");
                const bool hasNext = channel.clipIndex + 1 < channel.clips.size();
                const int nextIndex = hasNext ? channel.clipIndex + 1 : 0;
                // Backward play stops at the in point of its own clip; it does not go on into the
                // clip before.
                if (channel.backward) {
                    if (channel.positionMs <= clip.inMs) {
                        channel.positionMs = clip.inMs;
                        channel.playing = false;
                        stateChanged = true;
                    }
                } else if (wanted && (hasNext || state.loop) && !channel.transitioning
                           && playbackRound(transitionMs * speed) >= clip.outMs - channel.positionMs) {
                    // The transition starts early enough to end at the out point. Its length times
                    // the speed is the recording it uses up: 500 ms at speed 2 needs 1000 ms left
                    // in the clip. The camera and position must be noted as the outgoing side
                    // before playbackLoadClip overwrites them with the next clip's.
                    channel.fromCamera = channel.camera;
                    channel.transitionStartMs = tickMs;
                    channel.transitioning = true;
                    channel.fromPositionMs = channel.positionMs;
                    channel.transitionDurationMs = transitionMs;
                    channel.transitionEffect = eventTransition.effect;
                    channel.transitionProgress = 0.0;
                    playbackLoadClip(channel, nextIndex);
                    stateChanged = true;
                } else if (channel.positionMs >= clip.outMs) {
                    // The out point was reached without starting a transition. After the last
                    // clip, finishReplayClips decides between looping and ending the list.
                    if (hasNext)
                        playbackLoadClip(channel, nextIndex);
                    else
                        finishReplayClips(c);
                    stateChanged = true;
                }
            } else if (now > 0) {
                // Free play is held between the session start and the newest time. At the newest
                // time it falls back to normal speed and, while recording, keeps playing along
                // with the growing end; without a recording it stops there.
                if (channel.positionMs >= now) {
                    channel.positionMs = now;
                    channel.fastMultiple = 0.0;
                    if (!state.recording) {
                        channel.playing = false;
                        stateChanged = true;
                    }
                } else if (channel.positionMs <= start) {
                    channel.positionMs = start;
                    channel.playing = false;
                    channel.fastMultiple = 0.0;
                    stateChanged = true;
                }
            }
        } else if (state.live && !playbackHasClip(channel) && now > 0 && c == current) {
            // In live mode the current channel follows the newest time even when it is not
            // playing, unless it has a clip loaded.
            channel.positionMs = now;
        }
        if (transitionRan || channel.positionMs != before)
            moved = true;
    }

    const ReplayChannel &a = state.channels[size_t(replayChannelA)];
    const ReplayChannel &shownOnB = state.channelMode == QLatin1String("AB") ? a : state.channels[size_t(replayChannelB)];
    writeReplayInputStatus(state.inputAKey, a, start, now, stateChanged, moved);
    writeReplayInputStatus(state.inputBKey, shownOnB, start, now, stateChanged, moved);
    // A changed play state is announced through markChanged, while mere movement only sets the
    // caller's flag.
    if (stateChanged)
        engine().markChanged(true);
    else if (moved)
        changed = true;
}

// Turns the channel's wall-clock position into an offset from the session start. With a start of
// 1000, a newest time of 61000 and a position of 31000, the input shows 30000 of 60000 ms. The
// input is first looked up for reading, and write access is taken only when something differs.
void ReplayModule::writeReplayInputStatus(const QUuid &key, const ReplayChannel &channel, qint64 startMs,
                                          qint64 nowMs, bool &stateChanged, bool &moved)
{
    const InputItem *shown = engine().findInput(key);
    if (!shown)
        return;
    // Kept at zero or more, because the clamp below needs an upper bound that is not under its
    // lower one.
    const qint64 duration = std::max<qint64>(nowMs - startMs, 0);
    const qint64 position = std::clamp<qint64>(channel.positionMs - startMs, 0, duration);
    // Without a session start the times stay untouched, so a new input keeps the duration it was
    // made with.
    const bool timesChange = startMs > 0 && (shown->duration != duration || shown->position != position);
    if (shown->playing == channel.playing && !timesChange)
        return;
    InputItem *input = engine().findInputForWrite(key);
    if (input->playing != channel.playing) {
        input->playing = channel.playing;
        stateChanged = true;
    }
    if (timesChange) {
        input->duration = duration;
        input->position = position;
        moved = true;
    }
}

// Starts a clip list on a channel, replacing the one it had, and puts the channel's input on the
// output when toOutput is set. An empty list fails before anything changes.
FunctionResult ReplayModule::playReplayClips(int channelIndex, const QList<ReplayClip> &clips, bool toOutput, int origin)
{
    if (clips.isEmpty())
        return functionFailed(QStringLiteral("There are no events to play."));
    ReplayState &state = replay();
    ReplayChannel &channel = state.channels[size_t(std::clamp(channelIndex, 0, 1))];
    channel.clips = clips;
    channel.toOutput = toOutput;
    channel.transitioning = false;
    playbackLoadClip(channel, 0);
    channel.playing = true;
    const QUuid input = replayChannelInputKey(state, channelIndex);
    const QUuid program = engine().state().output;
    if (toOutput && program != input) {
        // The current output has to be noted before the transition replaces it; finishReplayClips
        // goes back to it. If the replay input is on the output already, nothing is noted and no
        // transition runs.
        state.returnInputKey = program;
        runReplayTransition(input, state.session.inTransition, clips.constFirst().speed, origin);
    }
    engine().markChanged(true);
    return functionSucceeded();
}

// Moves a channel to another clip of its list without starting or stopping play.
void ReplayModule::loadReplayClip(int channel, int index)
{
    if (channel < 0 || channel >= replayChannelCount)
        return;
    playbackLoadClip(replay().channels[size_t(channel)], index);
}

// Ends a clip list, or starts it over when looping. A loop goes back to the first clip and returns
// early: the list stays, the output is not switched and no completion is announced.
void ReplayModule::finishReplayClips(int channelIndex)
{
    if (channelIndex < 0 || channelIndex >= replayChannelCount)
        return;
    ReplayState &state = replay();
    ReplayChannel &channel = state.channels[size_t(channelIndex)];
    if (state.loop && !channel.clips.isEmpty()) {
        playbackLoadClip(channel, 0);
        return;
    }
    // The speed and the output flag are read before the list is cleared, since the return
    // transition still needs them.
    const double lastSpeed = channel.clips.isEmpty() ? 1.0 : channel.clips.constLast().speed;
    const bool wentToOutput = channel.toOutput;
    channel.clips.clear();
    channel.clipIndex = -1;
    channel.toOutput = false;
    channel.transitioning = false;
    // With continuePlayback the channel runs on from where the last clip ended, now as free play.
    channel.playing = state.options.continuePlayback;
    const QUuid input = replayChannelInputKey(state, channelIndex);
    const QUuid back = state.returnInputKey;
    // The return happens only while this channel's input is still on the output, so a switch made
    // during playback is left alone. The input to return to must also still exist.
    if (wentToOutput && !input.isNull() && engine().state().output == input && !back.isNull() && back != input
        && engine().findInput(back))
        runReplayTransition(back, state.session.outTransition, lastSpeed, OriginApi);
    replay().returnInputKey = QUuid();
    Q_EMIT engine().moduleChanged({change::module, change::eventsCompleted, {}, channelIndex});
}

// Runs the transition as an ordinary function call named after its effect, with the speed-matched
// duration as text. If the target input is gone, nothing is called. Listeners are told of the call
// whether or not it succeeded.
void ReplayModule::runReplayTransition(const QUuid &input, const ReplayTransition &transition, double speed,
                                       int origin)
{
    if (input.isNull() || !engine().findInput(input))
        return;
    FunctionCall call;
    call.function = transition.effect;
    call.input = input.toString(QUuid::WithoutBraces);
    call.duration = QString::number(playbackTransitionMs(replay().session, transition.durationMs, speed));
    call.origin = origin;
    const FunctionResult result = engine().dispatchCall(call);
    emit engine().functionExecuted(call, result);
}

// Acts on the change between stopped and recording, so state.recording is updated only after both
// comparisons. A repeated report of the same state just refreshes the message.
void ReplayModule::setReplayRecording(bool recording, qint64 startMs, const QString &message)
{
    ReplayState &state = replay();
    if (!state.hasInput)
        return;
    if (recording && !state.recording) {
        const qint64 start = startMs < 1 ? replayClockMs() : startMs;
        state.recordingStartMs = start;
        // An earlier session start is kept, so a second recording extends the session instead of
        // starting a new one.
        if (state.sessionStartMs < 1)
            state.sessionStartMs = start;
        state.live = true;
    } else if (!recording && state.recording) {
        // The recorded end is only ever raised here, even if the clock reads less than an end
        // already reported.
        state.recordedEndMs = std::max(state.recordedEndMs, replayClockMs());
    }
    state.recording = recording;
    state.statusMessage = message;
    if (!message.isEmpty())
        Q_EMIT engine().moduleChanged({change::module, change::message, {}, message});
    engine().markChanged(true);
    Q_EMIT engine().moduleChanged({change::module, change::changed});
}

void ReplayModule::setReplayRecordedSpan(qint64 firstMs, qint64 lastMs)
{
    ReplayState &state = replay();
    if (!state.hasInput)
        return;
    state.sessionStartMs = firstMs > 0 ? firstMs : 0;
    // During a recording the end may only grow; once stopped, the reported value is taken as it
    // is, even if it is smaller.
    if (state.recording)
        state.recordedEndMs = std::max(state.recordedEndMs, lastMs);
    else
        state.recordedEndMs = lastMs > 0 ? lastMs : 0;
    engine().markChanged(true);
}

void ReplayModule::wrapReplayInputSeeks(FunctionRegistry &registry)
{
    for (const QString &name : {QStringLiteral("Restart"), QStringLiteral("SetPosition")}) {
        registry.wrap(name, [this](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
            // The lookup error is dropped on purpose: an input that cannot be resolved goes to the
            // inner handler, which gives its own answer.
            QString error;
            const QUuid key = engine().resolveInputOrPreview(call.input, &error);
            const InputItem *input = key.isNull() ? nullptr : engine().findInput(key);
            if (!input || (input->type != InputKind::Replay && input->type != InputKind::ReplayPreview))
                return inner(call);
            return seekReplayInput(call, *input);
        });
    }
}

FunctionResult ReplayModule::seekReplayInput(const FunctionCall &call, const InputItem &input)
{
    if (!engine().state().replay.hasInput)
        return functionFailed(QStringLiteral("There is no Instant Replay input."));
    // Restart leaves the offset at 0 and so lands on the session start. The upper limit for
    // SetPosition keeps the number within the range of qint64.
    double offset = 0.0;
    if (call.function.compare(QLatin1String("SetPosition"), Qt::CaseInsensitive) == 0
        && (!parseNumber(call.value, &offset) || offset < 0.0 || offset >= 9.0e18))
        return functionFailed(QStringLiteral("Value must be a position in milliseconds."));
    // The newest time runs on with the clock while the first recording is still being made.
    const qint64 newestMs = replayNowMs();
    if (newestMs <= 0)
        return functionFailed(QStringLiteral("Nothing has been recorded yet."));
    const qint64 start = replaySessionStartMs();
    // Never earlier than the start, so the span below cannot be negative. With a start of 1000 and
    // a newest time of 61000, an offset of 90000 is cut to 60000 and lands on 61000.
    const qint64 newest = std::max(start, newestMs);
    ReplayState &state = replay();
    state.channels[input.type == InputKind::ReplayPreview ? 1 : 0].positionMs =
        start + playbackRound(std::min(offset, double(newest - start)));
    // Live mode must end here, or the next tick would move an idle current channel back to the
    // newest time.
    state.live = false;
    engine().markChanged(true);
    return functionSucceeded();
}

} // namespace kelm::replay
