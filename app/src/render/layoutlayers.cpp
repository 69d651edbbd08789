/*
 * On each frame tick, works out which layers an input's layout needs and brings the media cache
 * into line. Four layers are driven by key texts: what a picture depends on is written into a
 * string, an empty string means the layer is not wanted, and a difference from the string in
 * m_states publishes or drops it. Name tags compare the whole frame state instead. Inputs not seen
 * during a tick lose their layers and stored state at its end.
 */
#include "render/layoutlayers.h"
#include "core/engine.h"
#include "layouts/layoutsmodule.h"
#include "news/newsmodule.h"
#include "layouts/layoutpictures.h"
#include "news/newspictures.h"
#include "render/mediacache.h"

#include <QLocale>
#include <QSet>
#include <functional>

namespace kelm {
namespace {

// The values go into layoutLayerId, and the clean-up loop in onFrame runs from the first to the
// last, so a new kind belongs between these ends.
enum LayoutLayerKind { layoutGraphicLayer = 0, layoutSolidLayer, layoutTintLayer, layoutTagsLayer, layoutGuidesLayer };

// Never empty, because the separators are always there; keys built on it can therefore be told
// from the empty text that means not wanted.
QString layoutLayersStyleKey(const news::NewsTheme &theme, QSize size)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6x%7")
        .arg(theme.surface.name(), theme.surface2.name(), theme.backdropA.name(), theme.backdropB.name(),
             theme.ink2.name())
        .arg(size.width())
        .arg(size.height());
}

// The shortest text that reads back as the same double, so two different coordinates do not share
// a key through rounding.
QString layoutLayersNumber(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

QString layoutLayersBackgroundKey(const QString &styleKey, const news::LayoutFrameState &state)
{
    QString key = styleKey + QLatin1Char('|') + (state.colour.isValid() ? state.colour.name() : QString())
                  + QLatin1Char('|');
    // Box positions enter the key only while dividers are drawn; without them a moving box causes
    // no redraw.
    if (!state.dividers)
        return key;
    key += QLatin1Char('d');
    for (const QRectF &r : state.boxRects)
        key += QStringLiteral("%1,%2,%3,%4;")
                   .arg(layoutLayersNumber(r.x()), layoutLayersNumber(r.y()), layoutLayersNumber(r.width()),
                        layoutLayersNumber(r.height()));
    return key;
}

QString layoutLayersGuidesKey(const QString &styleKey, const news::LayoutFrameState &state)
{
    QString key = styleKey;
    for (const news::FramingGuide &g : state.framingGuides)
        key += QStringLiteral("|%1,%2,%3,%4,%5,%6")
                   .arg(layoutLayersNumber(g.box.x()), layoutLayersNumber(g.box.width()),
                        layoutLayersNumber(g.eyeLine), layoutLayersNumber(g.headSize), layoutLayersNumber(g.centreX))
                   .arg(g.lookSide);
    return key;
}

} // namespace

LayoutLayers::LayoutLayers(Engine &engine, const news::NewsModule &news, const news::LayoutsModule &layouts,
                           MediaCache &cache, QObject *parent)
    : QObject(parent), m_engine(engine), m_news(news), m_layouts(layouts), m_cache(cache)
{
    news::ensureNewsFonts();
}

void LayoutLayers::onFrame()
{
    const news::NewsTheme theme = m_news.newsTheme();
    const QSize size = m_cache.outputSize();
    const QString styleKey = layoutLayersStyleKey(theme, size);
    const QUuid preview = m_engine.state().preview;
    const bool sizeGuides = m_layouts.layoutSizeGuidesOn();

    // Publishes or drops one layer when its wanted key text differs from the stored one.
    const auto follow = [this](const QUuid &input, int kind, QString &stored, const QString &wanted,
                               const std::function<QImage()> &draw) {
        if (wanted == stored)
            return;
        const QUuid id = news::layoutLayerId(input, kind);
        if (wanted.isEmpty())
            m_cache.dropGraphic(id);
        else
            m_cache.setGraphic(id, draw());
        stored = wanted;
    };

    QSet<QUuid> seen;
    for (const InputItem &input : m_engine.state().inputs) {
        if (input.newsGraphics.layout.preset.isEmpty())
            continue;
        seen.insert(input.key);
        LayerState &layer = m_states[input.key];
        const news::LayoutFrameState state = m_layouts.layoutFrameFor(input.key);

        // A valid layout colour replaces three theme colours for the backgrounds only; tint, tags
        // and guides get the plain theme. lighter(160) raises the HSV value by 60 percent, so 100
        // becomes 160.
        news::NewsTheme working = theme;
        if (state.colour.isValid()) {
            working.surface2 = state.colour;
            working.backdropA = state.colour;
            working.backdropB = state.colour.lighter(160);
        }
        const QString backgroundKey = layoutLayersBackgroundKey(styleKey, state);
        // During a fade the old and the new background both count as shown, so both stay published
        // until it ends. The numbers 1, 4 and 2 passed here are state.background values, not layer
        // kinds.
        const auto shows = [&state](int kind) {
            return state.background == kind || (state.fading && state.fadingFrom == kind);
        };

        follow(input.key, layoutGraphicLayer, layer.graphicKey, shows(1) ? backgroundKey : QString(), [&] {
            return news::renderLayoutBackground(1, working, size, state.boxRects, state.dividers);
        });
        follow(input.key, layoutSolidLayer, layer.solidKey, shows(4) ? backgroundKey : QString(), [&] {
            return news::renderLayoutBackground(4, working, size, state.boxRects, state.dividers);
        });
        follow(input.key, layoutTintLayer, layer.tintKey, shows(2) ? styleKey : QString(),
               [&] { return news::renderBlurTint(theme); });

        const QUuid tagsId = news::layoutLayerId(input.key, layoutTagsLayer);
        if (state.tags.isEmpty()) {
            if (layer.tagsShown)
                m_cache.dropGraphic(tagsId);
            layer.tagsShown = false;
        } else if (!layer.tagsShown || !(state == layer.drawnState)) {
            m_cache.setGraphic(tagsId, news::renderNameTags(state, theme, size));
            layer.tagsShown = true;
            layer.drawnState = state;
        }

        // Only the input in preview gets guides; when preview moves on, the empty key drops them
        // from the old one.
        const bool guidesWanted = sizeGuides && input.key == preview;
        follow(input.key, layoutGuidesLayer, layer.guidesKey,
               guidesWanted ? layoutLayersGuidesKey(styleKey, state) : QString(),
               [&] { return news::renderFramingGuides(state, theme, size); });
    }

    // Inputs that were removed or lost their layout. The ids are dropped without a look at the
    // stored keys, since dropGraphic ignores an id that is not published.
    for (auto it = m_states.begin(); it != m_states.end();) {
        if (seen.contains(it.key())) {
            ++it;
            continue;
        }
        for (int kind = layoutGraphicLayer; kind <= layoutGuidesLayer; ++kind)
            m_cache.dropGraphic(news::layoutLayerId(it.key(), kind));
        it = m_states.erase(it);
    }
}

} // namespace kelm
