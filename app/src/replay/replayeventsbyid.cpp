/*
 * Changes events that a text names by id, wherever they stand among the lists. Setting a property
 * finds the event first, then reads the value, and writes last. Pasting builds the result in a
 * copy of the whole state and swaps it in at the end, with the pasted events as the target list's
 * new selection.
 */
#include "replay/replayeventsbyid.h"

#include "replay/replayevents.h"
#include "replay/replayformat.h"
#include "replay/replaystate.h"

#include <limits>

namespace kelm::replay {

namespace {

// The list and row of the first event with the id, through the lists in order; false when none.
bool locateEvent(const ReplayState &replay, int id, int *list, int *row)
{
    for (int l = 0; l < replayEventListCount; ++l) {
        const QList<ReplayEvent> &events = replay.lists[size_t(l)].events;
        for (qsizetype r = 0; r < events.size(); ++r) {
            if (events.at(r).id == id) {
                *list = l;
                *row = int(r);
                return true;
            }
        }
    }
    return false;
}

} // namespace

FunctionResult setReplayEventPropertyById(ReplayState &replay, const QString &property, const QString &rest)
{
    // Only the first comma divides, so the value may hold commas itself: "12,a,b;c" sets the tags
    // "a,b" and "c" on event 12. An empty value clears the tags.
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    qint64 id = 0;
    if (comma < 0 || !replayWholeNumber(rest.left(comma), 0, std::numeric_limits<int>::max(), &id))
        return functionFailed(QStringLiteral("Value must be \"%1,<id>,<value>\".").arg(property));
    ReplayEvent *event = findEventById(replay, int(id));
    if (!event)
        return functionFailed(QStringLiteral("Event not found: %1").arg(rest.left(comma)));
    const QString value = rest.mid(comma + 1);

    if (property.compare(QLatin1String("EventTags"), Qt::CaseInsensitive) == 0) {
        QStringList tags;
        for (const QString &piece : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString tag = piece.trimmed();
            if (!tag.isEmpty())
                tags << tag;
        }
        event->tags = tags;
        return functionSucceeded();
    }
    qint64 t = 0;
    if (!parseEventTimestamp(value, &t) || t == 0)
        return functionFailed(QStringLiteral("Value must be a timecode yyyy-MM-ddTHH:mm:ss.fff."));
    // Whatever is neither EventTags nor EventIn is taken as EventOut, so the caller must pass no
    // other property. An Out before the In is raised to it: with In at 5000, an Out of 3000 is
    // stored as 5000.
    if (property.compare(QLatin1String("EventIn"), Qt::CaseInsensitive) == 0)
        event->inMs = t;
    else
        event->outMs = std::max(t, event->inMs);
    // A new In point can break the order. The sort moves events within their lists, so the event
    // pointer may then show a different one and must not be used after this.
    if (replay.options.autoSort) {
        for (ReplayEventList &list : replay.lists)
            sortEventsByIn(list);
    }
    return functionSucceeded();
}

FunctionResult pasteReplayEventsById(ReplayState &replay, const QString &rest)
{
    const FunctionResult badValue = functionFailed(QStringLiteral("Value must be \"PasteEvents,Copy|Move,<ids>\"."));
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    const QString mode = comma < 0 ? QString() : rest.left(comma).trimmed();
    const bool copy = mode.compare(QLatin1String("Copy"), Qt::CaseInsensitive) == 0;
    if (!copy && mode.compare(QLatin1String("Move"), Qt::CaseInsensitive) != 0)
        return badValue;
    bool ok = false;
    const QList<int> ids = parseEventIdList(rest.mid(comma + 1), &ok);
    if (!ok)
        return badValue;

    const int target = boundedListIndex(replay.channels[size_t(currentReplayChannel(replay))].listIndex);
    // Work on a copy: nothing changes unless something is pasted.
    ReplayState pasted = replay;
    QList<int> placed;
    for (const int id : ids) {
        int list = 0;
        int row = 0;
        // The search runs on the copy, not on replay, because earlier moves have already shifted
        // rows and lists there.
        if (!locateEvent(pasted, id, &list, &row))
            continue;
        ReplayEvent event = pasted.lists[size_t(list)].events.at(row);
        if (copy) {
            // Each copy takes a fresh id: with nextEventId at 20, Copy "7,7" makes events 20 and
            // 21. Move "7,7" moves once, since the second 7 is then found in the target list.
            event.id = pasted.nextEventId++;
        } else {
            if (list == target)
                continue;
            ReplayEventList &from = pasted.lists[size_t(list)];
            from.selectedIds.removeAll(event.id);
            from.events.removeAt(row);
        }
        insertEvent(pasted, target, event);
        placed << event.id;
    }
    if (placed.isEmpty())
        return functionFailed(QStringLiteral("No event with these IDs."));
    // Ids are stored rather than rows, so later inserts in the loop cannot make the selection
    // point at the wrong events.
    pasted.lists[size_t(target)].selectedIds = placed;
    replay = std::move(pasted);
    return functionSucceeded();
}

} // namespace kelm::replay
