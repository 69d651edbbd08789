// What a title field's countdown shows at an engine time. Any thread.
#pragma once

#include "core/titlefield.h"

#include <QString>

namespace kelm {

// Stored elapsed ms plus the running stretch up to nowMs, clamped to 0..duration; 0 when the
// duration is below 1 ms.
qint64 countdownElapsedMs(const CountdownState &countdown, qint64 nowMs);
// The duration is at least 1 ms and the elapsed time reached it.
bool countdownFinished(const CountdownState &countdown, qint64 nowMs);
// The shown time written with the countdown's format ("HH:mm:ss", "mm:ss", "ss", "HH", "mm").
// A forward countdown raises to whole seconds unless the format shows fractions ("f"); a
// reverse one shows the whole seconds passed.
QString formatCountdownText(const CountdownState &countdown, qint64 nowMs);

} // namespace kelm
