/*
 * Shows one tile per engine input in a scroll area, wraps the tiles into rows and hides those that
 * the category or the title search leaves out. A change of inputs runs rebuild, which matches
 * tiles to inputs by key and ends in relayout; a new size, category or search text needs relayout
 * alone. Picture changes take a separate path through a timer that gathers them into one refresh.
 * Dropping a tile on another only asks the engine for the move; the tiles are not reordered here.
 */
#include "ui/inputbar/inputbar.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/callenginefunction.h"
#include "ui/inputbar/inputtile.h"
#include "ui/theme/theme.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHash>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>

namespace kelm::ui {

namespace {

constexpr int kDefaultTileWidth = 208;
// Thumbnails follow live sources at up to 10 pictures a second: at the frame rate, scaling 20
// live 1080p pictures alone would take a quarter of the GUI thread.
constexpr int kPictureRefreshMs = 100;

} // namespace

QStringList tileSizePresets()
{
    return {QStringLiteral("208x156"), QStringLiteral("232x174"), QStringLiteral("240x180"),
            QStringLiteral("288x216"), QStringLiteral("320x240"), QStringLiteral("400x300")};
}

int tileWidthFromSize(const QString &text)
{
    // Only an exact preset is parsed, so the part before the x is a number: 288x216 gives 288,
    // while 300x200 or an empty text gives 208.
    if (!tileSizePresets().contains(text))
        return kDefaultTileWidth;
    return text.section(QLatin1Char('x'), 0, 0).toInt();
}

InputBar::InputBar(Engine &engine, MediaCache *mediaCache, RenderEngine *renderEngine, QWidget *parent)
    : QScrollArea(parent)
    , m_engine(engine)
    , m_mediaCache(mediaCache)
    , m_renderEngine(renderEngine)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // relayout sets the container's size itself; a resizable widget would be sized by the scroll
    // area instead.
    setWidgetResizable(false);
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("inputTileContainer"));
    for (QWidget *w : {container, viewport()}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, themeColours()[theme::WindowBackground]);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
    // Drags over the tile area arrive at the container, not at this class, so it must accept drops
    // and eventFilter handles them.
    container->setAcceptDrops(true);
    container->installEventFilter(this);
    setWidget(container);
    verticalScrollBar()->setSingleStep(tileHeight() / 4);

    m_pictureTimer.setSingleShot(true);
    m_pictureTimer.setInterval(kPictureRefreshMs);
    connect(&m_pictureTimer, &QTimer::timeout, this, &InputBar::refreshPictures);
    if (m_mediaCache)
        connect(m_mediaCache, &MediaCache::changed, this, [this] { schedulePictures(false); });
    if (m_renderEngine) {
        // Live sources hand in pictures every frame without a cache change signal.
        connect(m_renderEngine, &RenderEngine::framesReady, this, [this] { schedulePictures(false); });
        connect(m_renderEngine, &RenderEngine::thumbnailsChanged, this, [this] { schedulePictures(true); });
    }
    connect(&m_engine, &Engine::inputsChanged, this, &InputBar::rebuild);
    rebuild();
}

int InputBar::tileHeight() const
{
    return InputTile::heightFor(m_tileWidth);
}

void InputBar::setTileWidth(int width)
{
    if (width == m_tileWidth)
        return;
    m_tileWidth = width;
    for (InputTile *tile : std::as_const(m_tiles))
        tile->setTileWidth(width);
    verticalScrollBar()->setSingleStep(tileHeight() / 4);
    relayout();
}

void InputBar::setCategoryFilter(int category)
{
    m_category = category;
    relayout();
}

void InputBar::setSearchText(const QString &text)
{
    m_search = text;
    relayout();
}

void InputBar::setBasicMode(bool basic)
{
    m_basic = basic;
    for (InputTile *tile : std::as_const(m_tiles))
        tile->setBasicMode(basic);
}

void InputBar::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The viewport's width decides how many tiles fit in a row.
    relayout();
}

void InputBar::rebuild()
{
    // Tiles are reused by key, so an input that stays keeps its widget. take() removes each match,
    // which leaves in the map just the tiles whose input is gone.
    QHash<QUuid, InputTile *> byKey;
    for (InputTile *tile : std::as_const(m_tiles))
        byKey.insert(tile->key(), tile);
    QList<InputTile *> tiles;
    for (const InputItem &input : m_engine.state().inputs) {
        InputTile *tile = byKey.take(input.key);
        if (!tile) {
            tile = new InputTile(m_engine, m_mediaCache, m_renderEngine, input.key, widget(), m_tileWidth);
            tile->setBasicMode(m_basic);
            connect(tile, &InputTile::notImplemented, this, &InputBar::notImplemented);
            connect(tile, &InputTile::settingsRequested, this, &InputBar::inputSettingsRequested);
        }
        tile->refreshCollapsed();
        tile->update();
        tiles << tile;
    }
    for (InputTile *gone : std::as_const(byKey)) {
        // The tile exists until the deferred delete runs, so the reference has to be dropped here
        // by hand.
        if (gone == m_dropTarget)
            m_dropTarget = nullptr;
        // Hidden at once, because relayout no longer reaches a tile that has left the list.
        gone->hide();
        // Later: the change may come from the tile's own click (its close button).
        gone->deleteLater();
    }
    m_tiles = tiles;
    relayout();
}

