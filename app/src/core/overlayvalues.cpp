#include "core/overlayvalues.h"

#include "core/overlaychannel.h"

namespace kelm {

bool parseOverlayChannelPrefix(const QString &value, QString *rest, int *channel)
{
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    bool ok = false;
    const int n = value.left(comma).trimmed().toInt(&ok, 10);
    if (!ok || n < 1 || n > overlayChannelCount)
        return false;
    *rest = value.mid(comma + 1).trimmed();
    *channel = n;
    return true;
}

} // namespace kelm
