// Names that end up inside one line of a log, a reply or a file name: a NUL, CR or LF in them
// would cut the text or start a line of its own. Any thread.
#pragma once

#include <QString>

namespace kelm {

inline bool holdsLineBreakOrNul(const QString &text)
{
    for (const QChar c : text) {
        if (c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

// The text with each NUL, CR and LF made a blank.
inline QString singleLineName(QString text)
{
    for (QChar &c : text) {
        if (c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace kelm
