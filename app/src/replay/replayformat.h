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
// "--" below 0, else the speed times 100 rounded, with "%".
QString formatSpeedPercent(double speed);

} // namespace kelm::replay
