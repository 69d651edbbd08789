/*
 * Swaps a News Bar's live settings for new ones while its animations run on. Both public functions
 * end in one shared routine that builds the result aside, compares it with the live record, stamps
 * the change times and only then overwrites the live record. They differ in how a changed headline
 * is recognised: a plain replacement goes by index, a staged copy by id.
 */
#include "news/newsbarchange.h"

#include <algorithm>

namespace kelm::news {
namespace {

// The index is clamped because settings may hold one beyond their list; -1 stands for no
// headlines.
int currentIndex(const NewsBarSettings &bar)
{
    return bar.items.isEmpty() ? -1 : std::clamp(bar.current, 0, int(bar.items.size()) - 1);
}

bool sameLook(const NewsBarSettings &a, const NewsBarSettings &b)
{
    return a.design == b.design && a.colours == b.colours && a.placement == b.placement && a.row == b.row;
}

QString currentText(const NewsBarSettings &bar)
{
    const Headline *headline = bar.currentHeadline();
    return headline ? headline->text : QString();
}

void replace(NewsBarSettings &live, const NewsBarSettings &next, qint64 nowMs, bool followById)
{
    NewsBarSettings result = next;
    // Whatever run-time part `next` carries is dropped here.
    result.runtime = live.runtime;
    NewsBarRuntimeState &rt = result.runtime;
    const int before = currentIndex(live);
    const int after = currentIndex(result);
    const Headline *was = live.currentHeadline();
    const Headline *is = result.currentHeadline();
    // By index, rewording the headline in place is no headline change. By id, the same headline
    // moving from place 1 to place 3 is none either, while another id at the same place is.
    const bool headlineChanged = followById ? (was == nullptr) != (is == nullptr) || (was && was->id != is->id)
                                            : before != after;
    if (headlineChanged) {
        rt.previousHeadline = before;
        // An unchanged index also gives -1, which can happen when following by id.
        rt.headlineDirection = after > before ? 1 : -1;
        rt.headlineChangedAt = nowMs;
    }
    if (result.headlineIn != live.headlineIn)
        rt.headlineInChangedAt = nowMs;
    if (result.breaking != live.breaking)
        rt.breakingChangedAt = nowMs;
    if (result.topic != live.topic) {
        rt.previousTopic = live.topic;
        rt.topicChangedAt = nowMs;
    }
    const bool tickerChanged = result.tickerItems != live.tickerItems;
    if (tickerChanged)
        rt.tickerChangedAt = nowMs;
    // The text is compared as well, so rewording the current headline counts as new content even
    // when its index and id stay.
    if (tickerChanged || currentText(result) != currentText(live))
        rt.contentChangedAt = nowMs;
    if (!sameLook(result, live))
        rt.lookChangedAt = nowMs;
    // Raised on every call, even when nothing differs.
    ++rt.revision;
    // Must stay last: the comparisons above read the old values from `live`.
    live = std::move(result);
}

} // namespace

void replaceNewsBarSettings(NewsBarSettings &live, const NewsBarSettings &next, qint64 nowMs)
{
    replace(live, next, nowMs, false);
}

void applyStagedNewsBar(NewsBarSettings &live, const NewsBarSettings &staged, qint64 nowMs)
{
    NewsBarSettings copy = staged;
    copy.headlineIn = live.headlineIn;
    copy.breaking = live.breaking;
    int index = -1;
    if (const Headline *current = live.currentHeadline()) {
        const auto found = std::find_if(copy.items.cbegin(), copy.items.cend(),
                                        [current](const Headline &h) { return h.id == current->id; });
        if (found != copy.items.cend())
            index = int(found - copy.items.cbegin());
    }
    // With live index 4 and a staged list of three headlines, the index becomes 2.
    if (index < 0)
        index = copy.items.isEmpty() ? 0 : std::clamp(live.current, 0, int(copy.items.size()) - 1);
    copy.current = index;
    replace(live, copy, nowMs, true);
}

} // namespace kelm::news
