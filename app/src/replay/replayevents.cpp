/*
 * Keeps event lists in In-point order and reads ids and whole numbers from text for the replay
 * functions. insertEvent places one event into a list that is already in order, while
 * sortEventsByIn restores the order after In points have changed. The functions work on the state
 * passed to them and keep none between calls apart from one compiled pattern.
 */
#include "replay/replayevents.h"

#include "replay/replayeventlist.h"
#include "replay/replaystate.h"
#include "replay/sessionconfig.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kelm::replay {

int insertEvent(ReplayState &replay, int list, const ReplayEvent &event)
{
    QList<ReplayEvent> &events = replay.lists[size_t(boundedListIndex(list))].events;
    if (!replay.options.autoSort) {
        events.append(event);
        return int(events.size() - 1);
    }
    // The walk stops at the first later event, so the list must already be sorted. With In points
    // 1000, 2000, 2000 and 3000, a new 2000 lands at index 3, behind its equals.
    qsizetype at = 0;
    while (at < events.size() && events.at(at).inMs <= event.inMs)
        ++at;
    events.insert(at, event);
    return int(at);
}

void sortEventsByIn(ReplayEventList &list)
{
    std::stable_sort(list.events.begin(), list.events.end(),
                     [](const ReplayEvent &a, const ReplayEvent &b) { return a.inMs < b.inMs; });
}

QList<int> parseEventIdList(const QString &text, bool *ok)
{
    static const QRegularExpression separators(QStringLiteral("[,;|\\s]+"));
    QList<int> ids;
    for (const QString &piece : text.split(separators, Qt::SkipEmptyParts)) {
        // "7, 0012;3" gives 7, 12 and 3, and repeated ids are kept. A number too large for int
        // counts as a bad piece.
        bool read = false;
        const int id = piece.toInt(&read, 10);
        if (!read || id < 0) {
            if (ok)
                *ok = false;
            return {};
        }
        ids << id;
    }
    if (ok)
        *ok = !ids.isEmpty();
    return ids;
}

// The pointer leads into the list's own storage: inserting, removing or sorting events there makes
// it stale.
ReplayEvent *findEventById(ReplayState &replay, int id)
{
    for (ReplayEventList &list : replay.lists) {
        for (ReplayEvent &event : list.events) {
            if (event.id == id)
                return &event;
        }
    }
    return nullptr;
}

QList<int> lastOrSelectedIndexes(const ReplayState &replay, int channel, bool selected)
{
    const ReplayEventList &list = channelEventList(replay, channel);
    if (selected)
        return selectedEventIndexes(list);
    const int last = lastEventIndex(list);
    return last < 0 ? QList<int>{} : QList<int>{last};
}

double replayFrameDurationMs(const ReplayState &replay)
{
    return 1000.0 / std::max(frameRateValue(replay.session.frameRate), 1.0);
}

qint64 roundReplayMs(double ms)
{
    return qint64(std::llround(ms));
}

// *number is written only on success, so the caller's earlier value survives a refusal.
bool replayWholeNumber(const QString &value, qint64 low, qint64 high, qint64 *number)
{
    bool ok = false;
    const qint64 v = value.trimmed().toLongLong(&ok, 10);
    if (!ok || v < low || v > high)
        return false;
    *number = v;
    return true;
}

} // namespace kelm::replay
