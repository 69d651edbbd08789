/*
 * Turns replay times, ids and speeds into text and reads event timestamps back.
 * formatEventTimestamp and parseEventTimestamp form a pair, so the date pattern, the zero text and
 * the handling of the fraction have to change in both together. The clock texts for lengths and
 * times of day share one helper and take the decimal point of the default locale.
 */
#include "replay/replayformat.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace kelm::replay {

QString formatEventId(int id, int digits)
{
    // The width is a minimum: id 7 with 4 digits gives 0007, while 12345 keeps all five digits.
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
        // millis is not 0 here, so the loop stops at a digit: 120 becomes 12, and 5 stays 005.
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return text;
}

// A false return leaves *ms untouched.
bool parseEventTimestamp(const QString &text, qint64 *ms)
{
    static const QString zero = QStringLiteral("0001-01-01T00:00:00");
    const QString trimmed = text.trimmed();
    if (trimmed == zero || trimmed.startsWith(zero + QLatin1Char('.'))) {
        *ms = 0;
        return true;
    }
    QString dateTime = trimmed;
    int millis = 0;
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        dateTime = trimmed.left(point);
        const QString fraction = trimmed.mid(point + 1);
        if (fraction.isEmpty() || fraction.size() > 7)
            return false;
        for (const QChar c : fraction) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        // Pads on the right before cutting, so a fraction of 5 means 500 ms, 12 means 120 and
        // 1234567 means 123.
        millis = QString(fraction + QStringLiteral("000")).left(3).toInt();
    }
    const QDateTime local = QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!local.isValid())
        return false;
    *ms = local.toMSecsSinceEpoch() + millis;
    return true;
}

QString formatSpeedPercent(double speed)
{
    if (speed < 0)
        return QStringLiteral("--");
    return QStringLiteral("%1%").arg(qint64(std::llround(speed * 100.0)));
}

} // namespace kelm::replay

namespace kelm::replay {

namespace {

QString replayTwoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString replayClockText(qint64 hours, qint64 minutes, qint64 seconds, qint64 hundredths)
{
    return replayTwoDigits(hours) + QLatin1Char(':') + replayTwoDigits(minutes) + QLatin1Char(':') + replayTwoDigits(seconds)
        + QLocale().decimalPoint() + replayTwoDigits(hundredths);
}

} // namespace

QString formatDuration(qint64 ms)
{
    if (ms < 0)
        return {};
    // Hours do not wrap at 24, and hundredths are cut, not rounded: 3723459 gives 01, 02, 03 and
    // 45.
    return replayClockText(ms / 3600000, (ms / 60000) % 60, (ms / 1000) % 60, (ms % 1000) / 10);
}

QString formatTimeOfDay(qint64 ms)
{
    if (ms <= 0)
        return {};
    const QTime time = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).time();
    return replayClockText(time.hour(), time.minute(), time.second(), time.msec() / 10);
}

} // namespace kelm::replay
