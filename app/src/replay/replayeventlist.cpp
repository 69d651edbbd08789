/*
 * Finds rows of one event list by selection or by time. The results are row numbers, so they hold
 * only until the list is changed or sorted again.
 */
#include "replay/replayeventlist.h"

#include "core/listlimits.h"

namespace kelm::replay {

QString eventListFullError(const ReplayEventList &list, qsizetype adding)
{
    return listLimitError(QStringLiteral("An event list"), list.events.size() + adding, kMaxEventsPerList);
}

int selectedEventIndex(const ReplayEventList &list)
{
    // The ids form the outer loop, so selection order decides; an id without an event is passed
    // over.
    for (const int id : list.selectedIds) {
        for (qsizetype i = 0; i < list.events.size(); ++i) {
            if (list.events.at(i).id == id)
                return int(i);
        }
    }
    return -1;
}

QList<int> selectedEventIndexes(const ReplayEventList &list)
{
    QList<int> indexes;
    for (qsizetype i = 0; i < list.events.size(); ++i) {
        if (list.selectedIds.contains(list.events.at(i).id))
            indexes << int(i);
    }
    return indexes;
}

int lastEventIndex(const ReplayEventList &list)
{
    int last = -1;
    for (qsizetype i = 0; i < list.events.size(); ++i) {
        // In points 10, 30, 30, 20 give row 2.
        if (last < 0 || list.events.at(i).inMs >= list.events.at(last).inMs)
            last = int(i);
    }
    return last;
}

} // namespace kelm::replay
