#include "control/midivalues.h"
#include "platform/decimaltext.h"

#include <QtGlobal>

namespace kelm::control {

QString midiValueText(const QString &function, int value)
{
    const int d = qBound(0, value, 127);
    const double x = d / 127.0;
    const QString name = function.toLower();
    if (name == QLatin1String("setfader"))
        return QString::number(qRound(x * 255.0)); // x >= 0: qRound rounds halves away from zero
    if (name == QLatin1String("setbalance"))
        return formatDecimal(x * 2.0 - 1.0, 3);
    if (name.contains(QLatin1String("gain")))
        return formatDecimal(x * 24.0, 2);
    if (name.contains(QLatin1String("volume")) && !name.contains(QLatin1String("fade")))
        return formatDecimal(x * 100.0, 2);
    if (name.startsWith(QLatin1String("ptz")))
        return formatDecimal(x, 3);
    return QString::number(d);
}

int jogWheelDelta(const QString &mode, int value)
{
    int step = 0;
    if (value >= 1 && value <= 63)
        step = value;
    else if (value >= 65 && value <= 127)
        step = value - 128;
    if (mode.endsWith(QLatin1String("10X"), Qt::CaseInsensitive))
        return step * 10;
    if (mode.endsWith(QLatin1String("5X"), Qt::CaseInsensitive))
        return step * 5;
    if (mode.endsWith(QLatin1String("2X"), Qt::CaseInsensitive))
        return step * 2;
    return step;
}

} // namespace kelm::control
