// The source of a Quote input: draws the quote card when its layout, content, place or an
// animation asks for it, fades from the old card to the new one when the content changes on
// air, and publishes the staged copy while the input is on program. GUI thread.
#include "core/engine.h"
#include "news/frameimagering.h"
#include "news/newsbarsource.h"
#include "news/newsmodule.h"
#include "news/quotecard.h"

#include <QPainter>
#include <optional>

namespace kelm::news {

using media::ExtraSource;
using media::MediaContext;
using media::MediaSource;
using media::SourceSetup;
namespace {

constexpr qint64 kCrossFadeMs = 360;

// One tick drives two pictures: the main card, redrawn while something moves, and the staged copy,
// redrawn after a new layout. layOut gathers what both need and raises their dirty flags;
// drawStaged and drawMain then work from the stored fields.
class QuoteSource final : public NewsGfxSource
{
public:
    // The first tick runs here, so with a news module and pictures present the card is already
    // published when the constructor returns. The fields are initialised by now and the class is
    // final, so the virtual call lands on this frameTick.
    QuoteSource(const InputItem &item, const MediaContext &context, QObject *parent)
        : NewsGfxSource(item, context, parent, quoteStagedId(item.key))
    {
        frameTick(item);
    }

    // Counts the main renderer alone; the staged renderer and the fade ring are left out.
    int frameImageAllocations() const override { return m_mainRenderer.frameImageAllocations(); }

    void frameTick(const InputItem &item) override
    {
        NewsModule *news = newsModule();
        if (!news || !context().pictures)
            return;
        const qint64 now = context().engine->nowMs();
        // A null layout also forces this. That covers the first tick, and the layout is asked for
        // again on each tick until one arrives.
        if (context().engine->revision() != m_lastRevision || !m_layout)
            layOut(*news, item, now);
        drawStaged(now);
        // A running fade needs a new picture on each tick, even when the card itself stands still.
        if (m_dirty || m_animating || m_fadeStartMs >= 0)
            drawMain(item, now);
    }

private:
    void layOut(const NewsModule &news, const InputItem &item, qint64 now)
    {
        const NewsGraphicsConfig &config = context().engine->state().newsGraphics;
        m_lastRevision = context().engine->revision();
        m_layout = news.quoteLayout(key());
        const FrameBox placement = news.inputPlacement(key());
        // Full weight, unless the card is a full-frame overlay: then it takes the weight of the
        // bar layout's quote area, or 0 when that area is off.
        m_areaFactor = 1.0;
        if (placement.overlay && placement.fullFrame) {
            const NewsBarLayout frame = news.newsBarLayoutFor(key());
            m_areaFactor = frame.quoteArea.on ? frame.quoteArea.weight : 0.0;
        }
        const bool animations = item.quote.current.animations;
        // Compares with the placement of the previous layout, so this has to run before
        // m_placement is overwritten below.
        const bool enteredProgram = placement.found && placement.onProgram
                                    && !(m_placement.found && m_placement.onProgram);
        const bool becamePlaced = placement.found && !m_placement.found;
        if (animations && (enteredProgram || becamePlaced))
            m_entranceStartMs = now;
        m_placement = placement;
        m_theme = news.newsTheme();
        m_peopleHash = quotePeopleHash(item.quote.current, config.people, config.outlets);
        if (item.quote.revision != m_lastContentRevision) {
            // The first content does not fade, as there is no earlier card. A change during a fade
            // restarts it from m_lastImage, which is the last complete card and not the blend then
            // on screen.
            if (m_drawnOnce && !m_lastImage.isNull() && animations) {
                m_previousImage = m_lastImage;
                m_fadeStartMs = now;
            }
            m_lastContentRevision = item.quote.revision;
        }
        m_drawnOnce = true;
        const QuoteSettings *staged = news.stagedQuote(key());
        // Off program, or with nothing staged, both staged fields are emptied and drawStaged drops
        // the published copy.
        if (placement.found && placement.onProgram && staged) {
            m_stagedCopy = *staged;
            m_stagedLayout = news.stagedQuoteLayout(key());
        } else {
            m_stagedCopy.reset();
            m_stagedLayout.reset();
        }
        m_stagedDirty = true;
        m_dirty = true;
    }

