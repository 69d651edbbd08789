/*
 * Reads dates from text and writes dates and durations by letter patterns. Parsing tries the
 * standard forms first and then a fixed list, and the first valid result wins. Both formatters
 * walk the pattern from left to right, take escapes out first and treat each run of one character
 * as a field whose length picks the width. They share the run and padding helpers, but quotes, the
 * percent sign and the calendar letters work only for dates.
 */
#include "core/timeformat.h"

#include "core/numberformat.h"

#include <QLocale>
#include <QTimeZone>
#include <array>
#include <limits>

namespace kelm {
namespace {

// The order settles ambiguous texts: day-first forms precede month-first ones, so "03/04/2024" is
// 3 April. A time alone gets Qt's default date, 1 January 1900.
constexpr std::array<const char *, 13> kDataDateTimeForms{
    "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd",          "yyyy/MM/dd HH:mm:ss",
    "yyyy/MM/dd",          "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
    "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP",  "M/d/yyyy",           "HH:mm:ss",
    "HH:mm",
};

// The length of the run of identical characters starting at i.
qsizetype timeRunLength(const QString &pattern, qsizetype i)
{
    qsizetype n = 1;
    while (i + n < pattern.size() && pattern[i + n] == pattern[i])
        ++n;
    return n;
}

QString twoOrPlain(qint64 value, qsizetype run)
{
    // Runs longer than two pad like two.
    return run >= 2 ? zeroPadded(value, 2) : QString::number(value);
}

// Milliseconds as three digits followed by "0000", cut to the run (at most seven characters).
QString fractionOfSecond(int ms, qsizetype run)
{
    const QString digits = zeroPadded(ms, 3) + QStringLiteral("0000");
    // The digits are cut, not rounded: 45 ms gives "0450000", and a run of two shows "04".
    return digits.left(qMin<qsizetype>(run, 7));
}

QString utcOffsetText(int offsetSeconds, qsizetype run)
{
    const QChar sign = offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    // Dividing the magnitude keeps the sign out of the parts: -12600 s becomes "-3", "-03" or
    // "-03:30" for runs of one, two and three or more.
    const int magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    const int hours = magnitude / 3600;
    if (run == 1)
        return sign + QString::number(hours);
    if (run == 2)
        return sign + zeroPadded(hours, 2);
    return sign + zeroPadded(hours, 2) + QLatin1Char(':') + zeroPadded(magnitude % 3600 / 60, 2);
}

QString dateTimeRun(QChar letter, qsizetype run, const QDateTime &dateTime)
{
    // Day and month names and the AM/PM texts follow the application's default locale.
    const QLocale locale;
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    switch (letter.unicode()) {
    case 'd':
        if (run >= 3)
            return locale.dayName(date.dayOfWeek(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        return twoOrPlain(date.day(), run);
    case 'M':
        if (run >= 3)
            return locale.monthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        return twoOrPlain(date.month(), run);
    case 'y':
        if (run >= 3)
            return zeroPadded(date.year(), int(run));
        return twoOrPlain(date.year() % 100, run);
    case 'H':
        return twoOrPlain(time.hour(), run);
    case 'h': {
        const int h = time.hour() % 12;
        // Midnight and noon both show as 12.
        return twoOrPlain(h == 0 ? 12 : h, run);
    }
    case 'm':
        return twoOrPlain(time.minute(), run);
    case 's':
        return twoOrPlain(time.second(), run);
    case 'f':
        return fractionOfSecond(time.msec(), run);
    case 'F': {
        QString digits = fractionOfSecond(time.msec(), run);
        // 120 ms under "FFF" gives "12" and 0 ms gives nothing; a point before the field stays.
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        return digits;
    }
    case 't': {
        const QString text = time.hour() >= 12 ? locale.pmText() : locale.amText();
        return run == 1 ? text.left(1) : text;
    }
    case 'z':
        return utcOffsetText(dateTime.offsetFromUtc(), run);
    }
    // Separators such as ':' and letters without a meaning come back unchanged, run length
    // included.
    return QString(run, letter);
}

} // namespace

QDateTime parseDataDateTime(const QString &text)
{
    const QString t = text.trimmed();
    for (Qt::DateFormat form : {Qt::ISODateWithMs, Qt::ISODate, Qt::RFC2822Date}) {
        const QDateTime dt = QDateTime::fromString(t, form);
        if (dt.isValid())
            return dt;
    }
    for (const char *form : kDataDateTimeForms) {
        const QString pattern = QLatin1String(form);
        const QDateTime dt = QDateTime::fromString(t, pattern);
        if (dt.isValid())
            return dt;
        // The same pattern is tried as a date alone, which becomes midnight local time.
        const QDate date = QDate::fromString(t, pattern);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    return QDateTime();
}

QString formatDateTimePattern(const QString &pattern, const QDateTime &dateTime)
{
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // An unclosed quote takes the rest of the pattern as literal text.
            qsizetype close = pattern.indexOf(c, i + 1);
            if (close < 0)
                close = pattern.size();
            out += QStringView(pattern).mid(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == QLatin1Char('\\')) {
            // A backslash at the very end is printed here, while formatDurationPattern drops it.
            out += i + 1 < pattern.size() ? pattern[i + 1] : c;
            i += 2;
        } else if (c == QLatin1Char('%')) {
            // The sign itself is dropped and the next character is handled as usual.
            ++i;
        } else {
            const qsizetype run = timeRunLength(pattern, i);
            out += dateTimeRun(c, run, dateTime);
            i += run;
        }
    }
    return out;
}

QString formatDurationPattern(qint64 ms, const QString &pattern)
{
    if (ms < 0) {
        // The smallest qint64 has no positive counterpart; a duration that long is not shown anyway.
        return QLatin1Char('-') + formatDurationPattern(ms == std::numeric_limits<qint64>::min() ? -(ms + 1) : -ms, pattern);
    }
    // The largest unit in the pattern takes the whole amount, so the units must be known before
    // anything is written. 5,400,000 ms is "1:30" under "h:mm", "90:00" under "mm:ss" and "5400"
    // under "s". Hours do not wrap at 24.
    const bool showsHours = pattern.contains(QLatin1Char('H')) || pattern.contains(QLatin1Char('h'));
    const bool showsMinutes = pattern.contains(QLatin1Char('m'));
    const qint64 totalSeconds = ms / 1000;
    const qint64 hours = totalSeconds / 3600;
    qint64 minutes = totalSeconds / 60;
    qint64 seconds = totalSeconds;
    if (showsHours) {
        minutes = totalSeconds % 3600 / 60;
        // With hours but no minutes, the seconds run up to 3599, so nothing is lost between the
        // two fields.
        seconds = showsMinutes ? totalSeconds % 60 : totalSeconds % 3600;
    } else if (showsMinutes) {
        seconds = totalSeconds % 60;
    }

    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\\')) {
            if (i + 1 < pattern.size())
                out += pattern[i + 1];
            i += 2;
            continue;
        }
        const qsizetype run = timeRunLength(pattern, i);
        switch (c.unicode()) {
        case 'H':
        case 'h':
            out += twoOrPlain(hours, run);
            break;
        case 'm':
            out += twoOrPlain(minutes, run);
            break;
        case 's':
            out += twoOrPlain(seconds, run);
            break;
        case 'f':
        case 'F':
            // Unlike in dates, 'F' keeps its trailing zeros here.
            out += fractionOfSecond(int(ms % 1000), run);
            break;
        default:
            out += QStringView(pattern).mid(i, run);
        }
        i += run;
    }
    return out;
}

} // namespace kelm
