/*
 * Selects, reorders, copies, moves, deletes and duplicates events in the replay event lists. Each
 * function finds the list its channel shows, makes its checks before changing anything, so a
 * failed call leaves the lists as they were, and then ends in one of two ways: listsNotify when
 * only the selection changed, listsCommit when events did. The selection is kept as event ids
 * rather than positions, so it stays right when events change places. Code that removes an event
 * has to take its id out of the selection too.
 */
#include "replay/replaylists.h"

#include "core/engine.h"
#include "replay/replayeventlist.h"
#include "replay/replayevents.h"
#include "replay/replaymodule.h"
#include "replay/replaystate.h"

#include <algorithm>

namespace kelm::replay {

namespace {

FunctionResult listsEmpty()
{
    return functionFailed(QStringLiteral("The event list is empty."));
}

FunctionResult listsNoneSelected()
{
    return functionFailed(QStringLiteral("No event is selected."));
}

// An empty result from lastOrSelectedIndexes means a missing selection when selected events were
// asked for, and an empty list when the last one was.
FunctionResult listsNothingTaken(bool selected)
{
    return selected ? listsNoneSelected() : listsEmpty();
}

// A change of the selection only: the session file keeps events, not selections.
FunctionResult listsNotify(const ReplayFunctionContext &context)
{
    context.engine.markChanged(true);
    Q_EMIT context.engine.moduleChanged({change::module, change::changed});
    return functionSucceeded();
}

FunctionResult listsCommit(const ReplayFunctionContext &context)
{
    context.module.commitReplayEvents();
    return functionSucceeded();
}

// The channel is clamped and the list index bounded because callers use the result directly as an
// index into replay.lists.
int channelListNumber(const ReplayState &replay, int channel)
{
    return boundedListIndex(replay.channels[size_t(std::clamp(channel, 0, replayChannelCount - 1))].listIndex);
}

} // namespace

FunctionResult selectReplayEvent(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                 ReplaySelect kind)
{
    ReplayEventList &list = channelEventList(replay, channel);
    if (list.events.isEmpty())
        return listsEmpty();
    const int final = int(list.events.size() - 1);
    const int s = selectedEventIndex(list);
    // Handled before the switch because it yields many ids, while the other kinds come down to a
    // single target position.
    if (kind == ReplaySelect::All) {
        list.selectedIds.clear();
        for (const ReplayEvent &event : std::as_const(list.events))
            list.selectedIds << event.id;
        return listsNotify(context);
    }
    int target = 0;
    switch (kind) {
    case ReplaySelect::First: target = 0; break;
    case ReplaySelect::Last: target = final; break;
    // With nothing selected, Next starts at the first event and Previous at the last. At the ends
    // they stay put: with three events and s at 2, Next gives 2 again.
    case ReplaySelect::Next: target = s < 0 ? 0 : std::min(s + 1, final); break;
    case ReplaySelect::Previous: target = s < 0 ? final : std::max(s - 1, 0); break;
    case ReplaySelect::All: break;
    }
    list.selectedIds = {list.events.at(target).id};
    return listsNotify(context);
}

FunctionResult scrollSelectedReplayEvent(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                         const FunctionCall &call)
{
    qint64 step = 0;
    if (!replayWholeNumber(call.value, -10, 10, &step))
        return functionFailed(QStringLiteral("Value must be -10 to 10."));
    ReplayEventList &list = channelEventList(replay, channel);
    if (list.events.isEmpty())
        return listsEmpty();
    // No selection counts as position 0. With five events, s at 3 and a step of 4, the target 7 is
    // clamped to 4.
    const int s = std::max(selectedEventIndex(list), 0);
    const int target = std::clamp(s + int(step), 0, int(list.events.size() - 1));
    list.selectedIds = {list.events.at(target).id};
    return listsNotify(context);
}

FunctionResult selectReplayEventsById(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                      const FunctionCall &call)
{
    bool ok = false;
    const QList<int> ids = parseEventIdList(call.value, &ok);
    if (!ok)
        return functionFailed(QStringLiteral("Value must be event IDs (e.g. 0001,0003)."));
    ReplayEventList &list = channelEventList(replay, channel);
    QList<int> kept;
    for (const int id : ids) {
        const bool inList = std::any_of(list.events.cbegin(), list.events.cend(),
                                        [id](const ReplayEvent &e) { return e.id == id; });
        // Keeps the order of the request, drops repeats and skips ids that are not in the list:
        // for a list with 1 and 3, the request 3,9,3,1 selects 3 and 1. The call fails only when
        // nothing is left.
        if (inList && !kept.contains(id))
            kept << id;
    }
    if (kept.isEmpty())
        return functionFailed(QStringLiteral("No event with these IDs in the current list."));
    list.selectedIds = kept;
    return listsNotify(context);
}

FunctionResult moveSelectedReplayEvent(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                       int step)
{
    ReplayEventList &list = channelEventList(replay, channel);
    const int s = selectedEventIndex(list);
    if (s < 0)
        return listsNoneSelected();
    const int target = s + step;
    // At either end the event stays where it is, and the call still commits and succeeds. The
    // selection needs no change, as it follows the id.
    if (target >= 0 && target < list.events.size())
        list.events.swapItemsAt(s, target);
    return listsCommit(context);
}

FunctionResult copyReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                const FunctionCall &call, bool selected, bool move)
{
    qint64 target = 0;
    if (!replayWholeNumber(call.value, 0, replayEventListCount - 1, &target))
        return functionFailed(QStringLiteral("Value must be an event list 0-19."));
    const QList<int> indexes = lastOrSelectedIndexes(replay, channel, selected);
    if (indexes.isEmpty())
        return listsNothingTaken(selected);
    const int source = channelListNumber(replay, channel);
    ReplayEventList &list = replay.lists[size_t(source)];
    QList<ReplayEvent> taken;
    // Copied by value before anything is removed or inserted, since both shift the positions in
    // indexes.
    for (const int index : indexes)
        taken << list.events.at(index);
    // Comes before the check for space, so moving events within a full list is not refused.
    if (move && target == source)
        return functionSucceeded();
    // Checks room for the whole batch at once, so the events are taken over together or not at
    // all.
    if (const QString full = eventListFullError(replay.lists[size_t(target)], taken.size()); !full.isEmpty())
        return functionFailed(full);
    if (move) {
        // Removes from the back so that earlier positions stay valid: with 1 and 3, taking out 3
        // first leaves 1 in place. This relies on indexes being in ascending order.
        for (auto it = indexes.crbegin(); it != indexes.crend(); ++it) {
            list.selectedIds.removeAll(list.events.at(*it).id);
            list.events.removeAt(*it);
        }
    }
    for (ReplayEvent event : std::as_const(taken)) {
        // A copy needs an id of its own, since ids identify events in the selection; a moved event
        // keeps its id.
        if (!move)
            event.id = replay.nextEventId++;
        insertEvent(replay, int(target), event);
    }
    return listsCommit(context);
}

