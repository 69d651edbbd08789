// Where the news graphics sit on the 1920x1080 frame, so that every news picture draws its
// part in the same place and keeps clear of the others. Coordinates are 1920x1080 pixels.
#pragma once

#include <QList>
#include <QRectF>

namespace kelm::news {

// Where an input is drawn: its appearance of the largest weight, the program scene searched
// before the preview. Not found gives the full frame.
struct FrameBox
{
    bool found = false;
    bool onProgram = false; // found in the program scene, else in the preview
    bool fullFrame = true;  // covers the whole frame; rect and crop then keep their defaults
    bool overlay = false;   // an overlay channel or a layer, not the scene's main picture
    QRectF rect = QRectF(0, 0, 1920, 1080); // on the 1920x1080 design canvas
    QRectF crop = QRectF(0, 0, 1, 1);       // normalised, of the input's picture
    double weight = 0.0;    // 1 settled, the transition's progress, an overlay's opacity

    friend bool operator==(const FrameBox &, const FrameBox &) = default;
};

struct NewsBarRegion
{
    bool on = false;
    QRectF rect;        // kept while off, so that pictures can animate into it
    int kind = 0;       // 1 box, 2 box chip, 3 box name tag, 4 quote area, 5 comment box,
                        // 6 caption, 7 headline row, 8 ticker, 9 sign window, 10 top-row item
    double weight = 0.0;
    QList<QRectF> cutouts;

    // Numbers exactly (a NaN is never equal), rectangles fuzzily.
    bool operator==(const NewsBarRegion &other) const;
};

struct NewsBarLayout
{
    double bottomLine = 1012.0;
    QRectF contentArea;
    NewsBarRegion programBug;
    NewsBarRegion topic;
    NewsBarRegion channelBug;
    NewsBarRegion sourceCredit;
    NewsBarRegion headline;
    NewsBarRegion headlineTop;
    NewsBarRegion tickerBand;
    NewsBarRegion tickerStrip;
    NewsBarRegion caption;
    NewsBarRegion liveCaption;
    NewsBarRegion signWindow;
    double signCornerRadius = 0.0;
    bool signRound = false;
    NewsBarRegion commentBox;
    NewsBarRegion quoteArea;
    QList<NewsBarRegion> boxNameTags;
    QList<NewsBarRegion> boxChips;
    QList<NewsBarRegion> boxes;
    QList<QRectF> occupied;
    bool headlineOnTopRow = false;
    bool breaking = false;
    bool noPendingQuoteSteps = true;

    bool operator==(const NewsBarLayout &other) const;
};

// The eleven slots, then the comment box and the quote area, with the name a placeholder list
// uses for each.
struct NewsBarSlot
{
    const char *name;
    NewsBarRegion NewsBarLayout::*region;
};
const QList<NewsBarSlot> &newsBarSlots();

} // namespace kelm::news
