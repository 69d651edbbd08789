// The input strip below the monitors: a scrolling area of input tiles in rows, filtered by the
// chosen category and a title search. Rebuilt when the engine's input list changes. GUI thread.
#pragma once

#include <QList>
#include <QScrollArea>
#include <QTimer>
#include <QUuid>

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
} // namespace kelm

namespace kelm::ui {

class InputTile;

class InputBar : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int tileGap = 5;

    InputBar(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, QWidget *parent = nullptr);

    // Every tile's width; the vertical scroll step becomes a quarter of a tile. No-op when unchanged.
    void setTileWidth(int width);
    int tileWidth() const { return m_tileWidth; }
    int tileHeight() const;
    // 0 shows every input, 1-6 the inputs of that category.
    void setCategory(int index);
    int category() const { return m_category; }
    // Shows only the inputs whose title contains the text (case-insensitive); empty shows all.
    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    void setBasicMode(bool basic);
    QList<InputTile *> tiles() const { return m_tiles; }
    QWidget *tileContainer() const { return widget(); }

Q_SIGNALS:
    void notImplemented(const QString &feature);
    void inputSettingsRequested(const QUuid &key);
    void statusMessage(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildTiles();
    void layoutTiles();
    bool tileShown(const QUuid &key) const;

    Engine &m_engine;
    MediaCache *m_mediaCache = nullptr;
    QList<InputTile *> m_tiles;
    int m_tileWidth = 208;
    int m_category = 0;
    QString m_filter;
    bool m_basic = false;
    QTimer m_pictureTimer;
};

} // namespace kelm::ui
