// Clock placeholders in title texts: "{0}" is now, "{0:HH:mm}" now in a pattern, and
// "{0:18:30|mm:ss}" the time left until a moment. Reentrant.
#pragma once

#include <QDateTime>
#include <QString>

namespace kelm {

// The text with every placeholder replaced at the local date-time `now`; unchanged without "{0".
QString formatClockText(const QString &text, const QDateTime &now);
// A date-time ("yyyy-MM-dd HH:mm", "dd/MM/yyyy h:mm AP" ...) or a time of day on now's date
// ("7:30 pm", "19:30"); invalid otherwise. A time already passed stays today.
QDateTime parseClockTarget(const QString &text, const QDateTime &now);
bool hasValuePlaceholder(const QString &text);
// How often, in ms, a text with placeholders must be redrawn: 100 for fractions, 1000 for
// seconds, countdowns and the bare "{0}", else 60000; 0 without placeholders.
int placeholderRefreshIntervalMs(const QString &text);

} // namespace kelm
