// Turns the news graphics state of the engine into pictures published in the media cache: one
// source-credit layer per input with a credit, and the news guides overlay. Each layer is drawn
// only when its key text changes. GUI thread only.
#pragma once

#include "news/newsbarlayout.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

namespace kelm {

class Engine;
class MediaCache;
namespace news { class NewsModule; }

class NewsLayers : public QObject
{
    Q_OBJECT

public:
    NewsLayers(Engine &engine, const news::NewsModule &news, MediaCache &cache, QObject *parent = nullptr);

    void markDirty();
    // Slot of the render engine's frameTick: rebuilds only after a change.
    void onFrame();
    void rebuild();

private:
    Engine &m_engine;
    const news::NewsModule &m_news;
    MediaCache &m_cache;
    QHash<QUuid, QString> m_creditKeys; // by layer key: the key text of what it shows
    news::NewsBarLayout m_lastLayout;
    QString m_lastGuidesKey;
    bool m_guidesShown = false;
    bool m_dirty = true;
    quint64 m_lastNewsRevision = 0;
    QDate m_lastNewsDate;
};

} // namespace kelm
