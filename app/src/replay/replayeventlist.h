// Lookups in one replay event list. Pure functions.
#pragma once

#include "core/replaystate.h"

#include <QList>

namespace kelm::replay {

// The first id of selectedIds, in selection order, that an event of the list has; -1 when none.
int selectedEventIndex(const ReplayEventList &list);
// The indexes, in list order, of every event whose id is selected.
QList<int> selectedEventIndexes(const ReplayEventList &list);
// The event with the latest In point (the later row on equal times): the one marked last in
// time, not the last row. -1 for an empty list.
int lastEventIndex(const ReplayEventList &list);

} // namespace kelm::replay
