/*
 * Splits text into the segments that a line break must not divide, and tidies dots, quotes and
 * blanks. segmentText first cuts at blanks and newlines, then passes once over neighbouring pieces
 * and merges those that belong together. A merge only moves the end of the last segment, so
 * offsets still refer to the input and inner blanks survive; a newline outranks the joining rules.
 * normalizeNewsText can change the length of the text, so ranges for segmentText must be taken
 * from the very string passed to it.
 */
#include "news/textsegment.h"

#include <QRegularExpression>

#include <algorithm>

namespace kelm::news {
namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool allOf(QStringView piece, QStringView set)
{
    if (piece.isEmpty())
        return false;
    for (const QChar c : piece) {
        if (!set.contains(c))
            return false;
    }
    return true;
}

bool isCountSuffix(QChar c)
{
    return c == u'만' || c == u'억' || c == u'조' || c == u'천';
}

bool matchesPiece(const QRegularExpression &pattern, QStringView piece)
{
    return pattern.match(piece).hasMatch();
}

// The date and unit patterns, compiled once per process.
struct Patterns
{
    QRegularExpression year{QStringLiteral("^\\d{4}\\.$")};
    QRegularExpression monthStart{QStringLiteral("^\\d{1,2}\\.")};
    QRegularExpression dayOrMonth{QStringLiteral("^\\d{1,2}\\.$")};
    QRegularExpression dayWithWeekday{QStringLiteral("^\\d{1,2}\\.?(\\(\\S{1,3}\\))?$")};
    QRegularExpression koreanYear{QStringLiteral("^\\d{4}년$")};
    QRegularExpression koreanMonthStart{QStringLiteral("^\\d{1,2}월")};
    QRegularExpression koreanMonth{QStringLiteral("^\\d{1,2}월$")};
    QRegularExpression koreanDayStart{QStringLiteral("^\\d{1,2}일")};
    // The unit must end the piece or be followed by something other than a Latin letter: kg and
    // kg당 match, kgf does not.
    QRegularExpression unit{QStringLiteral("^(kg|km|cm|mm|m|g|t|GB|MB|TB|kW|MW|GW|ha|mL|L)([^A-Za-z].*)?$")};
};

const Patterns &patterns()
{
    static const Patterns compiled;
    return compiled;
}

// The straight quotes are in both sets because they can open or close, so one standing alone is
// tied to both its neighbours.
constexpr QStringView kOpeners = u"\u201C\u2018\"'([{<\u300C\u300E\u300A\u3008\u3010";
constexpr QStringView kClosers = u"\u201D\u2019\"')]}>\u300D\u300F\u300B\u3009\u3011,.!?\u2026:;\u00B7";

} // namespace

bool isUnitToken(QStringView piece)
{
    if (piece.isEmpty())
        return false;
    int letters = 0;
    for (const QChar c : piece)
        letters += c.isLetterOrNumber() ? 1 : 0;
    // Four letters leave room for a unit with particles, such as 명에게만, but reject longer words
    // that merely begin with a unit syllable, such as 개인정보보호. Punctuation does not count.
    if (letters > 4)
        return false;
    if (QStringView(u"명개원년월일시분초건곳호채대척배위차회번살세쪽장권톤평").contains(piece.front()))
        return true;
    for (const QStringView word : {QStringView(u"달러"), QStringView(u"마리"), QStringView(u"그루"), QStringView(u"유로"),
                                   QStringView(u"위안"), QStringView(u"엔"), QStringView(u"퍼센트"), QStringView(u"도")}) {
        if (piece.startsWith(word))
            return true;
    }
    const QChar first = piece.front();
    if (first == u'%' || first == u'\u00B0' || first == u'\u2103' || first == u'\u2030')
        return true;
    return matchesPiece(patterns().unit, piece);
}

