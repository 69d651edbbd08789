/*
 * Compares two layouts and holds the table that ties each single region to its name. The layout
 * comparison walks that table instead of naming the regions again, and every region goes through
 * the same region comparison. The plain values are tested first, the lists last.
 */
#include "news/newsbarlayout.h"

namespace kelm::news {
namespace {

// The order counts: the same rectangles in another order are a different list.
bool sameRectLists(const QList<QRectF> &a, const QList<QRectF> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i)))
            return false;
    }
    return true;
}

} // namespace

// The rectangle counts even while a region is off, because it is kept then for animations to use.
bool NewsBarRegion::operator==(const NewsBarRegion &other) const
{
    return kind == other.kind && rect == other.rect && on == other.on && weight == other.weight
           && sameRectLists(cutouts, other.cutouts);
}

// Built on the first call and shared afterwards. A region added to NewsBarLayout needs a row here,
// or the layout comparison will not notice its changes.
const QList<NewsBarSlot> &newsBarSlots()
{
    static const QList<NewsBarSlot> barSlots = {
        {"programBug", &NewsBarLayout::programBug},   {"topic", &NewsBarLayout::topic},
        {"channelBug", &NewsBarLayout::channelBug},   {"sourceCredit", &NewsBarLayout::sourceCredit},
        {"headline", &NewsBarLayout::headline},       {"headlineTop", &NewsBarLayout::headlineTop},
        {"tickerBand", &NewsBarLayout::tickerBand},   {"tickerStrip", &NewsBarLayout::tickerStrip},
        {"caption", &NewsBarLayout::caption},         {"liveCaption", &NewsBarLayout::liveCaption},
        {"signWindow", &NewsBarLayout::signWindow},   {"commentBox", &NewsBarLayout::commentBox},
        {"quoteArea", &NewsBarLayout::quoteArea},
    };
    return barSlots;
}

bool NewsBarLayout::operator==(const NewsBarLayout &other) const
{
    if (!(bottomLine == other.bottomLine && contentArea == other.contentArea
          && signCornerRadius == other.signCornerRadius && signRound == other.signRound
          && headlineOnTopRow == other.headlineOnTopRow && breaking == other.breaking
          && noPendingQuoteSteps == other.noPendingQuoteSteps))
        return false;
    for (const NewsBarSlot &slot : newsBarSlots()) {
        // slot.region is a pointer to a member, so one row picks the same region out of both
        // layouts.
        if (!(this->*slot.region == other.*slot.region))
            return false;
    }
    return boxNameTags == other.boxNameTags && boxChips == other.boxChips && boxes == other.boxes
           && sameRectLists(occupied, other.occupied);
}

} // namespace kelm::news
