// Text forms of replay times, ids and speeds shared by the replay UI and the API documents.
// Times are replay clock ms since the epoch, shown in local time.
#pragma once

#include "core/replaystate.h"

#include <QString>

namespace kelm::replay {

// Zero-padded to 3 digits when digits is 3, else to 4; a negative id counts as 0.
QString formatEventId(int id, int digits);
// "yyyy-MM-ddTHH:mm:ss", then "." and the milliseconds without trailing zeros when not 0;
// 0 and below give "0001-01-01T00:00:00".
QString formatEventTimestamp(qint64 ms);
// Reads what formatEventTimestamp writes; a fraction takes 1 to 7 digits, of which the first
// three count. The zero text reads as 0.
bool parseEventTimestamp(const QString &text, qint64 *ms);
// "--" below 0, else the speed times 100 rounded, with "%".
QString formatSpeedPercent(double speed);
// "HH:mm:ss.hh" of a length (hours at least two digits); empty below 0.
QString formatDuration(qint64 ms);
// The local time of day of an instant as "HH:mm:ss.hh"; empty for 0 and below.
QString formatTimeOfDay(qint64 ms);

} // namespace kelm::replay
