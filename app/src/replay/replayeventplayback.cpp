/*
 * Turns a play request into clips and steps through them. playReplayEvents collects copies of the
 * events, buildClipList makes one clip per event and camera, and the replay module receives the
 * list to play. stepReplayClip works on the clips the channel already holds, so it needs a current
 * clip.
 */
#include "replay/replayeventplayback.h"

#include "core/engine.h"
#include "replay/replayeventlist.h"
#include "replay/replayevents.h"
#include "replay/replaymodule.h"
#include "replay/replaystate.h"

#include <algorithm>

namespace kelm::replay {

namespace {

// The events the call names, in playing order; nothing collected is not an error here.
FunctionResult collectEvents(ReplayState &replay, int channel, const FunctionCall &call, ReplayPlayKind kind,
                             QList<ReplayEvent> *events)
{
    const ReplayEventList &list = channelEventList(replay, channel);
    switch (kind) {
    case ReplayPlayKind::Last: {
        const int last = lastEventIndex(list);
        if (last >= 0)
            *events << list.events.at(last);
        break;
    }
    case ReplayPlayKind::Selected:
        // Selected events play in list order, not in the order they were selected.
        for (const int index : selectedEventIndexes(list))
            *events << list.events.at(index);
        break;
    case ReplayPlayKind::All:
        *events = list.events;
        break;
    case ReplayPlayKind::Number: {
        qint64 number = 0;
        if (!replayWholeNumber(call.value, 0, 1000, &number))
            return functionFailed(QStringLiteral("Value must be an event number 0-1000 (0 = most recent)."));
        // Sorting a copy leaves the list's own order alone. With In points 10, 30, 20, number 0 is
        // the event at 30 and number 1 the one at 20. A number past the end collects nothing,
        // which playReplayEvents reports.
        QList<ReplayEvent> newestFirst = list.events;
        std::stable_sort(newestFirst.begin(), newestFirst.end(),
                         [](const ReplayEvent &a, const ReplayEvent &b) { return a.inMs > b.inMs; });
        if (number < newestFirst.size())
            *events << newestFirst.at(number);
        break;
    }
    case ReplayPlayKind::ById: {
        bool ok = false;
        const QList<int> ids = parseEventIdList(call.value, &ok);
        if (!ok)
            return functionFailed(QStringLiteral("Value must be event IDs (e.g. 0001,0003)."));
        // Events play in the order of the parsed ids, and unknown ids are skipped. The lookup is
        // given the whole replay state, not this channel's list.
        for (const int id : ids) {
            if (const ReplayEvent *event = findEventById(replay, id))
                *events << *event;
        }
        break;
    }
    }
    return functionSucceeded();
}

} // namespace

QList<ReplayClip> buildClipList(const ReplayState &replay, int channel, const QList<ReplayEvent> &events)
{
    const ReplayChannel &source = replay.channels[size_t(std::clamp(channel, 0, replayChannelCount - 1))];
    const int channelCamera = std::clamp(source.camera, 1, replayCameraCount);
    double speed = source.speed;
    QList<ReplayClip> clips;
    for (const ReplayEvent &event : events) {
        // An event without an Out point has no length to play. It is skipped before the speed is
        // read, so it does not affect later clips.
        if (event.outMs < event.inMs)
            continue;
        // An event's own speed also holds for the following events that have none: on a channel at
        // 1.0, event speeds -1, 0.5, -1 play at 1.0, 0.5, 0.5.
        if (event.speed >= 0.0)
            speed = event.speed;
        // Each camera gets its own clip with the same In, Out and speed.
        for (const int camera : eventCameras(event, channelCamera))
            clips << ReplayClip{event.id, camera, event.inMs, event.outMs, speed};
    }
    return clips;
}

FunctionResult playReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                const FunctionCall &call, ReplayPlayKind kind, bool toOutput)
{
    QList<ReplayEvent> events;
    const FunctionResult collected = collectEvents(replay, channel, call, kind, &events);
    if (!collected.ok)
        return collected;
    if (events.isEmpty())
        return functionFailed(QStringLiteral("There are no events to play."));
    return context.module.playReplayClips(channel, buildClipList(replay, channel, events), toOutput, call.origin);
}

FunctionResult stepReplayClip(const ReplayFunctionContext &context, ReplayState &replay, int channel, int step)
{
    ReplayChannel &target = replay.channels[size_t(std::clamp(channel, 0, replayChannelCount - 1))];
    if (target.clipIndex < 0 || target.clipIndex >= target.clips.size())
        return functionFailed(QStringLiteral("No events are playing."));
    // On the last of three clips the index is 2, so a step of 1 gives 3 and is refused. Both
    // refusals come before the channel is changed.
    const int next = target.clipIndex + step;
    if (next < 0)
        return functionFailed(QStringLiteral("This is the first event."));
    if (next >= target.clips.size())
        return functionFailed(QStringLiteral("This is the last event."));
    const ReplayTransition &transition = replay.session.eventTransition;
    // The outgoing camera and position must be saved before loadReplayClip moves the channel to
    // the next clip. A duration of 0 or the effect "Cut" starts no transition.
    if (transition.durationMs > 0 && transition.effect.compare(QLatin1String("Cut"), Qt::CaseInsensitive) != 0) {
        target.transitioning = true;
        target.fromCamera = target.camera;
        target.fromPositionMs = target.positionMs;
        target.transitionStartMs = context.engine.nowMs();
        target.transitionDurationMs = transition.durationMs;
        target.transitionEffect = transition.effect;
        target.transitionProgress = 0.0;
    }
    context.module.loadReplayClip(channel, next);
    // Stepping also starts a paused channel.
    target.playing = true;
    context.engine.markChanged(true);
    return functionSucceeded();
}

} // namespace kelm::replay
