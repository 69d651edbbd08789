// Lookups in one replay event list. Pure functions.
#pragma once

#include "core/replaystate.h"

#include <QList>

namespace kelm::replay {

// The most events one list holds and tags a session knows: far above any real show, low enough
// that the panel fills a list at once and opening a production stays quick.
inline constexpr int kMaxEventsPerList = 5000;
inline constexpr int kMaxSessionTags = 1000;
// Event times are on the replay clock, ms since 1970: those read from a session file stay
// before the year 10000, so that no length or difference of two of them overflows.
inline constexpr qint64 kMaxEventTimeMs = 253402300799999;

// "An event list holds at most 5000 entries." when `adding` more would pass the cap, else empty.
QString eventListFullError(const ReplayEventList &list, qsizetype adding);

// The first id of selectedIds, in selection order, that an event of the list has; -1 when none.
int selectedEventIndex(const ReplayEventList &list);
// The indexes, in list order, of every event whose id is selected.
QList<int> selectedEventIndexes(const ReplayEventList &list);
// The event with the latest In point (the later row on equal times): the one marked last in
// time, not the last row. -1 for an empty list.
int lastEventIndex(const ReplayEventList &list);

} // namespace kelm::replay
