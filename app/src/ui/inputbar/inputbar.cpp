#include "ui/inputbar/inputbar.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "render/mediacache.h"
#include "ui/inputbar/inputtile.h"
#include "ui/theme/theme.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace kelm::ui {

namespace {

constexpr int kMargin = 4;
constexpr int kPictureCheckMs = 100;

} // namespace

InputBar::InputBar(Engine &engine, MediaCache *mediaCache, RenderEngine *, QWidget *parent)
    : QScrollArea(parent)
    , m_engine(engine)
    , m_mediaCache(mediaCache)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("inputTileContainer"));
    container->setAutoFillBackground(true);
    setWidget(container);
    verticalScrollBar()->setSingleStep(tileHeight() / 4);
    connect(&m_engine, &Engine::inputsChanged, this, &InputBar::rebuildTiles);
    connect(&m_engine, &Engine::stateChanged, this, [this] {
        for (InputTile *tile : std::as_const(m_tiles))
            tile->update();
    });
    m_pictureTimer.setInterval(kPictureCheckMs);
    connect(&m_pictureTimer, &QTimer::timeout, this, [this] {
        for (InputTile *tile : std::as_const(m_tiles)) {
            if (tile->isVisible())
                tile->checkPicture();
        }
    });
    m_pictureTimer.start();
    rebuildTiles();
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
    layoutTiles();
}

void InputBar::setCategory(int index)
{
    m_category = index;
    layoutTiles();
}

void InputBar::setFilter(const QString &text)
{
    m_filter = text;
    layoutTiles();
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
    layoutTiles();
}

bool InputBar::tileShown(const QUuid &key) const
{
    const InputItem *input = m_engine.findInput(key);
    if (!input)
        return false;
    if (m_category > 0 && input->category != m_category)
        return false;
    return m_filter.isEmpty() || inputDisplayTitle(*input).contains(m_filter, Qt::CaseInsensitive);
}

void InputBar::rebuildTiles()
{
    // Later: the change may come from a tile's own click (its close control).
    for (InputTile *tile : std::as_const(m_tiles)) {
        tile->hide();
        tile->deleteLater();
    }
    m_tiles.clear();
    for (const InputItem &input : m_engine.state().inputs) {
        auto *tile = new InputTile(m_engine, m_mediaCache, input.key, widget());
        tile->setTileWidth(m_tileWidth);
        tile->setBasicMode(m_basic);
        connect(tile, &InputTile::settingsRequested, this, &InputBar::inputSettingsRequested);
        m_tiles << tile;
    }
    layoutTiles();
}

void InputBar::layoutTiles()
{
    const int available = viewport()->width() - 2 * kMargin;
    const int perRow = qMax(1, (available + tileGap) / (m_tileWidth + tileGap));
    const int rowHeight = tileHeight() + tileGap;
    int shown = 0;
    for (InputTile *tile : std::as_const(m_tiles)) {
        if (!tileShown(tile->key())) {
            tile->hide();
            continue;
        }
        tile->move(kMargin + (shown % perRow) * (m_tileWidth + tileGap), kMargin + (shown / perRow) * rowHeight);
        tile->show();
        ++shown;
    }
    const int rows = (shown + perRow - 1) / perRow;
    widget()->resize(viewport()->width(), qMax(viewport()->height(), 2 * kMargin + rows * rowHeight));
}

} // namespace kelm::ui