    // Fills only the fields both cards share. The caller must still set layout, areaFactor,
    // notOnProgram, entranceStartMs and peopleHash, which differ between the two.
    QuoteFrameInput frameInput(const QuoteSettings &settings, qint64 now) const
    {
        const NewsGraphicsConfig &config = context().engine->state().newsGraphics;
        QuoteFrameInput input;
        input.settings = settings;
        input.people = config.people;
        input.outlets = config.outlets;
        input.theme = m_theme;
        input.placement = m_placement;
        input.timeMs = now;
        return input;
    }

    void drawStaged(qint64 now)
    {
        if (!m_stagedCopy) {
            dropStaged();
            return;
        }
        if (!m_stagedDirty || !m_stagedLayout)
            return;
        QuoteSettings staged = *m_stagedCopy;
        staged.current.animations = false;
        QuoteFrameInput input = frameInput(staged, now);
        const NewsGraphicsConfig &config = context().engine->state().newsGraphics;
        input.layout = m_stagedLayout;
        input.areaFactor = 1.0;
        input.notOnProgram = true;
        input.entranceStartMs = -1;
        // The hash depends on the quote's content, so the live card's m_peopleHash does not serve
        // for the staged text.
        input.peopleHash = quotePeopleHash(staged.current, config.people, config.outlets);
        // Nothing else in the draw path clears m_stagedDirty: the value the renderer leaves there
        // decides whether the next tick renders the copy again.
        publishStaged(m_stagedRenderer.render(input, context().outputSize, &m_stagedDirty));
    }

    void drawMain(const InputItem &item, qint64 now)
    {
        QuoteFrameInput input = frameInput(item.quote, now);
        input.layout = m_layout;
        input.areaFactor = m_areaFactor;
        input.notOnProgram = !(m_placement.found && m_placement.onProgram);
        input.entranceStartMs = m_entranceStartMs;
        input.peopleHash = m_peopleHash;
        const QImage picture = m_mainRenderer.render(input, context().outputSize, &m_animating);
        QImage shown = picture;
        if (m_fadeStartMs >= 0) {
            // 90 ms into a fade gives 90 / 360 = 0.25. The clamp holds a late tick at 1.0, which
            // ends the fade below.
            const double progress = std::clamp(double(now - m_fadeStartMs) / kCrossFadeMs, 0.0, 1.0);
            const double eased = ease(3, progress);
            // Pictures of different sizes cannot be laid over each other pixel for pixel, so a new
            // output size ends the fade at once.
            if (progress < 1.0 && picture.size() == m_previousImage.size()) {
                QImage &blend = m_fadeImages.acquireClear(picture.size());
                QPainter painter(&blend);
                painter.setOpacity(1.0 - eased);
                painter.drawImage(0, 0, m_previousImage);
                // Adding the two weighted pictures keeps areas that are opaque in both fully
                // opaque: halfway, 0.5 + 0.5 = 1.0. Plain source-over would leave 0.5 * 0.5 + 0.5
                // = 0.75, and the card would turn partly transparent in mid-fade.
                painter.setCompositionMode(QPainter::CompositionMode_Plus);
                painter.setOpacity(eased);
                painter.drawImage(0, 0, picture);
                painter.end();
                shown = blend;
                m_animating = true;
            } else {
                m_fadeStartMs = -1;
                m_previousImage = QImage();
            }
        }
        publishImage(shown);
        m_lastImage = picture;
        ++m_renderCount;
        m_dirty = false;
    }

    QuoteRenderer m_mainRenderer;
    QuoteRenderer m_stagedRenderer;
    gfx::FrameImageRing m_fadeImages;
    std::optional<QuoteSettings> m_stagedCopy;
    std::shared_ptr<const QuoteLayout> m_stagedLayout;
    bool m_stagedDirty = false;
    QImage m_lastImage;
    QImage m_previousImage;
    // -1 means no fade is running; m_previousImage holds the outgoing card only while this is 0 or
    // more.
    qint64 m_fadeStartMs = -1;
    quint64 m_lastContentRevision = 0;
    bool m_drawnOnce = false;
    std::shared_ptr<const QuoteLayout> m_layout;
    FrameBox m_placement;
    NewsTheme m_theme;
    qint64 m_lastRevision = 0;
    quint64 m_peopleHash = 0;
    double m_areaFactor = 1.0;
    qint64 m_entranceStartMs = -1;
    bool m_dirty = true;
    bool m_animating = false;
};

} // namespace

MediaSource *createQuoteSource(const InputItem &item, const MediaContext &context, QObject *parent)
{
    return new QuoteSource(item, context, parent);
}

} // namespace kelm::news
