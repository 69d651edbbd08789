/*
 * Splits a leading overlay channel number off a settings value; both out parameters are written
 * only on success, so "3, 0.5" gives 3 and "0.5".
 */
#include "core/overlayvalues.h"

#include "core/overlaychannel.h"
#include "core/valueparsing.h"

namespace kelm {

bool parseOverlayChannelPrefix(const QString &value, QString *rest, int *channel)
{
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    int n = 0;
    if (!parseIntInRange(value.left(comma), 1, overlayChannelCount, &n))
        return false;
    *rest = value.mid(comma + 1).trimmed();
    *channel = n;
    return true;
}

} // namespace kelm