QList<TextSegment> segmentText(const QString &text, const QList<TextRange> &keepTogether)
{
    QList<TextSegment> pieces;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (isSeparator(text.at(i))) {
            // The mark goes on the piece before the newline, so leading newlines have no effect
            // and several in a row make one break.
            if (text.at(i) == u'\n' && !pieces.isEmpty())
                pieces.last().breakAfter = true;
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && !isSeparator(text.at(i)))
            ++i;
        pieces.append({int(start), int(i), false});
    }
    if (pieces.isEmpty())
        return {};
    pieces.last().breakAfter = false;

    const Patterns &p = patterns();
    const auto view = [&text](const TextSegment &s) { return QStringView(text).mid(s.start, s.end - s.start); };
    QList<TextSegment> segments{pieces.constFirst()};
    bool dateChain = false;
    for (qsizetype k = 1; k < pieces.size(); ++k) {
        const TextSegment &prev = pieces.at(k - 1);
        const TextSegment &cur = pieces.at(k);
        const QStringView a = view(prev);
        const QStringView b = view(cur);
        bool join = false;
        bool date = false;
        if (prev.breakAfter) {
            join = false;
        } else if (std::any_of(keepTogether.begin(), keepTogether.end(),
                               [&](const TextRange &r) { return r.start < cur.start && r.end > prev.end; })) {
            // The range has to reach across the gap: for pieces 0-3 and 4-7, a range 0-7 joins
            // them, while 0-3 or 4-7 does not.
            join = true;
        } else if (allOf(a, kOpeners) || allOf(b, kClosers)) {
            join = true;
        } else if (b.startsWith(u"\u2026") || b.startsWith(u"...")) {
            join = true;
        } else if (std::any_of(a.begin(), a.end(), [](QChar c) { return c.isDigit(); })
                   && (a.back().isDigit() || isCountSuffix(a.back()))
                   && ((b.front().isDigit() && isCountSuffix(a.back())) || isUnitToken(b))) {
            // Joins a number to its unit (5 kg, 3만 명) and a part ending in a count suffix to
            // further digits (3만 5000). 10 20 stays breakable, as does 수천 명, whose first piece has
            // no digit.
            join = true;
        } else if ((matchesPiece(p.year, a) && matchesPiece(p.monthStart, b))
                   || (dateChain && matchesPiece(p.dayOrMonth, a) && matchesPiece(p.dayWithWeekday, b))
                   || (matchesPiece(p.koreanYear, a) && matchesPiece(p.koreanMonthStart, b))
                   || (matchesPiece(p.koreanMonth, a) && matchesPiece(p.koreanDayStart, b))) {
            join = true;
            date = true;
        } else if ((a == u"오전" || a == u"오후") && b.front().isDigit()) {
            join = true;
        }
        // Remembers that the date rule made this join. That lets 2024. 5. 12. become one segment,
        // while 5. 12. without a year may still break.
        dateChain = date;
        if (join) {
            segments.last().end = cur.end;
            segments.last().breakAfter = cur.breakAfter;
        } else {
            segments.append(cur);
        }
    }
    return segments;
}

bool isOpeningContext(QChar c)
{
    return c.isNull() || c.isSpace() || QStringView(u"([{<\u300C\u300E\u300A\u3008\u3010\u201C\u2018").contains(c);
}

QString normalizeNewsText(const QString &text, const TextCleanup &switches)
{
    QString out = text;
    if (switches.ellipsis) {
        static const QRegularExpression dots(QStringLiteral("\\.{3,}"));
        out.replace(dots, QStringLiteral("\u2026"));
    }
    if (switches.smartQuotes) {
        QString quoted;
        quoted.reserve(out.size());
        for (qsizetype i = 0; i < out.size(); ++i) {
            const QChar c = out.at(i);
            // Looks at the output, where earlier quotes are already curly. In "'a'" the single
            // quote therefore follows an opening double quote and opens as well.
            const QChar prev = quoted.isEmpty() ? QChar() : quoted.back();
            const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
            if (c == u'"')
                quoted += isOpeningContext(prev) ? QChar(0x201C) : QChar(0x201D);
            else if (c == u'\'')
                quoted += prev.isLetterOrNumber() && next.isLetterOrNumber() ? QChar(0x2019)
                          : isOpeningContext(prev)                           ? QChar(0x2018)
                                                                             : QChar(0x2019);
            else
                quoted += c;
        }
        out = quoted;
    }
    if (switches.whitespace) {
        static const QRegularExpression blanks(QStringLiteral("[ \\t]{2,}"));
        static const QRegularExpression aroundNewline(QStringLiteral("[ \\t]*\\n[ \\t]*"));
        out.replace(blanks, QStringLiteral(" "));
        // Only blanks beside a newline go; the newlines stay, since segmentText turns them into
        // forced breaks. trimmed() then drops those at either end.
        out.replace(aroundNewline, QStringLiteral("\n"));
        out = out.trimmed();
    }
    return out;
}

} // namespace kelm::news
