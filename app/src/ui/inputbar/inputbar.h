// The input strip below the monitors: one tile per input in production order, flowed left to
// right in rows, filtered by category and title search; a tile dragged onto another moves its
// input there. Tiles are kept by input key across the engine's input list changes. Pictures are
// repainted at most once a frame, and only in tiles whose picture changed. GUI thread.
#pragma once

#include <QList>
#include <QPointer>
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

// "208x156" ... "400x300", the sizes "display/inputSize" offers.
QStringList tileSizePresets();
// The width of one of the presets (exact text); 208 for anything else.
int tileWidthFromSize(const QString &text);

class InputBar : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int tileGap = 5; // between rows; tiles of a row are 4 apart

    InputBar(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, QWidget *parent = nullptr);

    void rebuild();
    void relayout();
    // Every tile's width; the vertical scroll step becomes a quarter of a tile. No-op when unchanged.
    void setTileWidth(int width);
    int tileWidth() const { return m_tileWidth; }
    int tileHeight() const;
    // 0 shows every input, 1-7 the inputs of that category.
    void setCategoryFilter(int category);
    int categoryFilter() const { return m_category; }
    // Shows only the inputs whose title contains the text (case-insensitive); empty shows all.
    void setSearchText(const QString &text);
    QString searchText() const { return m_search; }
    void setBasicMode(bool basic);
    QList<InputTile *> tiles() const { return m_tiles; }
    QWidget *tileContainer() const { return widget(); }
    // The first visible tile at a point of the container; null when none.
    InputTile *tileAt(const QPoint &point) const;
    InputTile *dropTarget() const;

Q_SIGNALS:
    void notImplemented(const QString &feature);
    void inputSettingsRequested(const QUuid &key);
    void statusMessage(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setDropTarget(InputTile *tile);
    void schedulePictures(bool compositorPictures);
    void refreshPictures();

    Engine &m_engine;
    MediaCache *m_mediaCache = nullptr;
    RenderEngine *m_renderEngine = nullptr;
    QList<InputTile *> m_tiles;
    QString m_search;
    int m_category = 0;
    bool m_basic = false;
    int m_tileWidth = 208;
    QPointer<InputTile> m_dropTarget;
    QTimer m_pictureTimer; // single shot, one frame: coalesces picture changes
    bool m_compositorPictures = false;
};

} // namespace kelm::ui
