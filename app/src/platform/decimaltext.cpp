/*
 * Prints in fixed notation, then trims from the right.
 */
#include "platform/decimaltext.h"

#include <algorithm>

namespace kelm {

QString formatDecimal(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::max(decimals, 0));
    // Without a point the zeros are significant: 100 with 0 decimals must not shrink to "1". With
    // 2 decimals, 2.5 goes from "2.50" to "2.5" and 3 from "3.00" to "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace kelm
