/*
 * Finds a font size, line breaks and a horizontal scale with which a text fits a box. The text is
 * split into unbreakable segments whose widths and gaps are measured once per size; line breaking
 * is then plain arithmetic on those lists. A greedy pass finds how many lines a width needs, and a
 * cost table spreads the segments evenly over that same number. fitText tries the style's steps in
 * order, then condensed lines at the last step's smallest size, then wider lines that overflow the
 * box; breakLines keeps one size and treats each paragraph separately.
 */
#include "news/textfit.h"

#include "news/textmeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kelm::news {
namespace {

// greedyFill adds widths up forwards and balancedBreaks backwards, so the sums can differ in their
// last digits. The slack keeps a line that exactly fills the width from passing in one and failing
// in the other.
constexpr double kFitSlack = 0.000001;

int roundedLineHeight(int size)
{
    return int(std::lround(1.35 * size));
}

struct SegmentWidths
{
    // Both lists hold one entry per segment, so the line from segment b to e is as wide as their
    // widths plus the gaps of b to e - 1.
    QList<double> widths;
    QList<double> gaps; // after each segment; 0 after the last and after a line end
};

// The segments the fitter works on: at most kMaxFittedCharacters of the text and
// kMaxFittedSegments segments. *cut is set when the text was longer.
QList<TextSegment> fittedSegments(const QString &text, const QList<TextRange> &keepTogether, bool *cut)
{
    *cut = false;
    QList<TextSegment> segments;
    if (text.size() > kMaxFittedCharacters) {
        segments = segmentText(text.left(kMaxFittedCharacters), keepTogether);
        // A word running on past the cut is left out whole.
        const QChar next = text.at(kMaxFittedCharacters);
        // A last segment ending right at the limit with no blank behind it is only part of a word.
        // A lone segment keeps its part, or no text would be left.
        if (segments.size() > 1 && segments.last().end == kMaxFittedCharacters && next != u' ' && next != u'\t'
            && next != u'\n' && next != u'\r')
            segments.removeLast();
        *cut = true;
    } else {
        segments = segmentText(text, keepTogether);
    }
    if (segments.size() > kMaxFittedSegments) {
        segments.resize(kMaxFittedSegments);
        *cut = true;
    }
    if (!segments.isEmpty())
        segments.last().breakAfter = false;
    return segments;
}

SegmentWidths measureSegments(const QString &text, const QList<TextSegment> &segments, int size, int weight,
                              double tracking, const TextMeasurer &measurer)
{
    SegmentWidths m;
    m.widths.reserve(segments.size());
    m.gaps.reserve(segments.size());
    const QStringView all(text);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const TextSegment &s = segments.at(i);
        m.widths.append(measurer.measure(all.mid(s.start, s.end - s.start), size, weight, tracking));
        if (i + 1 == segments.size() || s.breakAfter) {
            m.gaps.append(0.0);
        } else {
            const int next = segments.at(i + 1).start;
            m.gaps.append(measurer.measure(all.mid(s.end, next - s.end), size, weight, tracking));
        }
    }
    return m;
}

// Greedy filling of segments first..last; -1 (counting) when a segment alone is wider than w.
// Breaks are the last segment index of each line.
int greedyFill(const QList<TextSegment> &segs, const SegmentWidths &m, double w, int first, int last,
               bool count, QList<int> *breaks)
{
    int lines = 0;
    for (int i = first; i <= last;) {
        double width = m.widths.at(i);
        // Checking the first segment of each line is enough, since the loop below appends nothing
        // that makes a line too wide. Without count, an oversized segment simply stays alone on
        // its line.
        if (count && width > w + kFitSlack)
            return -1;
        int e = i;
        // With w 80, widths 40, 30, 50 and gaps of 5, the first line reaches 75; the third segment
        // would make it 130, so the breaks are 1 and 2.
        while (!segs.at(e).breakAfter && e + 1 <= last && width + m.gaps.at(e) + m.widths.at(e + 1) <= w + kFitSlack) {
            width += m.gaps.at(e) + m.widths.at(e + 1);
            ++e;
        }
        ++lines;
        if (breaks)
            breaks->append(e);
        i = e + 1;
    }
    return lines;
}