void InputBar::relayout()
{
    const int rowStep = tileHeight() + tileGap;
    const int available = viewport()->width();
    int x = 2;
    int y = 2;
    bool placed = false;
    for (InputTile *tile : std::as_const(m_tiles)) {
        const InputItem *input = m_engine.findInput(tile->key());
        // Both tests must pass, and an empty search or category 0 lets everything through. A key
        // the engine does not find therefore shows only while neither filter is set.
        const bool searched = m_search.isEmpty() || (input && input->title.contains(m_search, Qt::CaseInsensitive));
        const bool filtered = m_category == 0 || (input && input->category == m_category);
        if (!searched || !filtered) {
            tile->setVisible(false);
            continue;
        }
        tile->setVisible(true);
        // A first tile wider than the view stays in the first row, thanks to placed. With 640
        // pixels and tiles of 208, tiles start at 2, 214 and 426; the third ends at 634, within
        // 638, and a fourth wraps.
        if (placed && x + tile->width() > available - 2) {
            x = 2;
            y += rowStep;
        }
        tile->move(x, y);
        x += tile->width() + 4;
        placed = true;
    }
    // y is the top of the last row, so one more row step covers it. The container is never lower
    // than the viewport, so drags over the empty area below still reach it.
    const int contentHeight = placed ? y + rowStep : 2;
    widget()->resize(available, qMax(viewport()->height(), contentHeight));
}

InputTile *InputBar::tileAt(const QPoint &point) const
{
    for (InputTile *tile : m_tiles) {
        // A filtered-out tile keeps its old geometry and could lie under the point, so hidden
        // tiles are skipped. isVisibleTo asks about the tile itself, whether or not the bar is on
        // screen.
        if (tile->isVisibleTo(widget()) && tile->geometry().contains(point))
            return tile;
    }
    return nullptr;
}

InputTile *InputBar::dropTarget() const
{
    return m_dropTarget;
}

void InputBar::setDropTarget(InputTile *tile)
{
    if (tile == m_dropTarget)
        return;
    // The old target is told only while it is still listed; a tile that rebuild removed gets no
    // further calls.
    if (m_dropTarget && m_tiles.contains(m_dropTarget.data()))
        m_dropTarget->setDropTarget(false);
    m_dropTarget = tile;
    if (tile)
        tile->setDropTarget(true);
}

bool InputBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != widget())
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!drag->mimeData()->hasFormat(QLatin1String(kInputKeyMime))) {
            drag->ignore();
            return true;
        }
        const QUuid dragged = droppedInputKey(drag->mimeData());
        InputTile *tile = tileAt(drag->position().toPoint());
        // A tile is marked only if it is not the dragged one, the dragged key has a number other
        // than 0 and the tile's own number is above 0.
        const bool target = tile && tile->key() != dragged && m_engine.inputNumber(dragged) != 0
                            && m_engine.inputNumber(tile->key()) > 0;
        setDropTarget(target ? tile : nullptr);
        drag->setDropAction(Qt::MoveAction);
        // Accepted even where no tile is marked; a drop there simply moves nothing.
        drag->accept();
        return true;
    }
    case QEvent::DragLeave:
        setDropTarget(nullptr);
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        setDropTarget(nullptr);
        if (!drop->mimeData()->hasFormat(QLatin1String(kInputKeyMime))) {
            drop->ignore();
            return true;
        }
        const QUuid dragged = droppedInputKey(drop->mimeData());
        InputTile *tile = tileAt(drop->position().toPoint());
        // Applies the test for the mark again on the engine's present numbers instead of relying
        // on the last move event. 0 stands for no move.
        const int target = tile && tile->key() != dragged && m_engine.inputNumber(dragged) != 0
                               ? m_engine.inputNumber(tile->key())
                               : 0;
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        if (target >= 1) {
            // The number of the tile under the pointer is the new place: a drop on input 3 sends
            // 3. A refusal is passed on as a status message.
            const FunctionResult result = callEngineFunction(m_engine, 
                QStringLiteral("MoveInput"), dragged.toString(QUuid::WithoutBraces), QString::number(target));
            if (!result.ok)
                Q_EMIT statusMessage(result.message);
        }
        return true;
    }
    default:
        return QScrollArea::eventFilter(watched, event);
    }
}

void InputBar::schedulePictures(bool compositorPictures)
{
    // Once a request asks for compositor pictures the flag stays set until the refresh, so a later
    // plain request cannot cancel it.
    m_compositorPictures = m_compositorPictures || compositorPictures;
    // A running timer is not restarted: with frames arriving every 16 ms or so, a restart each
    // time would put off the 100 ms timeout for as long as they come.
    if (!m_pictureTimer.isActive())
        m_pictureTimer.start();
}

void InputBar::refreshPictures()
{
    // Taken and cleared before the loop, so a request that arrives during the refresh counts for
    // the next round.
    const bool compositor = m_compositorPictures;
    m_compositorPictures = false;
    for (InputTile *tile : std::as_const(m_tiles))
        tile->refreshPicture(compositor);
}

} // namespace kelm::ui
