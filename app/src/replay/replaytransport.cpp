/*
 * Carries out replay commands by writing the shared ReplayState and answering with a
 * FunctionResult. Argument and precondition tests come before the first write, so a rejected
 * command leaves the fields it would have set unchanged. Handlers that are passed a ReplayState
 * rely on the caller for the replay input and a resolved channel, while the others fetch the state
 * and have hasInput tested. State changes made here end in one of two notify helpers, and
 * recording and export go to the ReplayControl service.
 */
#include "replay/replaytransport.h"

#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/resolvedpath.h"
#include "core/settings.h"
#include "replay/replayeventlist.h"
#include "replay/replayformat.h"
#include "replay/replaymodule.h"
#include "replay/replaystate.h"
#include "replay/sessionconfig.h"

#include <QDir>
#include <QtNumeric>
#include <algorithm>
#include <cmath>

namespace kelm::replay {

namespace {

FunctionResult transportNoInput()
{
    return functionFailed(QStringLiteral("There is no Instant Replay input."));
}

FunctionResult transportNotify(const ReplayFunctionContext &context)
{
    context.engine.markChanged(true);
    return functionSucceeded();
}

// Quad mode, audio source and event list changes end here because they also emit moduleChanged;
// position, speed and camera changes use transportNotify.
FunctionResult transportReplayNotify(const ReplayFunctionContext &context)
{
    context.engine.markChanged(true);
    Q_EMIT context.engine.moduleChanged({change::module, change::changed});
    return functionSucceeded();
}

// A finite number within low..high, both ends included.
bool transportNumber(const QString &value, double low, double high, double *number)
{
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(v) || v < low || v > high)
        return false;
    *number = v;
    return true;
}

// Clamps instead of failing to keep the array index in range: -1 gives channel 0 and a number past
// the end gives the last channel. A caller that must refuse a channel has to test it first, as
// selectReplayCamera does.
ReplayChannel &transportChannel(ReplayState &replay, int channel)
{
    return replay.channels[size_t(std::clamp(channel, 0, replayChannelCount - 1))];
}

} // namespace

FunctionResult startReplayRecording(const ReplayFunctionContext &context)
{
    const ReplayState &replay = context.engine.state().replay;
    if (!replay.hasInput)
        return transportNoInput();
    // Tested before the cameras and MultiCorder, so a repeated start succeeds whatever those
    // checks would say.
    if (replay.recording)
        return functionSucceeded(QStringLiteral("Already recording."));
    // Only Input and Output sources count as something to record; a session with nothing but Clips
    // and None is refused.
    const bool anyCamera = std::any_of(replay.session.cameras.cbegin(), replay.session.cameras.cend(),
                                       [](const ReplayCameraSource &camera) {
                                           return camera.kind == ReplayCameraSource::Input
                                               || camera.kind == ReplayCameraSource::Output;
                                       });
    if (!anyCamera)
        return functionFailed(QStringLiteral("No replay cameras are configured."));
    if (context.engine.state().multiCorder)
        return functionFailed(QStringLiteral("Replay cannot record while MultiCorder is running."));
    ReplayControl *control = context.engine.services().find<ReplayControl>();
    if (!control)
        return functionFailed(QStringLiteral("Replay recording is not available."));
    QString error;
    if (!control->startRecording(&error))
        return functionFailed(error.isEmpty() ? QStringLiteral("Replay recording could not be started.") : error);
    return functionSucceeded();
}

FunctionResult stopReplayRecording(const ReplayFunctionContext &context)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return transportNoInput();
    if (!replay.recording)
        return functionSucceeded(QStringLiteral("Not recording."));
    // With the service present this function writes no state itself; the lines after this block
    // end the recording only when there is none.
    if (ReplayControl *control = context.engine.services().find<ReplayControl>()) {
        control->stopRecording();
        return functionSucceeded();
    }
    // max keeps the recorded end from moving back: with 5000 stored and a clock of 4800 it stays
    // 5000.
    replay.recordedEndMs = std::max(replay.recordedEndMs, context.module.replayClockMs());
    replay.recording = false;
    replay.statusMessage.clear();
    return transportReplayNotify(context);
}