int countGreedyLines(const QList<TextSegment> &segs, const SegmentWidths &m, double w, int first, int last)
{
    return greedyFill(segs, m, w, first, last, true, nullptr);
}

QList<int> greedyBreaks(const QList<TextSegment> &segs, const SegmentWidths &m, double w, int first, int last)
{
    QList<int> breaks;
    greedyFill(segs, m, w, first, last, false, &breaks);
    return breaks;
}

int lettersBetween(const QString &text, int from, int to)
{
    int letters = 0;
    for (int i = from; i < to; ++i)
        letters += text.at(i).isLetterOrNumber() ? 1 : 0;
    return letters;
}

// The breaks of exactly lineCount lines over segments first..last whose squared slack is least;
// empty when no such arrangement exists. A paragraph's last wrapped line keeps minLetters.
QList<int> balancedBreaks(const QString &text, const QList<TextSegment> &segs, const SegmentWidths &m, double w,
                          int first, int last, int lineCount, int minLetters)
{
    const int n = last - first + 1;
    if (lineCount < 1 || lineCount > n)
        return {};
    constexpr double inf = std::numeric_limits<double>::infinity();
    const size_t columns = size_t(n) + 1;
    // cost at (k, j) is the least squared slack of the first j segments on k lines; back holds how
    // many of them come before line k. Only (0, 0) starts finite, so each arrangement begins at
    // first and skips nothing.
    std::vector<double> cost(size_t(lineCount + 1) * columns, inf);
    std::vector<int> back(size_t(lineCount + 1) * columns, -1);
    const auto at = [columns](int k, int j) { return size_t(k) * columns + size_t(j); };
    cost[at(0, 0)] = 0.0;
    for (int k = 1; k <= lineCount; ++k) {
        for (int j = 1; j <= n; ++j) {
            const int e = first + j - 1;
            double width = 0.0;
            for (int s = e; s >= first; --s) {
                // Segments s..e-1 may not end a paragraph, and a longer line only gets wider.
                if (s < e && segs.at(s).breakAfter)
                    break;
                width += m.widths.at(s) + (s < e ? m.gaps.at(s) : 0.0);
                if (width > w + kFitSlack)
                    break;
                const double before = cost[at(k - 1, s - first)];
                if (before == inf)
                    continue;
                const bool endsParagraph = e == last || segs.at(e).breakAfter;
                // The test for 0 guards the index s - 1. When breakLines passes a later paragraph,
                // the segment before it has breakAfter set, so its first line is recognised too.
                const bool firstLine = s == 0 || segs.at(s - 1).breakAfter;
                // Skips this start but goes on: beginning the line a segment earlier adds letters
                // and may still reach the minimum.
                if (minLetters > 0 && endsParagraph && !firstLine
                    && lettersBetween(text, segs.at(s).start, segs.at(e).end) < minLetters)
                    continue;
                // With w 100, widths 40, 40, 30 and gaps of 10 on two lines, 90 and 30 cost 100 +
                // 4900, but 40 and 80 cost 3600 + 400, so the break falls after the first segment.
                const double candidate = before + (w - width) * (w - width);
                if (candidate < cost[at(k, j)]) {
                    cost[at(k, j)] = candidate;
                    back[at(k, j)] = s - first;
                }
            }
        }
    }
    if (cost[at(lineCount, n)] == inf)
        return {};
    QList<int> breaks(lineCount);
    // Walks back from the complete text: line k ends at the j-th segment, and back gives the
    // number of segments left for the lines above it.
    for (int k = lineCount, j = n; k >= 1; --k) {
        breaks[k - 1] = first + j - 1;
        j = back[at(k, j)];
    }
    return breaks;
}

