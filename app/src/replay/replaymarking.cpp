/*
 * Turns mark calls into events in the replay state's lists. A call checks for the replay input,
 * works out its time, changes a list and ends with commitReplayEvents, which a refused call does
 * not reach. An open Mark In is known by openEventId: Mark In sets it, Mark Out completes that
 * event, cancelling removes it, and both of these clear the id again.
 */
#include "replay/replaymarking.h"

#include "core/engine.h"
#include "replay/replayeventlist.h"
#include "replay/replayevents.h"
#include "replay/replaymodule.h"
#include "replay/replaystate.h"

#include <algorithm>

namespace kelm::replay {

namespace {

// Every mark needs the Instant Replay input first.
FunctionResult markingRefusal(const ReplayState &replay)
{
    return replay.hasInput ? functionSucceeded() : functionFailed(QStringLiteral("There is no Instant Replay input."));
}

FunctionResult markingNothingRecorded()
{
    return functionFailed(QStringLiteral("Nothing has been recorded yet."));
}

FunctionResult markingNoPendingEvent()
{
    return functionFailed(QStringLiteral("There is no event started with Mark In."));
}

// The list holding the pending mark-in and the event's index there; list -1 when none waits.
std::pair<int, int> pendingEvent(const ReplayState &replay)
{
    if (replay.openEventId < 0)
        return {-1, -1};
    for (int l = 0; l < replayEventListCount; ++l) {
        const QList<ReplayEvent> &events = replay.lists[size_t(l)].events;
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (events.at(i).id == replay.openEventId)
                return {l, int(i)};
        }
    }
    return {-1, -1};
}

// A long pre-roll could reach back before the session, so the in time is held at its start. With
// the start at 100000, a mark at 102000 and 5 seconds of pre-roll, 97000 becomes 100000.
qint64 notBeforeSessionStart(const ReplayFunctionContext &context, qint64 ms)
{
    return std::max(ms, context.module.replaySessionStartMs());
}

int currentListNumber(const ReplayState &replay)
{
    return boundedListIndex(replay.channels[size_t(currentReplayChannel(replay))].listIndex);
}

} // namespace

// Mode 0 reads the channel even while the replay is live, and mode 1 reads the clock even when it
// is not. A channel without a position above 0 falls back to the newest replay time.
qint64 markTimeMs(const ReplayFunctionContext &context, const ReplayState &replay, int mode)
{
    if (mode == 1 || (mode < 0 && replay.live))
        return context.module.replayClockMs();
    const qint64 position = replay.channelPositionMs(currentReplayChannel(replay));
    return position > 0 ? position : context.module.replayNowMs();
}

bool hasRecording(const ReplayFunctionContext &context, const ReplayState &replay)
{
    return replay.recording || context.module.replayNowMs() >= 1;
}

// Uses up an id on each call, so callers test for a full list first. The camera is held in range
// before the shift sets its bit: camera 3 gives 1 << 2, which is 4.
ReplayEvent makeEvent(ReplayState &replay, qint64 inMs, qint64 outMs)
{
    ReplayEvent event;
    event.id = replay.nextEventId++;
    event.inMs = inMs;
    event.outMs = outMs;
    event.speed = -1.0;
    const int camera = std::clamp(replay.channels[size_t(replayChannelA)].camera, 1, replayCameraCount);
    event.cameras = 1u << (camera - 1);
    return event;
}

// An event still open in this list gets its in time moved instead of a second one being opened.
// Otherwise a new event is inserted with an out time of -1 and becomes both the open event and the
// selection.
FunctionResult markReplayIn(const ReplayFunctionContext &context, int mode)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (const FunctionResult refused = markingRefusal(replay); !refused.ok)
        return refused;
    if (!hasRecording(context, replay))
        return markingNothingRecorded();
    const qint64 in = notBeforeSessionStart(context, markTimeMs(context, replay, mode) - replay.options.preRollSec * 1000LL);
    const int listNumber = currentListNumber(replay);
    ReplayEventList &list = replay.lists[size_t(listNumber)];
    const auto pending = std::find_if(list.events.begin(), list.events.end(),
                                      [&](const ReplayEvent &e) { return replay.openEventId >= 0 && e.id == replay.openEventId; });
    if (pending != list.events.end()) {
        pending->inMs = in;
        if (replay.options.autoSort)
            sortEventsByIn(list);
    } else {
        if (const QString full = eventListFullError(list, 1); !full.isEmpty())
            return functionFailed(full);
        const ReplayEvent event = makeEvent(replay, in, -1);
        insertEvent(replay, listNumber, event);
        replay.openEventId = event.id;
        list.selectedIds = {event.id};
    }
    context.module.commitReplayEvents();
    return functionSucceeded();
}

