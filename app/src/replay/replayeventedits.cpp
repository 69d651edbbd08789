/*
 * Changes single replay events and answers with success or a message. Some functions receive the
 * event from their caller and only write to it; those ending in ById parse the id, find the event
 * and commit the change themselves. An angle n is bit n-1 of the event's cameras and entry n-1 of
 * its angleTexts. Input is checked before anything is written, so a failed call leaves the event
 * as it was.
 */
#include "replay/replayeventedits.h"

#include "core/engine.h"
#include "replay/replayeventlist.h"
#include "replay/replayevents.h"
#include "replay/replaymodule.h"
#include "replay/replaystate.h"

#include <QRegularExpression>
#include <QtNumeric>
#include <algorithm>

namespace kelm::replay {

namespace {

FunctionResult editsNoOutPoint()
{
    return functionFailed(QStringLiteral("The selected event has no Out point yet."));
}

bool hasOutPoint(const ReplayEvent &event)
{
    // An Out before the In stands for an event that is still open; equal points make a closed
    // event of zero length.
    return event.outMs >= event.inMs;
}

// An angle 1 to 8 after trimming.
bool editsAngle(const QString &text, int *angle)
{
    qint64 n = 0;
    if (!replayWholeNumber(text, 1, replayCameraCount, &n))
        return false;
    *angle = int(n);
    return true;
}

} // namespace

FunctionResult moveReplayEventPoint(const ReplayState &replay, ReplayEvent &event, const FunctionCall &call, bool in)
{
    bool ok = false;
    const qint64 frames = call.value.trimmed().toLongLong(&ok);
    if (!ok)
        return functionFailed(QStringLiteral("Value must be a whole number of frames (+ or -)."));
    // The frames are multiplied before rounding, so the rounding error does not grow with their
    // number.
    const qint64 delta = roundReplayMs(double(frames) * replayFrameDurationMs(replay));
    if (in) {
        // On a closed event the In point stops at the Out point: In 1000, Out 1500 and a delta of
        // 600 give 1500, not 1600.
        qint64 moved = event.inMs + delta;
        if (hasOutPoint(event) && moved > event.outMs)
            moved = event.outMs;
        event.inMs = moved;
        return functionSucceeded();
    }
    if (!hasOutPoint(event))
        return editsNoOutPoint();
    // Out stops at In, so trimming cannot turn a closed event into an open one.
    event.outMs = std::max(event.outMs + delta, event.inMs);
    return functionSucceeded();
}

FunctionResult updateReplayEventPoint(const ReplayState &replay, int channel, ReplayEvent &event, bool in)
{
    const qint64 position = replay.channelPositionMs(channel);
    if (position <= 0)
        return functionFailed(QStringLiteral("The channel has no position yet."));
    // In takes the position as it is, while Out is raised to In when the channel stands before it.
    if (in)
        event.inMs = position;
    else
        event.outMs = std::max(position, event.inMs);
    return functionSucceeded();
}

FunctionResult updateReplayEventSpeed(const ReplayState &replay, int channel, ReplayEvent &event,
                                      const FunctionCall &call, ReplaySpeedSource source)
{
    switch (source) {
    case ReplaySpeedSource::Channel:
        event.speed = replay.channels[size_t(std::clamp(channel, 0, replayChannelCount - 1))].speed;
        break;
    case ReplaySpeedSource::Default:
        // A negative speed means the event has none of its own; buildClipList then uses the speed
        // carried over from the events before it or from the channel.
        event.speed = -1.0;
        break;
    case ReplaySpeedSource::Value: {
        bool ok = false;
        const double speed = call.value.trimmed().toDouble(&ok);
        if (!ok || !qIsFinite(speed) || speed < 0.0 || speed > 1.0)
            return functionFailed(QStringLiteral("Value must be a speed 0-1."));
        event.speed = speed;
        break;
    }
    }
    return functionSucceeded();
}

FunctionResult jumpToSelectedReplayPoint(const ReplayFunctionContext &context, ReplayState &replay, int channel, bool in)
{
    const ReplayEventList &list = channelEventList(replay, channel);
    const int index = selectedEventIndex(list);
    if (index < 0)
        return functionFailed(QStringLiteral("No event is selected."));
    const ReplayEvent &event = list.events.at(index);
    if (!in && !hasOutPoint(event))
        return editsNoOutPoint();
    ReplayChannel &target = replay.channels[size_t(std::clamp(channel, 0, replayChannelCount - 1))];
    // The channel is paused on the point and live is switched off, after the checks, so a failed
    // jump leaves the channel playing as before.
    target.positionMs = in ? event.inMs : event.outMs;
    target.playing = false;
    replay.live = false;
    context.engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult setReplayEventText(ReplayEvent &event, const FunctionCall &call, bool append)
{
    event.text = append ? event.text + call.value : call.value;
    return functionSucceeded();
}

FunctionResult setReplayEventAngleText(ReplayEvent &event, const FunctionCall &call, bool append)
{
    // Only the first comma separates: "3,Goal, left" sets the text "Goal, left" for angle 3. The
    // text is not trimmed.
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    int angle = 0;
    if (comma < 0 || !editsAngle(call.value.left(comma), &angle))
        return functionFailed(QStringLiteral("Value must be \"<angle 1-%1>,<text>\".").arg(replayCameraCount));
    const QString text = call.value.mid(comma + 1);
    QString &entry = event.angleTexts[size_t(angle - 1)];
    entry = append ? entry + text : text;
    return functionSucceeded();
}

FunctionResult setReplayEventCamera(ReplayEvent &event, const FunctionCall &call, int mode)
{
    int angle = 0;
    if (!editsAngle(call.value, &angle))
        return functionFailed(QStringLiteral("Value must be a camera angle 1-%1.").arg(replayCameraCount));
    // Angle 3 gives 1 << 2 = 4, so adding it to cameras 1 (angle 1) makes 5.
    const quint32 bit = 1u << (angle - 1);
    if (mode == 1)
        event.cameras |= bit;
    else if (mode == 0)
        event.cameras &= ~bit;
    else
        event.cameras = bit;
    return functionSucceeded();
}

FunctionResult toggleReplayEventCamera(ReplayEvent &event, int camera)
{
    if (camera > replayCameraCount)
        return functionFailed(
            QStringLiteral("Camera %1 does not exist (cameras 1-%2).").arg(camera).arg(replayCameraCount));
    // Toggling twice restores the old value: cameras 5 (angles 1 and 3) becomes 1 when camera 3 is
    // toggled, then 5 again.
    event.cameras ^= 1u << (camera - 1);
    return functionSucceeded();
}

FunctionResult setReplayEventAngleTextById(const ReplayFunctionContext &context, const FunctionCall &call)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return functionFailed(QStringLiteral("There is no Instant Replay input."));
    QStringList parts = call.value.split(QLatin1Char(','));
    qint64 id = 0;
    int angle = 0;
    if (parts.size() < 3 || !replayWholeNumber(parts.at(0), 0, std::numeric_limits<int>::max(), &id)
        || !editsAngle(parts.at(1), &angle))
        return functionFailed(QStringLiteral("Value must be \"<id>,<angle 1-%1>,<text>\".").arg(replayCameraCount));
    ReplayEvent *event = findEventById(replay, int(id));
    if (!event)
        return functionFailed(QStringLiteral("Event not found: %1").arg(parts.at(0)));
    // The split cut the text at its commas too, so the parts from the third on are joined again.
    event->angleTexts[size_t(angle - 1)] = parts.mid(2).join(QLatin1Char(','));
    context.module.commitReplayEvents();
    return functionSucceeded();
}

FunctionResult setReplayEventCamerasById(const ReplayFunctionContext &context, const FunctionCall &call)
{
    ReplayState &replay = context.engine.mutableState().replay;
    if (!replay.hasInput)
        return functionFailed(QStringLiteral("There is no Instant Replay input."));
    // A run of separators counts as one, so "0003, 1 3" gives three parts.
    static const QRegularExpression separators(QStringLiteral("[,;|\\s]+"));
    const QStringList parts = call.value.split(separators, Qt::SkipEmptyParts);
    qint64 id = 0;
    if (parts.size() < 2 || !replayWholeNumber(parts.at(0), 0, std::numeric_limits<int>::max(), &id))
        return functionFailed(QStringLiteral("Value must be \"<id>,<angles>\" (e.g. 0003,1,3)."));
    QStringList angles = parts.mid(1);
    // Angles may be written together: "135" is a single part above the highest angle and becomes
    // 1, 3 and 5. "08" has the value 8 and stays one part. "19" is split and then refused for its
    // 9.
    if (angles.size() == 1 && angles.at(0).size() > 1 && angles.at(0).toLongLong() > replayCameraCount) {
        const QString digits = angles.takeFirst();
        for (const QChar digit : digits)
            angles << QString(digit);
    }
    // The mask is complete before the event is looked up, so one bad angle changes nothing. It
    // replaces the event's old angles: "1,3" gives 1 | 4 = 5, and a repeated angle has no further
    // effect.
    quint32 mask = 0;
    for (const QString &part : std::as_const(angles)) {
        int angle = 0;
        if (!editsAngle(part, &angle))
            return functionFailed(QStringLiteral("Camera angles must be 1-%1.").arg(replayCameraCount));
        mask |= 1u << (angle - 1);
    }
    ReplayEvent *event = findEventById(replay, int(id));
    if (!event)
        return functionFailed(QStringLiteral("Event not found: %1").arg(parts.at(0)));
    event->cameras = mask;
    context.module.commitReplayEvents();
    return functionSucceeded();
}

} // namespace kelm::replay