FunctionResult startStopReplayRecording(const ReplayFunctionContext &context)
{
    return context.engine.state().replay.recording ? stopReplayRecording(context) : startReplayRecording(context);
}

FunctionResult setReplayLive(const ReplayFunctionContext &context, int mode)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return transportNoInput();
    replay.live = mode < 0 ? !replay.live : mode == 1;
    return transportNotify(context);
}

FunctionResult setReplayChannelMode(const ReplayFunctionContext &context, const QString &mode)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return transportNoInput();
    // Stored unchecked. The swap and the event list selection compare it with "AB"
    // case-sensitively, so callers must pass that exact spelling to link A and B.
    replay.channelMode = mode;
    return transportNotify(context);
}

FunctionResult copyReplayChannelTimecode(const ReplayFunctionContext &context, int target, int source, bool camera)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return transportNoInput();
    const qint64 position = replay.channelPositionMs(source);
    ReplayChannel &to = transportChannel(replay, target);
    to.positionMs = position;
    if (camera)
        to.camera = transportChannel(replay, source).camera;
    return transportNotify(context);
}

FunctionResult setReplayQuadMode(const ReplayFunctionContext &context, int mode)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return transportNoInput();
    replay.quadMode = mode < 0 ? !replay.quadMode : mode == 1;
    return transportReplayNotify(context);
}

FunctionResult showHideReplay(const ReplayFunctionContext &context)
{
    if (!context.engine.state().replay.hasInput)
        return transportNoInput();
    Q_EMIT context.engine.moduleChanged({change::module, change::showHide});
    return functionSucceeded();
}

FunctionResult setReplayAudioSource(const ReplayFunctionContext &context, const FunctionCall &call)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return transportNoInput();
    // The override takes the list's spelling, " follow " becoming "Follow", and the configured
    // session.audioSource stays as it is.
    const QString source = canonicalAudioSource(call.value);
    if (source.isEmpty())
        return functionFailed(QStringLiteral("Value must be Camera1-%1, Master or Follow.").arg(replayCameraCount));
    replay.audioSourceOverride = source;
    return transportReplayNotify(context);
}

FunctionResult selectReplayCamera(const ReplayFunctionContext &context, int camera, int channel)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return transportNoInput();
    if (camera > replayCameraCount)
        return functionFailed(
            QStringLiteral("Camera %1 does not exist (cameras 1-%2).").arg(camera).arg(replayCameraCount));
    // The current channel is resolved before the quad test, so it is held to the same rule: with
    // quad view off, 2 and 3 are refused.
    const int c = channel < 0 ? currentReplayChannel(replay) : channel;
    if (c >= 2 && !replay.quadMode)
        return functionFailed(QStringLiteral("Channels C and D exist only in Quad View."));
    transportChannel(replay, c).camera = camera;
    return transportNotify(context);
}

FunctionResult swapReplayChannels(const ReplayFunctionContext &context)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return transportNoInput();
    ReplayChannel &a = replay.channels[size_t(replayChannelA)];
    ReplayChannel &b = replay.channels[size_t(replayChannelB)];
    // In AB mode both channels must leave with A's position. With A at 8000 and B at 5000, copying
    // first makes both 8000, and the swap then exchanges the remaining fields.
    if (replay.channelMode == QLatin1String("AB"))
        b.positionMs = a.positionMs;
    std::swap(a, b);
    return transportNotify(context);
}

FunctionResult jumpReplayToNow(const ReplayFunctionContext &context, ReplayState &replay, int channel)
{
    ReplayChannel &target = transportChannel(replay, channel);
    replay.live = false;
    target.positionMs = context.module.replayNowMs();
    target.playing = false;
    target.fastMultiple = 0.0;
    return transportNotify(context);
}

