// What the news graphics of a scene occupy, and the layout of the 1920x1080 frame made from it.
#pragma once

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
};

// Adds what the News Bar input occupies. A bar drawn inside a box rather than over the whole
// frame occupies nothing of the frame.
void applyNewsBarInput(const InputItem &bar, const FrameBox &placement, NewsLayoutInput &input);
NewsBarLayout layoutNewsBar(const NewsLayoutInput &input);

} // namespace kelm::news
