#include "replay/replayformat.h"

#include <QDateTime>

#include <cmath>

namespace kelm::replay {

QString formatEventId(int id, int digits)
{
    return QStringLiteral("%1").arg(qMax(id, 0), digits == 3 ? 3 : 4, 10, QLatin1Char('0'));
}

QString formatEventTimestamp(qint64 ms)
{
    if (ms <= 0)
        return QStringLiteral("0001-01-01T00:00:00");
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    QString text = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const int millis = local.time().msec();
    if (millis != 0) {
        QString fraction = QStringLiteral("%1").arg(millis, 3, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return text;
}

QString formatSpeedPercent(double speed)
{
    if (speed < 0)
        return QStringLiteral("--");
    return QStringLiteral("%1%").arg(qint64(std::llround(speed * 100.0)));
}

} // namespace kelm::replay
