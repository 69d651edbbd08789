/*
 * Picks a text size for a name tag by trying layouts from largest to smallest until one is narrow
 * enough. Each attempt measures both texts through the given measurer and adds fixed padding. If
 * none fits, the last attempt is narrowed horizontally.
 */
#include "layouts/nametagfit.h"
#include "news/newspictures.h"

#include <QFontMetricsF>
#include <QList>
#include <algorithm>

namespace kelm::news {
namespace {

struct Step
{
    int nameSize;
    int lineSize;
    bool twoLines;
    bool useShort;
};

FittedNameTag measureStep(const Step &step, const QString &name, const QString &second, const TextMeasurer &m)
{
    FittedNameTag fit;
    fit.name = name;
    fit.line = second;
    fit.nameSize = step.nameSize;
    fit.lineSize = step.lineSize;
    fit.twoLines = step.twoLines;
    fit.shortLine = step.useShort;
    fit.nameWidth = name.isEmpty() ? 0.0 : m.measure(name, step.nameSize, 700, 0);
    fit.lineWidth = second.isEmpty() ? 0.0 : m.measure(second, step.lineSize, 500, 0);
    // Two lines share the wider text's width; one line adds both and a 14 px gap. Widths of 200
    // and 300 give 300 + 48 = 348 or 514 + 48 = 562.
    const double content = step.twoLines ? std::max(fit.nameWidth, fit.lineWidth)
                                         : fit.nameWidth + (second.isEmpty() ? 0.0 : fit.lineWidth + 14);
    fit.width = content + 48;
    fit.height = step.twoLines ? 88 : 60;
    return fit;
}

} // namespace

double FontMeasurer::measure(const QString &text, int pixelSize, int weight, double tracking) const
{
    // The text is appended, not passed to arg(), so a "%1" inside a name stays as it is.
    const QString key = QStringLiteral("%1|%2|%3|").arg(pixelSize).arg(weight).arg(tracking) + text;
    const auto found = m_widths.constFind(key);
    if (found != m_widths.cend())
        return *found;
    const double width = QFontMetricsF(newsFont(pixelSize, weight, tracking)).horizontalAdvance(text);
    // The names of one production are few; a runaway list of texts starts the store afresh.
    if (m_widths.size() > 4096)
        m_widths.clear();
    m_widths.insert(key, width);
    return width;
}

FittedNameTag fitNameTag(const QString &name, const QString &line, const QString &shortLine, double maxWidth,
                         const TextMeasurer &measurer)
{
    if (name.isEmpty() && line.isEmpty())
        return FittedNameTag();
    QList<Step> steps;
    if (line.isEmpty()) {
        steps = {{34, 24, false, false}, {28, 24, false, false}};
    } else {
        // The full second text goes through all four sizes before the shorter one is tried.
        steps = {{34, 24, false, false}, {34, 20, false, false}, {34, 22, true, false}, {28, 22, true, false}};
        if (!shortLine.isEmpty() && shortLine != line)
            steps += {{34, 24, false, true}, {34, 20, false, true}, {34, 22, true, true}, {28, 22, true, true}};
    }
    FittedNameTag fit;
    for (const Step &step : steps) {
        fit = measureStep(step, name, step.useShort ? shortLine : line, measurer);
        if (fit.width <= maxWidth + 0.01)
            return fit;
    }
    // The 48 px padding is not scaled. With content 600 and maxWidth 600, needed is 552 / 600 =
    // 0.92 and the tag just fits; with maxWidth 500 it is 0.753, so the scale stops at 0.92, the
    // width stays 600 and squeezed reports the overrun.
    const double needed = (maxWidth - 48) / std::max(fit.width - 48, 1.0);
    fit.hScale = std::clamp(needed, 0.92, 1.0);
    fit.width = (fit.width - 48) * fit.hScale + 48;
    fit.squeezed = needed < 0.92;
    return fit;
}

} // namespace kelm::news
