// The news module's answers about scenes: placements, news bar layouts, staged copies and quote
// layouts. GUI thread.
#include "core/engine.h"
#include "news/newslayoutinput.h"
#include "news/newsmodule.h"
#include "news/newsplacement.h"
#include "news/newsruntime.h"
#include "news/quotecard.h"

namespace kelm::news {
namespace {

// A layout for the News Bar input alone over the whole frame, with the production's safe profile.
NewsBarLayout soloLayout(const Engine &engine, const InputItem *bar)
{
    // The default FrameBox stands for no real placement. A null input or one of another kind adds
    // nothing, which leaves a layout of the safe profile alone, so callers may pass the result of
    // findInput unchecked.
    NewsLayoutInput input;
    input.safeProfile = engine.state().newsGraphics.safeProfile;
    if (bar && bar->type == InputKind::NewsBar)
        applyNewsBarInput(*bar, FrameBox(), input);
    return layoutNewsBar(input);
}

} // namespace

QDateTime NewsModule::localDateTime() const
{
    // Without an anchor yet, it is worked back from the current wall time. With the engine clock
    // at 5000 ms and the wall at 12:00:05 the anchor is 12:00:00, and at 65000 ms the result is
    // 12:01:05. Later steps of the system clock do not move it, since the anchor is kept.
    if (!m_wallAnchor.isValid())
        m_wallAnchor = QDateTime::currentDateTimeUtc().addMSecs(-engine().nowMs());
    // Added in UTC, then made local: a change of daylight saving time shows at once.
    return m_wallAnchor.addMSecs(engine().nowMs()).toLocalTime();
}

const NewsModule::Scenes &NewsModule::scenes() const
{
    // All four parts are refreshed together, so a caller never pairs a scene of one revision with
    // a layout of another. The scenes have to be stored before the layouts are made from them. The
    // returned reference is to the member itself, which a later call may refill.
    if (m_scenes.revision != engine().revision()) {
        m_scenes.revision = engine().revision();
        m_scenes.program = engine().programScene();
        m_scenes.preview = engine().previewScene();
        m_scenes.programLayout = sceneNewsBarLayout(engine(), m_scenes.program, 1);
        m_scenes.previewLayout = sceneNewsBarLayout(engine(), m_scenes.preview, 0);
    }
    return m_scenes;
}

FrameBox NewsModule::inputPlacement(const QUuid &key) const
{
    const Scenes &now = scenes();
    return placementIn(now.program, now.preview, key);
}

NewsBarLayout NewsModule::newsBarLayoutFor(const QUuid &key) const
{
    const Scenes &now = scenes();
    // The program layout is shared and also counts what the other inputs on program occupy; the
    // fallback knows this one input only.
    if (placementIn(now.program, key, 1).found)
        return now.programLayout;
    return soloLayout(engine(), engine().findInput(key));
}

NewsBarLayout NewsModule::previewNewsBarLayoutFor(const QUuid &key) const
{
    const Scenes &now = scenes();
    // Unlike newsBarLayoutFor, this does not lay the input out alone when it is absent from the
    // scene.
    return placementIn(now.preview, key, 0).found ? now.previewLayout : NewsBarLayout();
}

void NewsModule::stagingChanged()
{
    // The runtime may be absent, but the engine is told in either case, because scenes() and other
    // readers compare its revision.
    if (runtime)
        runtime->touch();
    engine().markChanged();
}

void NewsModule::stageNewsBar(const QUuid &key, const NewsBarSettings &settings)
{
    m_stagedBars.insert(key, settings);
    stagingChanged();
}

void NewsModule::dropStagedNewsBar(const QUuid &key)
{
    // Dropping a key that has nothing staged advances no revision.
    if (m_stagedBars.remove(key))
        stagingChanged();
}

const NewsBarSettings *NewsModule::stagedNewsBar(const QUuid &key) const
{
    // The pointer leads into the hash, so it must not be kept across a later staging or dropping
    // of any bar.
    const auto found = m_stagedBars.constFind(key);
    return found == m_stagedBars.constEnd() ? nullptr : &found.value();
}

NewsBarLayout NewsModule::stagedNewsBarLayout(const QUuid &key) const
{
    const NewsBarSettings *staged = stagedNewsBar(key);
    const InputItem *item = engine().findInput(key);
    if (!staged || !item)
        return newsBarLayoutFor(key);
    // The staged settings go into a copy, which leaves the live input untouched. The copy is laid
    // out alone over the whole frame, even while the live bar is on program.
    InputItem copy = *item;
    copy.newsBar = *staged;
    return soloLayout(engine(), &copy);
}

void NewsModule::stageQuote(const QUuid &key, const QuoteSettings &settings)
{
    m_stagedQuotes.insert(key, settings);
    stagingChanged();
}

void NewsModule::dropStagedQuote(const QUuid &key)
{
    if (m_stagedQuotes.remove(key))
        stagingChanged();
}

const QuoteSettings *NewsModule::stagedQuote(const QUuid &key) const
{
    const auto found = m_stagedQuotes.constFind(key);
    return found == m_stagedQuotes.constEnd() ? nullptr : &found.value();
}

std::shared_ptr<const QuoteLayout> NewsModule::quoteLayout(const QUuid &key) const
{
    const InputItem *item = engine().findInput(key);
    // An input that is gone or has become another kind loses its cached layout the next time it is
    // asked for.
    if (!item || item->type != InputKind::Quote) {
        m_quoteLayouts.remove(key);
        return nullptr;
    }
    const NewsGraphicsConfig &config = engine().state().newsGraphics;
    const FrameBox placement = inputPlacement(key);
    const NewsBarLayout frame = newsBarLayoutFor(key);
    // An area that is off counts as an empty rectangle, so moving it while off causes no rebuild.
    const QRectF area = frame.quoteArea.on ? frame.quoteArea.rect : QRectF();
    const quint64 people = quotePeopleHash(item->quote.current, config.people, config.outlets);
    // A key seen for the first time gets an entry with a null layout, which forces the first build
    // below. Of the bar layout only the quote area is compared, so changes elsewhere in it keep
    // the cached card.
    CachedQuote &cached = m_quoteLayouts[key];
    if (!cached.layout || cached.contentRevision != item->quote.revision || !(cached.placement == placement)
        || cached.area != area || cached.peopleHash != people) {
        cached.contentRevision = item->quote.revision;
        cached.placement = placement;
        cached.area = area;
        cached.peopleHash = people;
        // The new layout replaces the pointer and not the object behind it, so a caller still
        // holding the previous card can go on reading it.
        cached.layout = layoutQuote(item->quote, frame, placement, config.people, config.outlets);
    }
    return cached.layout;
}

std::shared_ptr<const QuoteLayout> NewsModule::stagedQuoteLayout(const QUuid &key) const
{
    const QuoteSettings *staged = stagedQuote(key);
    if (!staged)
        return nullptr;
    const NewsGraphicsConfig &config = engine().state().newsGraphics;
    // Nothing is cached here: each call lays the staged card out again.
    return layoutQuote(*staged, newsBarLayoutFor(key), inputPlacement(key), config.people, config.outlets);
}

} // namespace kelm::news
