/*
 * Compares the settings of quote cards and news bars and moves cards between a quote's working
 * copy and its list. `current` is the card being edited, and `articles` holds the cards once there
 * are several. Edits reach the list through storeCurrentItem, so it has to run before selectItem,
 * which overwrites `current`; effectiveItems gives the merged view without storing. The
 * comparisons are written out by hand to treat picture bytes cheaply and to leave run-time state
 * out, so a new setting has to be added to them as well.
 */
#include "core/quotesettings.h"

#include <algorithm>

namespace kelm::news {
namespace {

// Pictures of a card are large; a copy still shares them, so their bytes are compared only
// when the two hold separate storage.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // constData() does not detach, so the pointer test leaves shared storage shared.
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

} // namespace

bool operator==(const Backdrop &a, const Backdrop &b)
{
    return a.type == b.type && a.base == b.base && a.pattern == b.pattern && a.ink == b.ink
           && a.opacity == b.opacity && sameBytes(a.imageData, b.imageData) && a.imageFile == b.imageFile
           && a.imageUrl == b.imageUrl && a.articlePhoto == b.articlePhoto && a.dim == b.dim && a.blur == b.blur
           && a.tone == b.tone && a.text == b.text && a.input == b.input && a.palette == b.palette
           && a.primary == b.primary && a.secondary == b.secondary && a.style == b.style;
}

// storeCurrentItem and effectiveItems rely on this to decide whether a slot needs replacing. A
// field missing here would be lost on storing when it is the only one edited.
bool operator==(const QuoteContent &a, const QuoteContent &b)
{
    return a.quoteTemplate == b.quoteTemplate && a.speakers == b.speakers && a.text == b.text
           && a.highlights == b.highlights && a.pullouts == b.pullouts && a.headline == b.headline
           && a.section == b.section && a.time == b.time && a.platform == b.platform && a.account == b.account
           && a.handle == b.handle && a.verified == b.verified && a.person == b.person
           && sameBytes(a.photoData, b.photoData) && a.posted == b.posted && a.hideAccount == b.hideAccount
           && a.source == b.source && a.highlightStep == b.highlightStep && a.autoAdvance == b.autoAdvance
           && a.autoSeconds == b.autoSeconds && a.background == b.background && a.backdrop == b.backdrop
           && a.size == b.size && a.outlet == b.outlet && a.outletShort == b.outletShort
           && a.outletMark == b.outletMark && a.headlineExtras == b.headlineExtras
           && a.headlineWidth == b.headlineWidth && a.headlineVAlign == b.headlineVAlign
           && a.animations == b.animations && a.continuation == b.continuation && a.items == b.items
           && a.verdict == b.verdict && a.note == b.note && sameBytes(a.imageData, b.imageData)
           && a.itemSteps == b.itemSteps;
}

void QuoteContent::clearArticleFields()
{
    outlet.clear();
    outletShort = false;
    headline.clear();
    section.clear();
    time.clear();
    source = SourceInfo();
    headlineExtras = false;
    text.clear();
    highlights.clear();
    pullouts.clear();
    items.clear();
    // Back to the default, unproven; 0 would mean true.
    verdict = 5;
    note.clear();
    // The check for an empty list guards speakers[0]. A second speaker is left as is, and on other
    // templates the speakers belong to what the quote keeps.
    if (quoteTemplate == QuoteTemplate::FactCheck && !speakers.isEmpty()) {
        speakers[0].person.clear();
        speakers[0].name.clear();
        speakers[0].title.clear();
    }
}

void QuoteSettings::selectItem(int n)
{
    // Without this return the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (articles.isEmpty())
        return;
    // With three cards, 7 selects the last and -1 the first.
    article = std::clamp(n, 0, int(articles.size()) - 1);
    current = articles.at(article);
    stepAnchor = 0;
    stepStage = 0;
}

void QuoteSettings::storeCurrentItem()
{
    // With one card or none the list is dropped and `current` alone is the quote, so a list of one
    // does not survive storing.
    if (articles.size() > 1) {
        article = std::clamp(article, 0, int(articles.size()) - 1);
        // at() reads without detaching, whereas writing through [] would copy a shared list; an
        // unedited card therefore costs only the comparison.
        if (!(articles.at(article) == current))
            articles[article] = current;
    } else {
        articles.clear();
        article = 0;
    }
}

QList<QuoteContent> QuoteSettings::effectiveItems() const
{
    if (articles.isEmpty())
        return {current};
    // Shares storage with `articles` until the slot below is written, so the stored list never
    // changes here.
    QList<QuoteContent> cards = articles;
    const int slot = std::clamp(article, 0, int(cards.size()) - 1);
    if (!(cards.at(slot) == current))
        cards[slot] = current;
    return cards;
}

bool operator==(const QuoteSettings &a, const QuoteSettings &b)
{
    // Slots are compared as stored: an edit already put back into `articles` and the same edit
    // still only in `current` make two quotes unequal.
    return a.current == b.current && a.articles == b.articles && a.article == b.article
           && a.stepAnchor == b.stepAnchor && a.stepStage == b.stepStage;
}

const Headline *NewsBarSettings::currentHeadline() const
{
    if (items.isEmpty())
        return nullptr;
    // Points into `items`, so it holds only until that list is changed or destroyed.
    return &items.at(std::clamp(current, 0, int(items.size()) - 1));
}

int NewsBarSettings::composition() const
{
    // Equal flags mean both shown or both hidden, and either gives 0; past this line exactly one
    // is on.
    if (headline == ticker)
        return 0;
    return headline ? 1 : 2;
}

bool operator==(const NewsBarSettings &a, const NewsBarSettings &b)
{
    // `runtime` is left out, so bars differing only in animation times, measurements or resolved
    // ticker lines are equal.
    return a.top == b.top && a.headline == b.headline && a.ticker == b.ticker && a.programBug == b.programBug
           && a.topic == b.topic && a.channelBug == b.channelBug && a.liveChip == b.liveChip && a.items == b.items
           && a.current == b.current && a.headlineIn == b.headlineIn && a.breaking == b.breaking
           && a.placement == b.placement && a.row == b.row && a.colours == b.colours && a.design == b.design
           && a.quoteHidesHeadline == b.quoteHidesHeadline && a.autoAdvance == b.autoAdvance
           && a.autoSeconds == b.autoSeconds && a.tickerItems == b.tickerItems && a.tickerMode == b.tickerMode
           && a.tickerSeconds == b.tickerSeconds && a.tickerSpeed == b.tickerSpeed && a.clock == b.clock
           && a.fixedClock == b.fixedClock && a.clockFormat == b.clockFormat && a.cities == b.cities
           && a.weatherSeconds == b.weatherSeconds && a.weatherSource == b.weatherSource
           && a.weatherRefresh == b.weatherRefresh && a.animations == b.animations
           && a.programBugFixedWidth == b.programBugFixedWidth;
}

} // namespace kelm::news
