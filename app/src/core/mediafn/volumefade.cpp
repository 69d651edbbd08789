/*
 * Reads the text that starts a volume fade and computes the volume at a given time by linear
 * interpolation, without keeping state.
 */
#include "core/mediafn/volumefade.h"
#include "core/valueparsing.h"

#include <QStringList>
#include <algorithm>

namespace kelm {

bool parseVolumeFadeValue(const QString &value, double *target, int *durationMs)
{
    const QStringList parts = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    int ms = 0;
    double volume = 0.0;
    if (!parseMilliseconds(parts.at(1), &ms) || !parseNumber(parts.at(0), &volume) || volume < 0.0
        || volume > 100.0)
        return false;
    *target = volume;
    *durationMs = ms;
    return true;
}

VolumeFadeStep volumeFadeAt(qint64 startMs, int durationMs, double from, double to, qint64 nowMs)
{
    const double p = durationMs > 0 ? double(nowMs - startMs) / double(durationMs) : 1.0;
    if (p >= 1.0)
        return {to, true};
    // From 20 to 60 over 2000 ms, 500 ms in: p is 0.25 and the volume 30.
    return {from + (to - from) * std::max(p, 0.0), false};
}

} // namespace kelm
