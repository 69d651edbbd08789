/*
 * Draws a News Bar only on ticks where its picture would differ from the last one, and treats the
 * staged copy the same way. Each tick first compares layouts, theme, people, settings, clock and
 * rotation pages with the values kept from before, and a difference sets one shared dirty flag.
 * The staged copy is handled next, while that flag still stands; the main picture comes last and
 * clears it. Both pictures are built from the theme and clock stored by the first steps, so the
 * order within a tick matters.
 */
#include "news/newsbarsource.h"

#include "core/engine.h"
#include "news/newsbarpicture.h"
#include "news/newsmodule.h"
#include "sources/picturesink.h"

namespace kelm::news {

using media::ExtraSource;
using media::MediaContext;
using media::MediaSource;
using media::SourceSetup;

NewsGfxSource::NewsGfxSource(const InputItem &item, const MediaContext &context, QObject *parent,
                             const QUuid &stagedKey)
    : ExtraSource(item, context, parent), m_stagedKey(stagedKey)
{
}

NewsGfxSource::~NewsGfxSource()
{
    dropStaged();
}

NewsModule *NewsGfxSource::newsModule() const
{
    return context().engine ? context().engine->module<NewsModule>() : nullptr;
}

void NewsGfxSource::publishStaged(const QImage &picture)
{
    if (!context().pictures)
        return;
    context().pictures->setGraphic(m_stagedKey, picture);
    // Set only once a picture was handed over, so dropStaged makes no call for a key this source
    // never published.
    m_stagedPublished = true;
}

void NewsGfxSource::dropStaged()
{
    if (!m_stagedPublished || !context().pictures)
        return;
    context().pictures->dropGraphic(m_stagedKey);
    m_stagedPublished = false;
}

namespace {

// Whether a clock of the bar shows seconds (format letter s, case-sensitive).
bool showsSecondsIn(const NewsBarSettings &settings)
{
    if (settings.clockFormat.contains(QLatin1Char('s')))
        return true;
    // A ticker item of kind 1 carries a format of its own, so one such item is enough to put the
    // whole bar on seconds.
    for (const TickerItem &module : settings.tickerItems) {
        if (module.kind == 1 && module.format.contains(QLatin1Char('s')))
            return true;
    }
    return false;
}

class NewsBarSource final : public NewsGfxSource
{
public:
    NewsBarSource(const InputItem &item, const MediaContext &context, QObject *parent)
        : NewsGfxSource(item, context, parent, stagedNewsBarId(item.key))
    {
        // The first picture is drawn during construction. The call reaches this class's own
        // frameTick, and the members below already hold their start values.
        frameTick(item);
    }

    int frameImageAllocations() const override { return m_mainRenderer.frameImageAllocations(); }

    void frameTick(const InputItem &item) override
    {
        NewsModule *news = newsModule();
        if (!news || !context().pictures)
            return;
        // newsModule() is null without an engine, so the test above also covers this dereference.
        const Engine &engine = *context().engine;
        const qint64 now = engine.nowMs();
        const NewsBarSettings &settings = item.newsBar;

        layOut(*news, settings);
        followClock(*news, settings);
        const int ticker = tickerRotationIndex(settings, now);
        const int headline = headlineRotationIndex(settings, now);
        if (ticker != m_lastTickerIndex || headline != m_lastHeadlineIndex) {
            m_lastTickerIndex = ticker;
            m_lastHeadlineIndex = headline;
            m_dirty = true;
        }
        // Comes before the early return and before m_dirty is cleared: a changed theme or clock
        // has to reach the staged copy too, and the copy may animate while the main picture rests.
        drawStaged(*news, now);
        if (!m_dirty && !m_animating)
            return;
        const NewsBarFrameInput input =
            frameInput(settings, m_programLayout, m_previewLayout, m_onProgram, now);
        // render sets m_animating, and while it is true the following ticks draw even when nothing
        // is dirty.
        const QImage picture = m_mainRenderer.render(input, context().outputSize, &m_animating);
        publishImage(picture);
        ++m_renderCount;
        m_dirty = false;
    }

private:
    // Every engine revision is looked at, but most (each step of a transition) leave the bar as
    // it was: it is drawn again only when its layouts, place, theme, people or settings changed.
    void layOut(const NewsModule &news, const NewsBarSettings &settings)
    {
        const Engine &engine = *context().engine;
        if (engine.revision() == m_lastRevision && !m_layoutWanted)
            return;
        // The first pass must store everything, even if the engine's revision equals the start
        // value 0 or the fetched values equal the default ones.
        const bool first = m_layoutWanted;
        m_layoutWanted = false;
        m_lastRevision = engine.revision();
        const FrameBox placement = news.inputPlacement(key());
        const bool onProgram = placement.found && placement.onProgram;
        // Not placed: newsBarLayoutFor lays the bar out alone with the safe profile.
        NewsBarLayout program = news.newsBarLayoutFor(key());
        NewsBarLayout preview = placement.found ? news.previewNewsBarLayoutFor(key()) : program;
        NewsTheme theme = news.newsTheme();
        // A list still sharing the copy kept here is unchanged.
        const QList<PersonEntry> &people = engine.state().newsGraphics.people;
        // The kept m_people shares the list's buffer, so that address can't be reused by another
        // list, and a change to the shared list moves it to a new buffer. An equal list in another
        // buffer counts as changed, which costs one extra drawing.
        if (!first && onProgram == m_onProgram && program == m_programLayout && preview == m_previewLayout
            && theme == m_theme && people.constData() == m_people.constData() && settings == m_settings)
            return;
        m_onProgram = onProgram;
        m_programLayout = std::move(program);
        m_previewLayout = std::move(preview);
        m_theme = std::move(theme);
        m_people = people;
        m_settings = settings;
        m_dirty = true;
    }

