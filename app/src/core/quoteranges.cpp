/*
 * Reads, writes and tidies highlight ranges, and moves ranges and single positions along when
 * their text is edited. Ranges are half-open: start is the first character marked and end the one
 * after the last. Reading only checks the JSON shape, so ranges may be out of bounds until
 * normalizeHighlights has run. Both remap functions search the new text for the old words through
 * nearestOccurrence.
 */
#include "core/quoteranges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelm::news {
namespace {

// A whole number within the int range, else 0.
int wholeOrZero(const QJsonValue &value)
{
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. 2.5 gives 0, so the pair [2.5, 7] is read as 0 to 7.
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

} // namespace

bool readHighlights(const QJsonValue &value, QList<HighlightRange> &ranges, QString *error)
{
    const auto refuse = [error] {
        if (error)
            *error = QStringLiteral("highlights must be a list of [start, end] pairs.");
        return false;
    };
    if (!value.isArray())
        return refuse();
    // Collected apart from the output, so that a bad pair late in the list leaves the caller's
    // ranges as they were.
    QList<HighlightRange> read;
    for (const QJsonValue &element : value.toArray()) {
        const QJsonArray pair = element.toArray();
        if (!element.isArray() || pair.size() != 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
            return refuse();
        read << HighlightRange{wholeOrZero(pair.at(0)), wholeOrZero(pair.at(1))};
    }
    ranges = read;
    return true;
}

QJsonArray writeHighlights(const QList<HighlightRange> &ranges)
{
    QJsonArray array;
    for (const HighlightRange &range : ranges)
        array.append(QJsonArray{range.start, range.end});
    return array;
}

// With a text length of 10, the ranges 7-12, 2-5 and 5-6 are clamped and sorted to 2-5, 5-6, 7-10,
// and then merged to 2-6, 7-10.
QList<HighlightRange> normalizeHighlights(const QList<HighlightRange> &ranges, int textLength)
{
    const int m = std::max(textLength, 0);
    QList<HighlightRange> kept;
    for (const HighlightRange &range : ranges) {
        const HighlightRange clamped{std::clamp(range.start, 0, m), std::clamp(range.end, 0, m)};
        if (clamped.start < clamped.end)
            kept << clamped;
    }
    std::sort(kept.begin(), kept.end(), [](const HighlightRange &a, const HighlightRange &b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    QList<HighlightRange> merged;
    for (const HighlightRange &range : kept) {
        // Comparing with the last merged range alone is enough because the list is sorted by
        // start. The larger end is kept since a range can lie inside the one before: 0-9 and 2-4
        // stay 0-9.
        if (!merged.isEmpty() && merged.last().end >= range.start)
            merged.last().end = std::max(merged.last().end, range.end);
        else
            merged << range;
    }
    return merged;
}

int nearestOccurrence(const QString &text, const QString &snippet, int position)
{
    if (snippet.isEmpty())
        return -1;
    int best = -1;
    qint64 bestDistance = 0;
    // The search resumes one character after each hit, not after the whole snippet, so "aa" is
    // found in "aaa" at 0 and at 1.
    for (qsizetype hit = text.indexOf(snippet); hit >= 0; hit = text.indexOf(snippet, hit + 1)) {
        const qint64 distance = std::abs(qint64(hit) - position);
        if (best < 0 || distance < bestDistance) {
            best = int(hit);
            bestDistance = distance;
        }
        // Hits only move away once they pass the position.
        if (hit >= position)
            break;
    }
    return best;
}

// With "big news" edited to "the big news", the range 4-8 holds "news", which is now found at 8,
// and becomes 8-12. Two ranges may land on the same occurrence; the final normalizing merges them.
QList<HighlightRange> remapHighlights(const QList<HighlightRange> &ranges, const QString &oldText,
                                      const QString &newText)
{
    QList<HighlightRange> moved;
    for (const HighlightRange &range : ranges) {
        if (range.start < 0 || range.end > oldText.size() || range.start >= range.end)
            continue;
        const QString snippet = oldText.mid(range.start, range.end - range.start);
        const int at = nearestOccurrence(newText, snippet, range.start);
        if (at >= 0)
            moved << HighlightRange{at, at + int(snippet.size())};
    }
    return normalizeHighlights(moved, int(newText.size()));
}

int remapTextPosition(int position, const QString &oldText, const QString &newText, int window)
{
    if (position < 0)
        return -1;
    if (oldText == newText)
        return position;
    if (position >= oldText.size())
        return int(newText.size());
    // At least one character is searched for even with a window of 0, as an empty snippet would
    // never be found.
    const int length = std::max(1, std::min(int(oldText.size()) - position, window));
    const int at = nearestOccurrence(newText, oldText.mid(position, length), position);
    // When the following words are gone the position keeps its number, cut to the new length.
    return at >= 0 ? at : std::min(position, int(newText.size()));
}

QString formatHighlightRanges(const QList<HighlightRange> &ranges)
{
    QStringList pieces;
    for (const HighlightRange &range : ranges)
        pieces << QStringLiteral("%1,%2").arg(range.start).arg(range.end);
    return pieces.join(QLatin1Char(';'));
}

} // namespace kelm::news