// Replaces all three lists, so nothing of an earlier rejected try remains. breaks must rise and
// end with the last segment; blanks at a break belong to no line.
void assignLines(FittedText &fit, const QString &text, const QList<TextSegment> &segs, const SegmentWidths &m,
                 const QList<int> &breaks)
{
    fit.lines.clear();
    fit.ranges.clear();
    fit.lineWidths.clear();
    int b = 0;
    for (const int e : breaks) {
        double width = 0.0;
        for (int i = b; i <= e; ++i)
            width += m.widths.at(i) + (i < e ? m.gaps.at(i) : 0.0);
        const TextRange range{segs.at(b).start, segs.at(e).end};
        fit.lines.append(text.mid(range.start, range.end - range.start));
        fit.ranges.append(range);
        fit.lineWidths.append(width);
        b = e + 1;
    }
}

int paragraphCount(const QList<TextSegment> &segs)
{
    // Needs at least one segment because of end() - 1; fitText returns earlier on an empty list.
    // The leading 1 stands for the last paragraph.
    return 1 + int(std::count_if(segs.begin(), segs.end() - 1, [](const TextSegment &s) { return s.breakAfter; }));
}

bool tryLayout(FittedText &fit, const QString &text, const QList<TextSegment> &segs, const SegmentWidths &m, double w,
               int maxLines, bool balance, int minLetters)
{
    const int last = int(segs.size()) - 1;
    const int lines = countGreedyLines(segs, m, w, 0, last);
    if (lines == -1 || lines > maxLines)
        return false;
    QList<int> breaks;
    // Balancing reuses the greedy count, the fewest lines possible at this width, so it never adds
    // height. If each paragraph takes one line, there is nothing to shift.
    if (balance && lines > paragraphCount(segs)) {
        breaks = balancedBreaks(text, segs, m, w, 0, last, lines, minLetters);
        if (breaks.isEmpty())
            breaks = balancedBreaks(text, segs, m, w, 0, last, lines, 0);
    }
    if (breaks.isEmpty())
        breaks = greedyBreaks(segs, m, w, 0, last);
    assignLines(fit, text, segs, m, breaks);
    return true;
}

// Sizes from large to small. low is appended after the loop so that it is tried even when the
// decrement misses it: 50 down to 44 by 4 gives 50, 46, 44.
QList<int> stepSizes(const SizeStep &step, int decrement)
{
    const int low = std::min(step.minSize, step.pixelSize);
    const int by = std::max(decrement, 1);
    QList<int> sizes;
    for (int d = step.pixelSize; d > low; d -= by)
        sizes.append(d);
    sizes.append(low);
    return sizes;
}

} // namespace

int SizeStep::lineHeightFor(int size) const
{
    if (lineHeight <= 0)
        return roundedLineHeight(size);
    // A pitch of 64 at 50 px becomes 3072 / 50 at 48 px, cut to 61.
    return std::max(int(qint64(lineHeight) * size / std::max(pixelSize, 1)), size);
}

double FittedText::maxLineWidth() const
{
    return lineWidths.isEmpty() ? 0.0 : *std::max_element(lineWidths.begin(), lineWidths.end());
}

TextRoleSpec textRoleSpec(int role)
{
    // A role's number is its position here, so reordering the entries changes what callers get.
    // Role 1, for example, is 58 px at weight 800, going down to 44.
    static const TextRoleSpec roles[] = {
        {64, 900, 0, 0, 64},  {58, 800, -1.0, 0, 44}, {50, 800, -1.0, 64, 44}, {56, 800, 0, 76, 44},
        {52, 700, 0, 72, 36}, {44, 700, 0, 64, 36},   {46, 700, 0, 62, 40},    {40, 600, 0, 56, 40},
        {52, 800, 0, 66, 36}, {36, 500, 0, 56, 28},   {34, 700, 0, 0, 28},     {30, 700, 0, 0, 26},
        {27, 500, 0, 0, 24},  {30, 800, 0, 0, 30},    {24, 500, 0, 0, 20},     {22, 500, 0, 0, 18},
        {22, 700, 0, 0, 18},
    };
    if (role < 0 || role >= int(std::size(roles)))
        return {36, 500, 0, 0, 0};
    return roles[role];
}

