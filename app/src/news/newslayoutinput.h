// What the news graphics of a scene occupy, and the layout of the 1920x1080 frame made from it.
#pragma once

#include "news/layoutboxes.h"
#include "news/newsbarlayout.h"

namespace kelm {
struct InputItem;
}

namespace kelm::news {

struct NewsLayoutInput
{
    int safeProfile = 0; // 0 online, 1 broadcast (its safe area ends higher)
    bool programBug = false;
    double programBugWidth = 200.0;
    bool topic = false;
    double topicWidth = 0.0; // 0: all the room between the bugs
    bool channelBug = false;
    double channelBugWidth = 160.0;
    bool ticker = false;
    int tickerMode = 0;     // 0 the 56-high strip, 1 the 156-high band
    int headlineLines = 0;  // 0 no headline, else 1 or 2
    int headlinePlacement = 0; // 0 at the bottom, 1 attached above the ticker, 2 at the top
    bool breaking = false;
    bool quote = false;               // a full-frame quote card is shown
    bool quoteStepsRemaining = false; // a quote card on program has further steps
    QList<NewsLayoutBox> boxes;       // boxes and boxed cards on screen, in scene order
};

// Where one input of a scene is seen, as the news layout counts it.
struct OccupancyPlacement
{
    double visibility = 1.0; // 0 or less: not seen
    bool fillsFrame = true;
    QRectF rect = QRectF(0, 0, 1920, 1080); // in the 1920x1080 frame
    bool onProgram = false;
    int boxCount = 0; // boxes of the input's layout preset
};

// Adds what one input of a scene occupies: its layout's boxes, mapped into its rectangle, then a
// quote card or a news bar.
void addInputOccupancy(const InputItem &input, const OccupancyPlacement &placement, NewsLayoutInput &layoutInput);
// A boxed quote card occupies its box; a full-frame one the whole frame.
void applyQuoteInput(const InputItem &quote, const OccupancyPlacement &placement, NewsLayoutInput &layoutInput);

// Adds what the News Bar input occupies. A bar drawn inside a box rather than over the whole
// frame occupies nothing of the frame.
void applyNewsBarInput(const InputItem &bar, const FrameBox &placement, NewsLayoutInput &input);
NewsBarLayout layoutNewsBar(const NewsLayoutInput &input);

} // namespace kelm::news
