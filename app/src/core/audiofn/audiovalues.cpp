/*
 * Reads the number off a prefixed target name and builds the refusal for a bus that is not
 * enabled.
 */
#include "core/audiofn/audiovalues.h"

#include "core/busnames.h"
#include "core/valueparsing.h"

namespace kelm {

int parseNumberedTarget(const QString &target, const QString &prefix, int maximum)
{
    if (!target.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    const QString rest = target.mid(prefix.size());
    // Digits only: "Stream+3" or "Stream 3" name no slot.
    for (QChar c : rest) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    int n = 0;
    // Out of range counts as no match: "Stream6" with maximum 5 gives 0, like a foreign prefix.
    return parseInteger(rest, &n) && n >= 1 && n <= maximum ? n : 0;
}

} // namespace kelm

namespace kelm::audiofn {

QString busNotEnabledText(int bus)
{
    return QString::fromLatin1(kBusNotEnabled).arg(audio::busLetter(bus));
}

} // namespace kelm::audiofn
