#include "core/titles/countdowntext.h"

#include <algorithm>

namespace kelm {
namespace {

QString pad(qint64 v, int width)
{
    return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}

// The largest unit the format shows takes the whole rest, so 90 minutes in "mm:ss" read 90:00.
QString writeTime(qint64 ms, const QString &format)
{
    const bool hours = format.contains(QLatin1String("HH"));
    const bool minutes = format.contains(QLatin1String("mm"));
    const qint64 h = hours ? ms / 3600000 : 0;
    const qint64 m = minutes ? (ms - h * 3600000) / 60000 : 0;
    const qint64 s = (ms - h * 3600000 - m * 60000) / 1000;
    const qint64 f = ms % 1000;
    QString out = format;
    out.replace(QLatin1String("HH"), pad(h, 2));
    out.replace(QLatin1String("mm"), pad(m, 2));
    out.replace(QLatin1String("ss"), pad(s, 2));
    if (out.contains(QLatin1String("fff")))
        out.replace(QLatin1String("fff"), pad(f, 3));
    else if (out.contains(QLatin1String("ff")))
        out.replace(QLatin1String("ff"), pad(f / 10, 2));
    else
        out.replace(QLatin1String("f"), pad(f / 100, 1));
    return out;
}

} // namespace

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
        shown = countdown.reverse ? countdown.stop + elapsed : countdown.duration + countdown.stop - elapsed;
    } else if (countdown.showWhenStopped) {
        shown = countdown.reverse ? countdown.stop : countdown.duration + countdown.stop;
    }
    shown = std::max<qint64>(0, shown);
    if (!countdown.format.contains(QLatin1Char('f')))
        shown = (shown + 999) / 1000 * 1000;
    return writeTime(shown, countdown.format);
}

} // namespace kelm