TextStyle::TextStyle(double boxWidth, bool twoLines)
    : width(boxWidth)
{
    steps = {{1, 58, 50, 0}, twoLines ? SizeStep{2, 50, 44, 64} : SizeStep{1, 50, 44, 0}};
}

TextStyle TextStyle::fromRole(double boxWidth, const TextRoleSpec &spec)
{
    TextStyle style(boxWidth);
    // sizeStep, squeeze and balance keep the constructor's defaults. A minSize of 0 has to become
    // the pixel size, or stepSizes would run down to 0.
    style.steps = {{1, spec.pixelSize, spec.minSize < 1 ? spec.pixelSize : spec.minSize, spec.lineHeight}};
    style.weight = spec.weight;
    style.tracking = spec.tracking;
    return style;
}

FittedText breakLines(const QString &text, double maxWidth, int pixelSize, int weight, double tracking,
                      const TextMeasurer &measurer, bool balance, const QList<TextRange> &keepTogether)
{
    FittedText fit;
    fit.pixelSize = pixelSize;
    fit.lineHeight = roundedLineHeight(pixelSize);
    fit.weight = weight;
    fit.tracking = tracking;
    bool cut = false;
    const QList<TextSegment> segs = fittedSegments(text, keepTogether, &cut);
    if (segs.isEmpty())
        return fit;
    const SegmentWidths m = measureSegments(text, segs, pixelSize, weight, tracking, measurer);
    QList<int> breaks;
    // Goes paragraph by paragraph, so one with an oversized segment gets greedy lines while the
    // others are still balanced.
    for (int first = 0; first < segs.size();) {
        int last = first;
        while (last + 1 < segs.size() && !segs.at(last).breakAfter)
            ++last;
        const bool tooWide = std::any_of(m.widths.begin() + first, m.widths.begin() + last + 1,
                                         [maxWidth](double w) { return w > maxWidth + kFitSlack; });
        QList<int> paragraph;
        if (tooWide) {
            fit.overflow = true;
        } else if (const int lines = countGreedyLines(segs, m, maxWidth, first, last); balance && lines > 1) {
            paragraph = balancedBreaks(text, segs, m, maxWidth, first, last, lines, 3);
            if (paragraph.isEmpty())
                paragraph = balancedBreaks(text, segs, m, maxWidth, first, last, lines, 0);
        }
        if (paragraph.isEmpty())
            paragraph = greedyBreaks(segs, m, maxWidth, first, last);
        breaks += paragraph;
        first = last + 1;
    }
    assignLines(fit, text, segs, m, breaks);
    fit.overflow = fit.overflow || cut;
    fit.stepIndex = fit.overflow ? -1 : 0;
    return fit;
}