FunctionResult fastReplayPlay(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                              const FunctionCall &call, bool backward)
{
    double multiple = 0.0;
    if (!transportNumber(call.value, 1.0, 30.0, &multiple))
        return functionFailed(QStringLiteral("Value must be a speed multiple 1-30."));
    ReplayChannel &target = transportChannel(replay, channel);
    target.backward = backward;
    target.playing = true;
    // speed is kept beside the multiple. Other handlers end fast play by writing 0 here, a value
    // the accepted range cannot produce.
    target.fastMultiple = multiple;
    return transportNotify(context);
}

FunctionResult setReplaySpeed(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                              const FunctionCall &call)
{
    double speed = 0.0;
    if (!transportNumber(call.value, 0.0, 1.0, &speed))
        return functionFailed(QStringLiteral("Value must be a speed 0-1."));
    ReplayChannel &target = transportChannel(replay, channel);
    target.speed = speed;
    // Without this an earlier fast multiple would stay set beside the new speed. playing is not
    // touched, so a paused channel stays paused.
    target.fastMultiple = 0.0;
    return transportNotify(context);
}

FunctionResult changeReplaySpeed(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                 const FunctionCall &call)
{
    double change = 0.0;
    if (!transportNumber(call.value, -1.0, 1.0, &change))
        return functionFailed(QStringLiteral("Value must be a speed change -1..1."));
    ReplayChannel &target = transportChannel(replay, channel);
    // A step past the end is clamped, not rejected: 0.75 plus 0.5 gives 1, and 0.25 minus 0.5
    // gives 0.
    target.speed = std::clamp(target.speed + change, 0.0, 1.0);
    return transportNotify(context);
}

// Moves the channel by frames x multiplier x step. A factor above 1 lets quick repeats accelerate
// up to limit; otherwise the multiplier is 1 and the stored acceleration is left alone.
FunctionResult jumpReplayFrames(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                const FunctionCall &call, double factor, double limit)
{
    bool ok = false;
    const qint64 frames = call.value.trimmed().toLongLong(&ok);
    if (!ok)
        return functionFailed(QStringLiteral("Value must be a whole number of frames (+ or -)."));
    double multiplier = 1.0;
    if (factor > 1.0) {
        const qint64 t = context.engine.nowMs();
        // A jump less than 250 ms after the last one multiplies the stored acceleration: factor 2
        // and limit 5 give 1, 2, 4, 5, 5 on quick repeats, and a longer pause returns to 1. A
        // negative lastJumpMs means no earlier jump. Both values belong to the whole replay state,
        // so jumps on different channels accelerate each other.
        if (replay.lastJumpMs >= 0 && t - replay.lastJumpMs < 250)
            multiplier = std::min(replay.jumpAcceleration * factor, limit);
        replay.jumpAcceleration = multiplier;
        replay.lastJumpMs = t;
    }
    ReplayChannel &target = transportChannel(replay, channel);
    const double rate = std::max(frameRateValue(replay.session.frameRate), 1.0);
    // In fast mode a frame counts as a full second; otherwise 50i, at 25 frames a second, gives 40
    // ms.
    const double step = target.jumpFramesFast ? 1000.0 : 1000.0 / rate;
    const qint64 now = context.module.replayNowMs();
    const qint64 base = target.positionMs > 0 ? target.positionMs : now;
    // Rounded once, after the multiplication: three frames at 59.94p are 50.05 ms and give 50,
    // where three steps rounded to 17 would give 51.
    qint64 position = base + qint64(std::llround(double(frames) * multiplier * step));
    // The inner min keeps the lower bound at or below now, as std::clamp requires, even if the
    // session start is later. Without a current time the position is not bounded.
    if (now > 0)
        position = std::clamp(position, std::min(context.module.replaySessionStartMs(), now), now);
    target.positionMs = position;
    replay.live = false;
    return transportNotify(context);
}