    void followClock(const NewsModule &news, const NewsBarSettings &settings)
    {
        const QTime time = settings.fixedClock.isEmpty()
                               ? news.localDateTime().time()
                               : QTime::fromString(settings.fixedClock, QStringLiteral("H:mm"));
        // New settings may change the clock's format or switch it on, even when the value stays.
        bool stale = !m_clockTime.isValid();
        if (settings.runtime.revision != m_lastSettingsRevision) {
            m_lastSettingsRevision = settings.runtime.revision;
            m_showsSeconds = showsSecondsIn(settings);
            m_lastClockValue = -1;
            stale = true;
        }
        // The value is the time at the step the bar can show: 09:41:30 becomes 34890 with seconds
        // and 581 without, so a running clock without seconds asks for a drawing once a minute.
        int value = -1;
        if (time.isValid())
            value = m_showsSeconds ? time.msecsSinceStartOfDay() / 1000 : time.hour() * 60 + time.minute();
        // stale lets the first pass through even when an unreadable fixed time gives -1, the start
        // value of m_lastClockValue. Afterwards m_clockTime is a valid midnight and the same -1
        // stops here.
        if (value == m_lastClockValue && !stale)
            return;
        m_lastClockValue = value;
        // An unreadable fixed time shows midnight.
        m_clockTime = !time.isValid() ? QTime(0, 0)
                      : m_showsSeconds ? QTime(time.hour(), time.minute(), time.second())
                                       : QTime(time.hour(), time.minute());
        m_newsDate = news.newsDate();
        m_clockText = settings.clock ? formatClock(m_clockTime, settings.clockFormat) : QString();
        m_dirty = true;
    }

    void drawStaged(const NewsModule &news, qint64 now)
    {
        const NewsBarSettings *staged = news.stagedNewsBar(key());
        if (!staged) {
            dropStaged();
            m_stagedAnimating = false;
            return;
        }
        const qint64 revision = context().engine->revision();
        // The cheap test: the layout is not even asked for until the revision moves, an animation
        // runs or this tick found a change.
        if (revision == m_stagedRevision && !m_stagedAnimating && !m_dirty)
            return;
        m_stagedRevision = revision;
        NewsBarLayout layout = news.stagedNewsBarLayout(key());
        // A new revision may leave the staged bar as it was. stagedPublished() is part of the test
        // because a copy dropped earlier must be published again even if it returns with the same
        // layout and settings.
        if (stagedPublished() && !m_stagedAnimating && !m_dirty && layout == m_stagedLayout
            && *staged == m_stagedSettings)
            return;
        // The staged layout fills both slots, so it is used whichever side the renderer picks.
        const NewsBarFrameInput input = frameInput(*staged, layout, layout, false, now);
        publishStaged(m_stagedRenderer.render(input, context().outputSize, &m_stagedAnimating));
        m_stagedLayout = std::move(layout);
        m_stagedSettings = *staged;
    }

    NewsBarFrameInput frameInput(const NewsBarSettings &settings, const NewsBarLayout &program,
                                       const NewsBarLayout &preview, bool onProgram, qint64 now) const
    {
        NewsBarFrameInput input;
        input.settings = settings;
        input.people = context().engine->state().newsGraphics.people;
        input.theme = m_theme;
        input.programLayout = program;
        input.previewLayout = preview;
        input.onProgram = onProgram;
        input.timeMs = now;
        input.clockText = m_clockText;
        input.clockTime = m_clockTime;
        input.newsDate = m_newsDate;
        return input;
    }

    NewsBarRenderer m_mainRenderer;
    NewsBarRenderer m_stagedRenderer;
    qint64 m_stagedRevision = 0;
    bool m_stagedAnimating = false;
    NewsBarLayout m_stagedLayout;
    NewsBarSettings m_stagedSettings;
    NewsBarLayout m_programLayout;
    NewsBarLayout m_previewLayout;
    NewsTheme m_theme;
    QList<PersonEntry> m_people;
    NewsBarSettings m_settings;
    QString m_clockText;
    QTime m_clockTime;
    QDate m_newsDate;
    qint64 m_lastRevision = 0;
    qint64 m_lastSettingsRevision = 0;
    bool m_showsSeconds = false;
    int m_lastClockValue = -1;
    // The rotation functions return -1 for no pages, so -2 makes the first tick differ from
    // whatever they return.
    int m_lastTickerIndex = -2;
    int m_lastHeadlineIndex = -2;
    bool m_onProgram = false;
    bool m_layoutWanted = true;
    bool m_dirty = true;
    bool m_animating = false;
};

} // namespace

MediaSource *createNewsGfxSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    if (item.type == InputKind::Quote)
        return createQuoteSource(item, setup.context, parent);
    // The constructor already runs a tick, so the item and the engine behind setup.context must be
    // ready for reading before this call.
    if (item.type == InputKind::NewsBar)
        return new NewsBarSource(item, setup.context, parent);
    return nullptr;
}

} // namespace kelm::news