FittedText fitText(const QString &text, const TextStyle &style, const TextMeasurer &measurer)
{
    FittedText fit;
    fit.weight = style.weight;
    fit.tracking = style.tracking;
    if (style.steps.isEmpty())
        return fit;
    bool cut = false;
    const QList<TextSegment> segs = fittedSegments(text, style.keepTogether, &cut);
    if (segs.isEmpty()) {
        const SizeStep &first = style.steps.constFirst();
        fit.pixelSize = first.pixelSize;
        fit.lineHeight = first.lineHeightFor(first.pixelSize);
        fit.stepIndex = 0;
        return fit;
    }
    const auto finish = [cut](FittedText &result) {
        if (cut) {
            result.overflow = true;
            result.stepIndex = -1;
        }
        return result;
    };
    const double w = std::max(style.width, 1.0);
    for (qsizetype k = 0; k < style.steps.size(); ++k) {
        const SizeStep &step = style.steps.at(k);
        for (const int size : stepSizes(step, style.sizeStep)) {
            const SegmentWidths m = measureSegments(text, segs, size, style.weight, style.tracking, measurer);
            if (!tryLayout(fit, text, segs, m, w, step.maxLines, style.balance, style.minLastLineLetters))
                continue;
            const int h = step.lineHeightFor(size);
            // Too tall is not final: a smaller size can lower both the pitch and the number of
            // lines.
            if (style.maxHeight > 0 && double(h) * fit.lines.size() > style.maxHeight + 0.5)
                continue;
            fit.pixelSize = size;
            fit.lineHeight = h;
            fit.scaleX = 1.0;
            fit.stepIndex = int(k);
            fit.overflow = false;
            return finish(fit);
        }
    }

    // Nothing fitted: the smallest size of the last step, condensed as far as the style allows.
    const SizeStep &f = style.steps.constLast();
    const int g = std::min(f.pixelSize, f.minSize);
    const SegmentWidths m = measureSegments(text, segs, g, style.weight, style.tracking, measurer);
    // Condensing never goes below half width. Lines may be broken at w / u because scaling brings
    // them back: w 920 and squeeze 0.08 give u 0.92 and v 1000.
    const double u = std::clamp(1.0 - style.squeeze, 0.5, 1.0);
    const int h = f.lineHeightFor(g);
    const double v = w / u;
    fit.pixelSize = g;
    fit.lineHeight = h;
    if (tryLayout(fit, text, segs, m, v, f.maxLines, style.balance, style.minLastLineLetters)
        && (style.maxHeight <= 0 || style.maxHeight + 0.5 >= double(h) * fit.lines.size())) {
        const double widest = fit.maxLineWidth();
        const double s = std::min(w / std::max(widest, 0.000001), 1.0);
        // Rounds up to thousandths; the tiny subtraction keeps rounding noise from lifting a ratio
        // that is already exact. If the result overshoots, the plain ratio is taken: w 920 and a
        // widest line of 960 give 0.959 and 920.64, so the scale becomes about 0.9583.
        double scale = std::ceil(std::max(s, u) * 1000 - 0.000000001) / 1000;
        if (widest * scale > w + kFitSlack)
            scale = std::max(w / widest, u);
        fit.scaleX = scale;
        fit.stepIndex = int(style.steps.size()) - 1;
        fit.overflow = false;
        return finish(fit);
    }

    // Even condensed it does not fit: the narrowest width at which the lines are few enough.
    fit.scaleX = u;
    fit.stepIndex = -1;
    fit.overflow = true;
    const int last = int(segs.size()) - 1;
    double hi = v;
    for (qsizetype i = 0; i < segs.size(); ++i)
        hi += m.widths.at(i) + m.gaps.at(i);
    for (int i = 0; i < 40 && countGreedyLines(segs, m, hi, 0, last) > f.maxLines; ++i)
        hi *= 2;
    double lo = v;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        // More width never needs more lines, so halving the interval works; -1 means too narrow.
        // If only the height failed, hi closes in on v. If there are more paragraphs than
        // maxLines, no width helps and hi stays put.
        const int lines = countGreedyLines(segs, m, mid, 0, last);
        if (lines >= 0 && lines <= f.maxLines)
            hi = mid;
        else
            lo = mid;
    }
    // Paragraphs cannot share a line, so the limit rises to their number. Lines broken at hi may
    // exceed w even after scaling, which overflow reports.
    if (!tryLayout(fit, text, segs, m, hi, std::max(f.maxLines, paragraphCount(segs)), style.balance,
                   style.minLastLineLetters))
        assignLines(fit, text, segs, m, greedyBreaks(segs, m, hi, 0, last));
    return fit;
}

} // namespace kelm::news
