// Korean news text cut into the pieces a line may never break inside (a number and its unit, a
// date, a quote mark and its word ...), and the clean-up of text as an operator types it. Pure
// functions; any thread. Offsets are UTF-16 units.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace kelm::news {

struct TextRange
{
    int start = 0;
    int end = 0; // exclusive

    friend bool operator==(const TextRange &, const TextRange &) = default;
};

struct TextSegment
{
    int start = 0;
    int end = 0;
    bool breakAfter = false; // a newline followed: the line ends here; never set on the last

    friend bool operator==(const TextSegment &, const TextSegment &) = default;
};

struct TextCleanup
{
    bool smartQuotes = true;
    bool ellipsis = true;
    bool whitespace = true;
};

// The unbreakable segments in text order; a keep-together span joins the words it covers except
// across a newline. Blank or empty text gives none.
QList<TextSegment> segmentText(const QString &text, const QList<TextRange> &keepTogether = {});
// Whether a piece reads as the unit or counter after a number (원, 퍼센트, kg, % ...).
bool isUnitToken(QStringView piece);
// Null, a blank or an opening bracket or quote: what a straight quote after it opens.
bool isOpeningContext(QChar c);
// "..." to "…", straight quotes to curly ones, runs of blanks to one; each by its switch.
QString normalizeNewsText(const QString &text, const TextCleanup &switches);

} // namespace kelm::news
