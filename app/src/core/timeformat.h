// Dates, times and durations of title data values and clock texts. Names of months, days and
// the AM/PM texts come from the default locale. Reentrant.
#pragma once

#include <QDateTime>
#include <QString>

namespace kelm {

// ISO 8601 (with or without ms), RFC 2822, then the common day-first, year-first and US forms,
// each as a date-time and else as a date at midnight; a time alone falls on 1 January 1900.
// Invalid when no form matches.
QDateTime parseDataDateTime(const QString &text);
// Custom date-time pattern: runs of d M y H h m s f F t z; quotes and backslashes make literals.
QString formatDateTimePattern(const QString &pattern, const QDateTime &dateTime);
// A duration, not a clock time: the largest unit in the pattern (h, else m, else s) takes the
// whole rest, so 25 hours read 25:00:00. Negative durations get "-" in front.
QString formatDurationPattern(qint64 ms, const QString &pattern);

} // namespace kelm