// Leaves live and stops the channel at the newest time first, so that mode 0 in markReplayIn takes
// that position as the mark.
FunctionResult markReplayInRecordedNow(const ReplayFunctionContext &context)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (const FunctionResult refused = markingRefusal(replay); !refused.ok)
        return refused;
    replay.live = false;
    ReplayChannel &channel = replay.channels[size_t(currentReplayChannel(replay))];
    channel.positionMs = context.module.replayNowMs();
    channel.playing = false;
    const FunctionResult result = markReplayIn(context, 0);
    if (!result.ok)
        context.engine.markChanged(true); // the channel still moved to the newest time
    return result;
}

// The open event is looked up in all lists, so it can be completed after the channel has moved to
// another one.
FunctionResult markReplayOut(const ReplayFunctionContext &context)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (const FunctionResult refused = markingRefusal(replay); !refused.ok)
        return refused;
    const auto [listNumber, index] = pendingEvent(replay);
    if (listNumber < 0)
        return markingNoPendingEvent();
    qint64 t = 0;
    if (replay.live) {
        t = context.module.replayClockMs();
    } else {
        t = replay.channelPositionMs(currentReplayChannel(replay));
        if (t <= 0)
            t = context.module.replayNowMs();
    }
    ReplayEventList &list = replay.lists[size_t(listNumber)];
    ReplayEvent &event = list.events[index];
    qint64 out = t + replay.options.postRollSec * 1000LL;
    // An out time before the in time swaps the two. With in at 50000, a position of 42000 and 2
    // seconds of post-roll, out is 44000, so the event runs from 44000 to 50000.
    if (out < event.inMs)
        std::swap(out, event.inMs);
    event.outMs = out;
    replay.openEventId = -1;
    // The writes through the event reference are done by now; the sort may put another event in
    // its place.
    if (replay.options.autoSort)
        sortEventsByIn(list);
    context.module.commitReplayEvents();
    return functionSucceeded();
}

FunctionResult cancelReplayMark(const ReplayFunctionContext &context)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (const FunctionResult refused = markingRefusal(replay); !refused.ok)
        return refused;
    const auto [listNumber, index] = pendingEvent(replay);
    if (listNumber < 0)
        return markingNoPendingEvent();
    ReplayEventList &list = replay.lists[size_t(listNumber)];
    // The id is still needed here, so openEventId is cleared after the selection and the list have
    // dropped the event.
    list.selectedIds.removeAll(replay.openEventId);
    list.events.removeAt(index);
    replay.openEventId = -1;
    context.module.commitReplayEvents();
    return functionSucceeded();
}

// The span goes back from the mark, or forward from the clock whatever the mode. With 10 seconds,
// a mark at 100000, 2 seconds of pre-roll and 1 of post-roll it runs from 88000 to 101000, or from
// 98000 to 111000 with future. openEventId stays untouched, so an open Mark In keeps waiting.
FunctionResult markReplayInOut(const ReplayFunctionContext &context, const FunctionCall &call, int mode, bool future)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (const FunctionResult refused = markingRefusal(replay); !refused.ok)
        return refused;
    qint64 seconds = 0;
    if (!replayWholeNumber(call.value, 1, 3600, &seconds))
        return functionFailed(QStringLiteral("Value must be a number of seconds (1-3600)."));
    if (!hasRecording(context, replay))
        return markingNothingRecorded();
    const qint64 t = future ? context.module.replayClockMs() : markTimeMs(context, replay, mode);
    const qint64 preRoll = replay.options.preRollSec * 1000LL;
    const qint64 postRoll = replay.options.postRollSec * 1000LL;
    const qint64 in = notBeforeSessionStart(context, future ? t - preRoll : t - seconds * 1000 - preRoll);
    const qint64 out = future ? t + seconds * 1000 + postRoll : t + postRoll;
    const int listNumber = currentListNumber(replay);
    if (const QString full = eventListFullError(replay.lists[size_t(listNumber)], 1); !full.isEmpty())
        return functionFailed(full);
    const ReplayEvent event = makeEvent(replay, in, out);
    insertEvent(replay, listNumber, event);
    replay.lists[size_t(listNumber)].selectedIds = {event.id};
    context.module.commitReplayEvents();
    return functionSucceeded();
}

} // namespace kelm::replay
