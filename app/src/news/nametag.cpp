/*
 * Picks the arrangement of a name tag by trial: fitNameTag walks a fixed list of candidates,
 * measureNameTag works out the whole width of each, and the first one within the limit is returned
 * unscaled. When none fits, the last candidate measured is the one that gets shrunk, so the order
 * of the lists decides both the preference and the fallback. Nothing is kept between calls.
 */
#include "news/nametag.h"

#include "news/textmeasure.h"

#include <algorithm>
#include <array>

namespace kelm::news {
namespace {

// Part of every measured width, and taken out again before the text is scaled.
constexpr double kInnerMargin = 48.0;

} // namespace

NameTagFit measureNameTag(const QString &name, const QString &secondLine, const QString &shortForm,
                          const NameTagCandidate &candidate, const TextMeasurer &measurer)
{
    NameTagFit fit;
    fit.name = name;
    fit.secondLine = candidate.useShort ? shortForm : secondLine;
    fit.nameSize = candidate.nameSize;
    fit.secondSize = candidate.secondSize;
    fit.useShort = candidate.useShort;
    // Without a second line a stacked candidate becomes a one-line tag, 60 high.
    fit.stacked = candidate.stacked && !fit.secondLine.isEmpty();
    fit.nameWidth = measurer.measure(name, fit.nameSize, 700, 0);
    fit.secondWidth = fit.secondLine.isEmpty() ? 0.0 : measurer.measure(fit.secondLine, fit.secondSize, 500, 0);
    // A name of 200 and a second line of 100 give 200 + 14 + 100 + 48 = 362 in one row, but 200 +
    // 48 = 248 when stacked.
    const double text = fit.stacked ? std::max(fit.nameWidth, fit.secondWidth)
                                    : fit.nameWidth + (fit.secondLine.isEmpty() ? 0.0 : 14 + fit.secondWidth);
    fit.width = text + kInnerMargin;
    fit.height = fit.stacked ? 88 : 60;
    return fit;
}

NameTagFit fitNameTag(const QString &name, const QString &secondLine, const QString &shortForm, double maxWidth,
                      const TextMeasurer &measurer)
{
    if (name.isEmpty() && secondLine.isEmpty()) {
        NameTagFit empty;
        return empty;
    }
    // The last four repeat the first four with the short form, so a count of 4 cuts the short form
    // off.
    static constexpr std::array<NameTagCandidate, 8> full = {{{34, 24, false, false}, {34, 20, false, false},
                                                              {34, 22, true, false}, {28, 22, true, false},
                                                              {34, 24, false, true}, {34, 20, false, true},
                                                              {34, 22, true, true}, {28, 22, true, true}}};
    static constexpr std::array<NameTagCandidate, 2> nameOnly = {{{34, 24, false, false}, {28, 24, false, false}}};
    const NameTagCandidate *first = nameOnly.data();
    size_t count = nameOnly.size();
    if (!secondLine.isEmpty()) {
        first = full.data();
        count = !shortForm.isEmpty() && shortForm != secondLine ? 8 : 4;
    }
    NameTagFit fit;
    for (size_t i = 0; i < count; ++i) {
        fit = measureNameTag(name, secondLine, shortForm, first[i], measurer);
        // The hundredth of a pixel keeps rounding in the measured widths from rejecting an exact
        // fit.
        if (fit.width <= maxWidth + 0.01)
            return fit;
    }
    // The inner margin never shrinks; the text does, to 92 % at most.
    const double shrink = (maxWidth - kInnerMargin) / std::max(fit.width - kInnerMargin, 1.0);
    // With a limit of 400 and a last width of 428 the scale is 352 / 380, about 0.926, and the
    // width becomes 400. nameWidth and secondWidth stay unscaled.
    fit.scale = std::clamp(shrink, 0.92, 1.0);
    fit.overflow = shrink < 0.92;
    fit.width = (fit.width - kInnerMargin) * fit.scale + kInnerMargin;
    return fit;
}

} // namespace kelm::news
