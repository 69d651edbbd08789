#include "core/titles/countdowntext.h"

#include "core/timeformat.h"

#include <algorithm>

namespace kelm {

qint64 countdownElapsedMs(const CountdownState &countdown, qint64 nowMs)
{
    if (countdown.duration < 1)
        return 0;
    qint64 elapsed = countdown.elapsedMs;
    if (countdown.mode == 1)
        elapsed += std::max<qint64>(0, nowMs - countdown.startMs);
    return std::clamp<qint64>(elapsed, 0, countdown.duration);
}

bool countdownFinished(const CountdownState &countdown, qint64 nowMs)
{
    return countdown.duration >= 1 && countdownElapsedMs(countdown, nowMs) >= countdown.duration;
}

QString formatCountdownText(const CountdownState &countdown, qint64 nowMs)
{
    qint64 shown = 0;
    if (countdown.mode != 0 || countdown.completed) {
        const qint64 elapsed = countdownElapsedMs(countdown, nowMs);
        shown = countdown.reverse ? countdown.stop + elapsed : countdown.duration - elapsed + countdown.stop;
    } else if (countdown.showWhenStopped) {
        shown = countdown.reverse ? countdown.stop : countdown.duration + countdown.stop;
    }
    // Forward values rise to whole seconds, stopped ones too, so starting never shows a second
    // more than standing did: 00:01 stays until the last second has passed.
    if (!countdown.reverse && !countdown.format.contains(QLatin1Char('f')))
        shown = (shown + 999) / 1000 * 1000;
    return formatDurationPattern(shown, countdown.format);
}

} // namespace kelm