FunctionResult deleteReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                  bool selected)
{
    const QList<int> indexes = lastOrSelectedIndexes(replay, channel, selected);
    if (indexes.isEmpty())
        return listsNothingTaken(selected);
    ReplayEventList &list = channelEventList(replay, channel);
    const int first = indexes.constFirst();
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it) {
        const int id = list.events.at(*it).id;
        list.selectedIds.removeAll(id);
        // An open event that is deleted must not stay referenced by its id, so openEventId goes
        // back to -1.
        if (replay.openEventId == id)
            replay.openEventId = -1;
        list.events.removeAt(*it);
    }
    // Selects the event that moved into the first gap: deleting 1 and 3 of five selects the former
    // 2, now at 1. If the end was deleted, the new last event is taken. Deleting the last event
    // without selected leaves the other selected ids alone.
    if (selected && !list.events.isEmpty())
        list.selectedIds = {list.events.at(std::min(first, int(list.events.size() - 1))).id};
    return listsCommit(context);
}

FunctionResult duplicateReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                     bool selected)
{
    const QList<int> indexes = lastOrSelectedIndexes(replay, channel, selected);
    if (indexes.isEmpty())
        return listsNothingTaken(selected);
    const int listNumber = channelListNumber(replay, channel);
    ReplayEventList &list = replay.lists[size_t(listNumber)];
    if (const QString full = eventListFullError(list, indexes.size()); !full.isEmpty())
        return functionFailed(full);
    // All copies are made before the first insertion, which would shift the positions in indexes.
    QList<ReplayEvent> copies;
    for (const int index : indexes) {
        ReplayEvent copy = list.events.at(index);
        copy.id = replay.nextEventId++;
        copies << copy;
    }
    QList<int> ids;
    for (qsizetype k = 0; k < copies.size(); ++k) {
        if (replay.options.autoSort)
            insertEvent(replay, listNumber, copies.at(k));
        else
            list.events.insert(indexes.constLast() + 1 + k, copies.at(k));
        ids << copies.at(k).id;
    }
    // The selection moves from the originals to the copies, so a following edit acts on the new
    // events.
    list.selectedIds = ids;
    return listsCommit(context);
}

} // namespace kelm::replay
