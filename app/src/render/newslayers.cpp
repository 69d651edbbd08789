/*
 * Draws the source-credit badges and the guides overlay and hands them to the media cache,
 * redrawing a picture only when the values it depends on have changed. Signals from the engine
 * merely raise a flag; onFrame() answers it with one rebuild(), so many signals between two frames
 * cost a single pass. rebuild() compares each layer's key text with the one remembered from its
 * last drawing, then drops the layers that no longer have a credit.
 */
#include "render/newslayers.h"
#include "core/engine.h"
#include "news/newsmodule.h"
#include "news/newsguides.h"
#include "news/newspictures.h"
#include "news/sourcecreditbadge.h"
#include "render/mediacache.h"

#include <QSet>

namespace kelm {
namespace {

// Every theme value that the pictures depend on has to be part of this text, or a change of it
// would leave old pictures standing.
QString newsLayersStyleKey(const news::NewsTheme &theme, QSize size)
{
    return QStringLiteral("%1|%2|%3|%4x%5")
        .arg(theme.surface.name(), theme.accentText.name(), theme.ink.name())
        .arg(size.width())
        .arg(size.height());
}

QString newsLayersCreditKey(const news::SourceCreditLayout &credit, const QString &styleKey)
{
    // The separator keeps neighbouring fields apart: label "ab" with text "c" must not give the
    // same key as "a" with "bc".
    const QChar unit(0x1f);
    return credit.label + unit + credit.text + unit + QString::number(credit.width, 'f', 3) + unit
           + QString::number(credit.size) + unit + styleKey;
}

} // namespace

NewsLayers::NewsLayers(Engine &engine, const news::NewsModule &news, MediaCache &cache, QObject *parent)
    : QObject(parent), m_engine(engine), m_news(news), m_cache(cache)
{
    connect(&engine, &Engine::inputsChanged, this, &NewsLayers::markDirty);
    connect(&engine, &Engine::stateChanged, this, &NewsLayers::markDirty);
    connect(&engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(news::change::module))
            markDirty();
    });
    news::ensureNewsFonts();
}

void NewsLayers::markDirty() { m_dirty = true; }

void NewsLayers::onFrame()
{
    // m_dirty starts out true, so the first frame builds. Revision and date are compared as well,
    // which catches a change that raised no signal.
    if (!m_dirty && m_news.newsRevision() == m_lastNewsRevision && m_news.newsDate() == m_lastNewsDate)
        return;
    rebuild();
}

void NewsLayers::rebuild()
{
    // Cleared before the work, so that a change signalled during it leads to another rebuild on
    // the next frame.
    m_dirty = false;
    m_lastNewsRevision = m_news.newsRevision();
    m_lastNewsDate = m_news.newsDate();

    const QSize size = m_cache.outputSize();
    const news::NewsTheme theme = m_news.newsTheme();
    const QString styleKey = newsLayersStyleKey(theme, size);

    QSet<QUuid> seen;
    for (const InputItem &input : m_engine.state().inputs) {
        const news::SourceCreditLayout credit = m_news.newsSourceCredit(input.key);
        if (credit.isEmpty())
            continue;
        const QUuid id = news::newsLabelId(input.key);
        seen.insert(id);
        const QString key = newsLayersCreditKey(credit, styleKey);
        const auto known = m_creditKeys.constFind(id);
        if (known != m_creditKeys.cend() && *known == key)
            continue;
        m_cache.setGraphic(id, news::renderSourceCreditBadge(credit, theme, size));
        m_creditKeys.insert(id, key);
    }
    for (auto it = m_creditKeys.begin(); it != m_creditKeys.end();) {
        if (seen.contains(it.key())) {
            ++it;
            continue;
        }
        m_cache.dropGraphic(it.key());
        it = m_creditKeys.erase(it);
    }

    const news::NewsGraphicsConfig &config = m_engine.state().newsGraphics;
    if (config.guides) {
        const news::NewsBarLayout layout = m_news.newsBarLayout();
        const QString guidesKey = styleKey + config.guidePlaceholders.join(QLatin1Char(','));
        // m_guidesShown matters here: after the guides were switched off their layer is gone, and
        // equal keys alone would keep it from being published again.
        if (m_guidesShown && layout == m_lastLayout && guidesKey == m_lastGuidesKey)
            return;
        m_cache.setGraphic(news::newsGuidesLayerId(),
                           news::renderNewsGuides(layout, theme, size, config.guidePlaceholders));
        m_lastLayout = layout;
        m_lastGuidesKey = guidesKey;
        m_guidesShown = true;
    } else if (m_guidesShown) {
        m_cache.dropGraphic(news::newsGuidesLayerId());
        m_guidesShown = false;
    }
}

} // namespace kelm
