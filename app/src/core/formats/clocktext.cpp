/*
 * Replaces the clock placeholders in a text and works out how often such a text has to be redrawn.
 * Each placeholder's specifier goes to clockPiece, which gives either the current time in a
 * pattern or, with a bar in it, the time left until a parsed target. Nothing is remembered between
 * calls: the caller supplies the current time, so equal arguments give equal text.
 */
#include "core/formats/clocktext.h"

#include "core/timeformat.h"
#include "core/formats/titledataformat.h"

#include <array>

namespace kelm {
namespace {

constexpr std::array<const char *, 6> kClockDateTimeForms{
    "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "dd/MM/yyyy HH:mm:ss",
    "dd/MM/yyyy HH:mm",    "dd/MM/yyyy h:mm AP", "yyyy-MM-ddTHH:mm:ss",
};
constexpr std::array<const char *, 6> kClockTimeForms{
    "h:mm AP", "h:mm:ss AP", "h:mmAP", "H:mm:ss", "H:mm", "h AP",
};

QString clockPiece(const QString &specifier, const QDateTime &now)
{
    // The first bar separates target and pattern; later ones stay in the pattern.
    const qsizetype bar = specifier.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        const QDateTime target = parseClockTarget(specifier.left(bar), now);
        const QString pattern = specifier.mid(bar + 1);
        qint64 left = target.isValid() ? now.msecsTo(target) : 0;
        // A target already passed counts as zero, the same as one that cannot be read.
        if (left < 0)
            left = 0;
        // Without fractions the time is rounded up to whole seconds: 1200 ms shows as 2 s, and
        // zero appears only when the target is reached.
        if (!pattern.contains(QLatin1Char('f')) && !pattern.contains(QLatin1Char('F')))
            left = (left + 999) / 1000 * 1000;
        return formatDurationPattern(left, pattern);
    }
    if (specifier.isEmpty())
        return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return formatDateTimePattern(specifier, now);
}

} // namespace

QString formatClockText(const QString &text, const QDateTime &now)
{
    if (!text.contains(QLatin1String("{0")))
        return text;
    return replaceValuePlaceholders(text, [&](const QString &specifier) { return clockPiece(specifier, now); });
}

QDateTime parseClockTarget(const QString &text, const QDateTime &now)
{
    const QString t = text.trimmed();
    for (const char *form : kClockDateTimeForms) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(form));
        if (dt.isValid())
            return dt;
    }
    const QString upper = t.toUpper();
    for (const char *form : kClockTimeForms) {
        const QTime time = QTime::fromString(upper, QLatin1String(form));
        if (time.isValid()) {
            // Copying now keeps its date and time zone; only the time of day is replaced.
            QDateTime today = now;
            today.setTime(time);
            return today;
        }
    }
    return QDateTime();
}

bool hasValuePlaceholder(const QString &text)
{
    return text.contains(QLatin1String("{0")) && valuePlaceholderExpression().match(text).hasMatch();
}

int placeholderRefreshIntervalMs(const QString &text)
{
    if (!hasValuePlaceholder(text))
        return 0;
    // Starts at the slowest rate and only goes down, so the most demanding placeholder decides:
    // "{0:HH:mm} {0:ss}" gives 1000.
    int interval = 60000;
    auto it = valuePlaceholderExpression().globalMatch(text);
    while (it.hasNext()) {
        const QString specifier = it.next().captured(1);
        if (specifier.contains(QLatin1Char('f')) || specifier.contains(QLatin1Char('F')))
            interval = qMin(interval, 100);
        else if (specifier.contains(QLatin1Char('s')) || specifier.contains(QLatin1Char('|')) || specifier.isEmpty())
            interval = qMin(interval, 1000);
    }
    return interval;
}

} // namespace kelm
