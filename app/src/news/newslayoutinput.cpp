/*
 * Gathers what news bars show into one layout input and computes the frame's regions from it. Bars
 * are applied one after another, and the layout is then worked out from the bottom up: ticker,
 * bottom line, headline, and the content area left above them. Regions that are off still carry a
 * rectangle, so readers must test their on flag.
 */
#include "news/newslayoutinput.h"

#include "core/inputitem.h"

#include <algorithm>

namespace kelm::news {
namespace {

constexpr double kLeft = 96.0;
constexpr double kRight = 1824.0;
constexpr double kWidth = kRight - kLeft;

NewsBarRegion region(const QRectF &rect, int kind, bool on)
{
    NewsBarRegion made;
    made.on = on;
    made.rect = rect;
    made.kind = kind;
    made.weight = on ? 1.0 : 0.0;
    return made;
}

// Skips regions that are off, since their rectangles are filled in too. The result is null when no
// part is on, which layoutNewsBar relies on.
QRectF unite(const QList<const NewsBarRegion *> &parts)
{
    QRectF all;
    for (const NewsBarRegion *part : parts) {
        if (part->on)
            all = all.isNull() ? part->rect : all.united(part->rect);
    }
    return all;
}

} // namespace

void applyNewsBarInput(const InputItem &bar, const FrameBox &placement, NewsLayoutInput &input)
{
    // A bar whose placement was not found is counted as if it covered the frame.
    if (placement.found && !placement.fullFrame)
        return;
    const NewsBarSettings &settings = bar.newsBar;
    // Flags are only ever switched on, so several bars add up. For the bug's width the last bar
    // with a positive fixed width counts; otherwise the value already there stays.
    if (!settings.programBug.isEmpty()) {
        input.programBug = true;
        if (settings.programBugFixedWidth > 0)
            input.programBugWidth = settings.programBugFixedWidth;
    }
    input.topic = input.topic || !settings.topic.isEmpty();
    input.channelBug = input.channelBug || !settings.channelBug.isEmpty();
    input.ticker = input.ticker || !settings.tickerItems.isEmpty();
    // The tallest headline of the whole list decides, not just one on show, so one text with a
    // line break reserves two lines.
    for (const Headline &headline : settings.items)
        input.headlineLines = std::max(input.headlineLines, headline.text.contains(QLatin1Char('\n')) ? 2 : 1);
    input.breaking = input.breaking || settings.breaking;
}

NewsBarLayout layoutNewsBar(const NewsLayoutInput &input)
{
    NewsBarLayout layout;
    const double safeBottom = input.safeProfile == 1 ? 978.0 : 1026.0;

    const bool band = input.tickerMode == 1;
    layout.tickerBand = region(QRectF(0, safeBottom - 156, 1920, 156), 8, input.ticker && band);
    layout.tickerStrip = region(QRectF(0, safeBottom - 56, 1920, 56), 8, input.ticker && !band);
    const double tickerTop = band ? layout.tickerBand.rect.top() : layout.tickerStrip.rect.top();
    // Online, the strip starts at 1026 - 56 = 970 and the bottom line is 954; with the band it is
    // 870 and 854.
    layout.bottomLine = input.ticker ? tickerTop - 16 : safeBottom;

    const double bugWidth = std::clamp(input.programBugWidth, 24.0, 240.0);
    layout.programBug = region(QRectF(kLeft, 54, bugWidth, 56), 10, input.programBug);
    const double channelWidth = std::clamp(input.channelBugWidth, 24.0, 480.0);
    layout.channelBug = region(QRectF(kRight - channelWidth, 54, channelWidth, 72), 10, input.channelBug);
    // With both bugs at their default widths, the topic runs from 96 + 200 + 12 = 308 to 1664 - 24
    // = 1640, so it is 1332 wide.
    const double topicLeft = input.programBug ? layout.programBug.rect.right() + 12 : kLeft;
    const double topicRight = input.channelBug ? layout.channelBug.rect.left() - 24 : kRight;
    double topicWidth = std::max(0.0, topicRight - topicLeft);
    if (input.topicWidth > 0)
        topicWidth = std::min(topicWidth, input.topicWidth);
    layout.topic = region(QRectF(topicLeft, 58, topicWidth, 48), 10, input.topic);

    const bool twoLines = input.headlineLines == 2;
    const bool headline = input.headlineLines > 0;
    QRectF headlineRect;
    if (input.headlinePlacement == 2) {
        headlineRect = QRectF(kLeft, 122, kWidth, twoLines ? 112 : 64);
    } else if (input.headlinePlacement == 1 && input.ticker) {
        // Sits directly on the ticker without the gap of 16 and is 156 high for one line or two.
        // Without a ticker, placement 1 falls through to the bottom case.
        headlineRect = QRectF(kLeft, tickerTop - 156, kWidth, 156);
    } else {
        const double height = twoLines ? 160 : 104;
        headlineRect = QRectF(kLeft, layout.bottomLine - height, kWidth, height);
    }
    layout.headline = region(headlineRect, 7, headline);
    const bool headlineAtBottom = headline && input.headlinePlacement != 2;

    // Online with the strip and a two-line bottom headline, the headline starts at 954 - 160 =
    // 794, so the content ends at 770 and is 642 high.
    const double freeBottom = (headlineAtBottom ? headlineRect.top() : layout.bottomLine) - 24;
    layout.contentArea = QRectF(kLeft, 128, kWidth, std::max(0.0, freeBottom - 128));
    layout.quoteArea = region(layout.contentArea, 4, true);

    QList<const NewsBarRegion *> top = {&layout.programBug, &layout.topic, &layout.channelBug};
    QList<const NewsBarRegion *> bottom = {&layout.tickerBand, &layout.tickerStrip};
    (headlineAtBottom ? bottom : top).append(&layout.headline);
    const QRectF topRow = unite(top);
    QRectF bottomRow = unite(bottom);
    // Extends the row to the frame's lower edge, so the margin below the safe area counts as
    // occupied. The null test comes first because setBottom would turn an empty row into a real
    // rectangle.
    if (!bottomRow.isNull() && (input.headlinePlacement == 1 || input.ticker))
        bottomRow.setBottom(1080);
    for (const QRectF &rect : {topRow, bottomRow}) {
        if (!rect.isNull())
            layout.occupied.append(rect);
    }
    layout.breaking = input.breaking;
    return layout;
}

} // namespace kelm::news
