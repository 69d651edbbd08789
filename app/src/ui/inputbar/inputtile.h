// One input of the input bar: a coloured side column (number, vertical title, category mark,
// close button), the input's thumbnail and a two-row button strip (overlay or bus buttons, GO,
// Cut, loop, play, audio, big preview, settings). Tally colours show program, preview or the
// category. Holds only the input key and reads the input's record at every paint; its actions
// are engine functions. GUI thread.
#pragma once

#include "ui/inputkeymime.h"
#include "ui/theme/elidedtext.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QUuid>
#include <QWidget>
#include <array>

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

enum class TileArea { None, Picture, Close, Overlay, Bus, Go, Cut, Loop, Play, Audio, PreviewWindow, Settings };

class InputTile : public QWidget
{
    Q_OBJECT

public:
    static constexpr int stripHeight = 41;
    static constexpr int collapsedWidth = 26;

    struct Colours
    {
        QColor background;
        QColor text;
        QColor mark; // invalid: no category mark
    };
    struct Hit
    {
        TileArea area = TileArea::None;
        int number = 0; // 1-8 for Overlay and Bus
    };

    InputTile(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, const QUuid &key,
              QWidget *parent = nullptr, int width = 208);

    static int heightFor(int width); // lround(width x 9 / 16) + 41

    QUuid key() const { return m_key; }
    void setTileWidth(int width);
    int pictureWidth() const { return m_w; }
    int sideWidth() const { return m_s; }
    int pictureHeight() const { return m_h; }
    bool isCollapsed() const { return m_collapsed; }
    void refreshCollapsed();
    void setBasicMode(bool basic);
    bool isDropTarget() const { return m_dropTarget; }
    void setDropTarget(bool on);

    Colours tileColours() const;
    QRect areaRect(TileArea area, int number = 0) const;
    QRect closeRect() const { return areaRect(TileArea::Close); }
    QRect pictureRect() const; // the thumbnail alone, empty when collapsed
    QRect meterRect() const;
    QRect titleRect() const;
    Hit hitTest(const QPoint &point) const;
    QString toolTipAt(const QPoint &point, QRect *shownFor = nullptr) const;
    // What a drag shows: the side column and picture (the whole collapsed tile), at most 160 wide.
    QPixmap dragPixmap();

    // Repaints the thumbnail when the input's picture changed since it was last painted (or
    // always, for pictures the compositor makes). Called at most once a frame by the bar.
    void refreshPicture(bool compositorPictures);

    // The menus of a right press, built, executed at the cursor and deleted (inputtile_mouse.cpp).
    void buildTypeMenu();
    void buildTileMenu();

Q_SIGNALS:
    void settingsRequested(const QUuid &key);
    void notImplemented(const QString &feature);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    const InputItem *input() const;
    QString keyText() const { return m_key.toString(QUuid::WithoutBraces); }
    bool playsMedia() const;
    bool busButtons() const;
    bool busEnabled(int number) const;
    QRect stripRect(int gridX, int gridWidth, int y) const;
    QSize thumbnailSize() const;
    void applySize();
    // Painting (inputtile_paint.cpp).
    void paintCollapsed(QPainter &painter, const Colours &colours);
    void paintSide(QPainter &painter, const Colours &colours);
    void paintPicture(QPainter &painter);
    void paintMeters(QPainter &painter, const InputItem &input);
    void paintStrip(QPainter &painter, const InputItem *input);
    void paintNumberedButtons(QPainter &painter, const InputItem *input);
    void paintNumber(QPainter &painter, const QRect &r, const QColor &colour);
    void paintVerticalTitle(QPainter &painter, const QColor &colour);
    static void paintButton(QPainter &painter, const QRect &r, const QColor &fill, const QColor &text,
                            const QString &label);
    // What a whole repaint would show of the production; tiles repaint only when it changed.
    struct Look
    {
        QString title;
        QString status;
        int number = 0;
        int tally = 0; // 1 program, 2 preview
        int category = 0;
        int type = -1;
        int flags = 0;
        int busMask = 0;
        std::array<int, 8> overlays{}; // the channel's state where it holds this input, 3 when held back
        friend bool operator==(const Look &, const Look &) = default;
    };
    Look currentLook() const;
    void refreshLook();
    // Mouse (inputtile_mouse.cpp).
    void runAction(const QString &action, const QString &fallback);
    void askClose();
    void pressStrip(const Hit &hit, Qt::MouseButton button, const QPoint &point);
    void startDrag();

    Engine &m_engine;
    MediaCache *m_mediaCache = nullptr;
    RenderEngine *m_renderEngine = nullptr;
    QUuid m_key;
    bool m_basic = false;
    int m_w = 208;
    int m_s = 22;
    int m_h = 117;
    bool m_collapsed = false;
    bool m_dropTarget = false;
    bool m_pressArmed = false;
    QPoint m_pressPosition;
    quint64 m_paintedSerial = 0;
    // The last thumbnail, drawn again by repaints that are not about the picture (tally, buttons).
    QImage m_thumbnail;
    bool m_thumbnailStale = true;
    Look m_look;
    ElidedText m_verticalTitle;
};

} // namespace kelm::ui
