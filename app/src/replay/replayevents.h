// The event operations that every replay function shares: placing an event in a list, sorting
// by In point, reading lists of event ids, finding events by id and taking the last or the
// selected events of a channel's list. Pure functions on the replay state.
#pragma once

#include "core/replaystate.h"

#include <QList>
#include <QString>

namespace kelm::replay {

// Appends the event, or with AutoSort places it after every event whose In point is not later.
// Returns the index at which it now stands.
int insertEvent(ReplayState &replay, int list, const ReplayEvent &event);
// A stable sort by In point, earliest first.
void sortEventsByIn(ReplayEventList &list);
// Ids separated by commas, semicolons, bars or white space, each a whole number 0 or above
// (leading zeros allowed). ok is false, and the list empty, for any bad piece or no ids at all.
QList<int> parseEventIdList(const QString &text, bool *ok);
// The first event with that id, through the twenty lists in order; null when none.
ReplayEvent *findEventById(ReplayState &replay, int id);
// Without selected: the index of the channel's last event (none for an empty list); with it,
// the selected indexes in list order.
QList<int> lastOrSelectedIndexes(const ReplayState &replay, int channel, bool selected);
// The length of one frame at the session's frame rate, which counts as 1 below 1.
double replayFrameDurationMs(const ReplayState &replay);
// To the nearest whole millisecond, halves away from zero.
qint64 roundReplayMs(double ms);
// A whole number within low..high after trimming; false for anything else.
bool replayWholeNumber(const QString &value, qint64 low, qint64 high, qint64 *number);

} // namespace kelm::replay
