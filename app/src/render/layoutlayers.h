// Turns the multi-box layout of every input that has one into up to five pictures published in
// the media cache (background graphic, solid background, tint, name tags, framing guides), each
// drawn again only when what it shows changed. GUI thread only.
#pragma once

#include "layouts/layoutframe.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

namespace kelm {

class Engine;
class MediaCache;
namespace news {
class NewsModule;
class LayoutsModule;
} // namespace news

class LayoutLayers : public QObject
{
    Q_OBJECT

public:
    // Key texts of the published layers; an empty text means the layer is not published.
    struct LayerState
    {
        QString graphicKey;
        QString solidKey;
        QString tintKey;
        QString guidesKey;
        news::LayoutFrameState drawnState; // what the published name tags were drawn from
        bool tagsShown = false;
    };

    LayoutLayers(Engine &engine, const news::NewsModule &news, const news::LayoutsModule &layouts,
                 MediaCache &cache, QObject *parent = nullptr);

    // Slot of the render engine's frameTick: compares and redraws every layout input's layers.
    void onFrame();

private:
    Engine &m_engine;
    const news::NewsModule &m_news;
    const news::LayoutsModule &m_layouts;
    MediaCache &m_cache;
    QHash<QUuid, LayerState> m_states; // inputs that had a layout at the last tick
};

} // namespace kelm
