// The boxes a multi-box layout input shows, one per active layer slot, in 1920x1080 pixels.
#pragma once

#include <QList>
#include <QRectF>
#include <QUuid>

namespace kelm {
struct InputItem;
}

namespace kelm::news {

// One box of a layout as the news layout avoids it.
struct NewsLayoutBox
{
    QRectF rect;              // frame pixels
    int role = 0;             // 0 person, 1 material, 2 remote
    int style = 0;            // 0 bleed, 1 card, 2 margins
    bool tagShown = false;
    double tagWidth = 0.0;    // 0: as wide as the box allows; scales with the box
    bool tagStacked = false;  // two stacked lines
    bool boxShown = false;    // the box itself is a region of the layout
    bool creditPresent = false;
    double creditWidth = 0.0; // 0: 240
    QUuid input;              // the input that owns the box

    friend bool operator==(const NewsLayoutBox &, const NewsLayoutBox &) = default;
};

struct ActiveLayoutBox
{
    int slot = 0; // layer slot 0..9
    NewsLayoutBox box;
};

// Slots that are on and are a box of the layout or hold an input, in slot order; empty for an
// input without a layout preset. `boxCount` is the number of boxes of the input's preset.
QList<ActiveLayoutBox> activeLayoutBoxes(const InputItem &input, int boxCount);

// The visible part of a layer position, in frame pixels.
QRectF boxPixelRect(const QRectF &destination);

} // namespace kelm::news