FunctionResult setReplayTimecode(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                 const FunctionCall &call)
{
    qint64 t = 0;
    // Zero is refused even if it parses, since jumpReplayFrames takes a stored 0 as no position.
    if (!parseEventTimestamp(call.value, &t) || t == 0)
        return functionFailed(QStringLiteral("Value must be a timecode yyyy-MM-ddTHH:mm:ss.fff."));
    const qint64 now = context.module.replayNowMs();
    ReplayChannel &target = transportChannel(replay, channel);
    // Without a current time the timecode is stored as given. Otherwise, with a start of 1000 and
    // now at 9000, 12000 becomes 9000 and 500 becomes 1000.
    if (now <= 0)
        target.positionMs = t;
    else
        target.positionMs = t > now ? now : std::max(t, context.module.replaySessionStartMs());
    replay.live = false;
    return transportNotify(context);
}

FunctionResult selectReplayEventList(const ReplayFunctionContext &context, ReplayState &replay, int channel, int list)
{
    transportChannel(replay, channel).listIndex = list;
    // 1 - channel finds the partner because A and B are 0 and 1. For C it would be -1, which
    // transportChannel clamps to A, so the channel test must stay.
    if (replay.channelMode == QLatin1String("AB") && (channel == replayChannelA || channel == replayChannelB))
        transportChannel(replay, 1 - channel).listIndex = list;
    return transportReplayNotify(context);
}

FunctionResult stopReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel)
{
    ReplayChannel &target = transportChannel(replay, channel);
    target.clips.clear();
    target.clipIndex = -1;
    target.toOutput = false;
    target.transitioning = false;
    target.playing = false;
    // This key belongs to the replay state, not the channel, so stopping one channel clears it for
    // all of them.
    replay.returnInputKey = QUuid();
    return transportNotify(context);
}

FunctionResult exportReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                  const FunctionCall &call, int kind)
{
    const ReplayEventList &list = channelEventList(replay, channel);
    QList<int> indexes;
    if (kind == 0) {
        if (const int last = lastEventIndex(list); last >= 0)
            indexes << last;
    } else if (kind == 1) {
        indexes = selectedEventIndexes(list);
    } else {
        for (qsizetype i = 0; i < list.events.size(); ++i)
            indexes << int(i);
    }
    QList<ReplayEvent> events;
    for (const int index : std::as_const(indexes)) {
        const ReplayEvent &event = list.events.at(index);
        // An event that ends before it starts is left out, while equal times pass. The export
        // fails only if no event remains.
        if (event.outMs >= event.inMs)
            events << event;
    }
    if (events.isEmpty())
        return functionFailed(QStringLiteral("There are no events to export."));
    ReplayControl *control = context.engine.services().find<ReplayControl>();
    if (!control)
        return functionFailed(QStringLiteral("Replay export is not available."));
    // Works on a copy, so the folder of this call does not stay in the stored options.
    ReplayExportOptions options = replay.exportOptions;
    options.folder = call.value.trimmed();
    options.folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A caller from the API writes only below the recording folder or the session folder.
    if (!options.folder.isEmpty() && context.engine.callChainFromApi(call)) {
        // absoluteFilePath keeps an absolute path and puts the session folder before a relative
        // one, so "clips" is tested as a subfolder of the session. Both sides go through the same
        // resolver before they are compared.
        const QString wanted = resolvedPathWithMissingTail(QDir(replay.session.folder).absoluteFilePath(options.folder));
        const QString recordings = context.engine.settings().effectiveRecordingFolder();
        if (!resolvedPathIsInside(wanted, resolvedPathWithMissingTail(recordings))
            && !resolvedPathIsInside(wanted, resolvedPathWithMissingTail(replay.session.folder)))
            return functionFailed(QStringLiteral("Replay export folders set through the API must be inside %1: %2")
                                      .arg(QDir::toNativeSeparators(recordings), QDir::toNativeSeparators(options.folder)));
    }
    QString error;
    if (!control->exportEvents(events, options, &error))
        return functionFailed(error.isEmpty() ? QStringLiteral("The events could not be exported.") : error);
    return functionSucceeded();
}

} // namespace kelm::replay
