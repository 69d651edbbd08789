// The template gallery of the layers page: the built-in arrangements and the operator's own,
// each tile a drawing of its layers; a click arranges the input's layers.
#include "core/engine.h"
#include "render/video/positiongeometry.h"
#include "ui/inputsettings/layerstab.h"
#include "ui/inputsettings/layertemplates.h"
#include "ui/theme/fonts.h"

#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

namespace kelm::ui {
namespace {

// The cell is 8 pixels wider and 7 higher than the picture, which leaves a gap between
// neighbouring tiles.
const QSize kTileIcon(158, 89);
const QSize kTileGrid(166, 96);

const std::array<QColor, 4> kLayerColours{QColor(42, 109, 192), QColor(192, 57, 43), QColor(59, 176, 79),
                                          QColor(232, 163, 44)};

// The item adds itself to the end of the list, which then owns it. It has no text, so the name
// shows only as a tooltip. The key stored under Qt::UserRole is what applyTemplate() and
// removeTemplate() parse to find the template again.
QListWidgetItem *addTile(QListWidget *list, const LayerTemplate &layerTemplate, const QString &tip,
                         const QString &key)
{
    auto *item = new QListWidgetItem(QIcon(templateThumbnail(layerTemplate, kTileIcon)), QString(), list);
    item->setToolTip(tip);
    item->setData(Qt::UserRole, key);
    return item;
}

} // namespace

// Entries are painted in list order, so a later one covers an earlier one where they overlap.
QPixmap templateThumbnail(const LayerTemplate &layerTemplate, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // An 89 pixel high tile gets size 14; below 60 pixels the size stays at 9.
    const int fontSize = size.height() / 6;
    painter.setFont(uiFont(fontSize < 10 ? 9 : fontSize, true));
    const double aspect = double(size.width()) / std::max(size.height(), 1);
    for (const LayerPosition &entry : layerTemplate.positions) {
        const video::PositionCorners corners =
            video::positionCorners(entry.position, aspect, false, QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1));
        QPolygonF outline;
        for (int c = 0; c < 4; ++c) {
            const float *point = &corners.points[size_t(c * 3)];
            // A corner is three floats: x, y and a divisor. With x 0.5 and divisor 2 it lands at a
            // quarter of the width. A zero divisor counts as 1, so nothing is divided by zero.
            const double w = point[2] != 0.0f ? point[2] : 1.0;
            outline << QPointF(point[0] / w * size.width(), point[1] / w * size.height());
        }
        QPainterPath path;
        path.addPolygon(outline);
        path.closeSubpath();
        // Colours repeat after four layers: layer 6 gives 9 % 4 = 1, the same as layer 2. The
        // added 4 keeps the index from going negative for layer 0.
        painter.fillPath(path, kLayerColours[size_t((entry.layer - 1 + 4) % 4)]);
        painter.setPen(Qt::white);
        painter.drawText(outline.boundingRect().adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(entry.layer));
    }
    return pixmap;
}

void LayersTab::setUpGallery()
{
    m_gallery->setObjectName(QStringLiteral("layerTemplates"));
    m_gallery->setViewMode(QListView::IconMode);
    m_gallery->setIconSize(kTileIcon);
    m_gallery->setGridSize(kTileGrid);
    m_gallery->setResizeMode(QListView::Adjust);
    m_gallery->setMovement(QListView::Static);
    m_gallery->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_gallery->setStyleSheet(QStringLiteral("QListWidget { background: #ffffff; border: 1px solid #30363d; }"));
    m_gallery->setMinimumHeight(kTileGrid.height() + 6);
    m_gallery->setToolTip(tr("템플릿: 누르면 레이어 10개 모두의 배치가 바뀝니다. 템플릿에 없는 레이어는 전체 화면으로 "
                             "돌아가고, 자르기·회전·테두리·숨김은 풀립니다 (입력은 그대로)"));
    // Resize events reach the viewport, not the list, so eventFilter() has to watch the viewport
    // to notice a new column count.
    m_gallery->viewport()->installEventFilter(this);
    connect(m_gallery, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { applyTemplate(m_gallery->row(item)); });
}

// With a spacing of 0, a viewport of 499 pixels holds 498 / 166 = 3 columns and one of 498 pixels
// holds 2. A very narrow viewport still counts as one column.
int LayersTab::computeGalleryColumns() const
{
    const int grid = std::max(m_gallery->gridSize().width(), 1);
    return std::max(1, (m_gallery->viewport()->width() - m_gallery->spacing() - 1) / grid);
}

// Built-in tiles come first, then the operator's. A key holds the index within its own group, not
// the row: after 8 built-in tiles, "user:1" sits in row 9. The column count is stored last so that
// the resize check compares against this fill.
void LayersTab::fillTemplateGallery()
{
    m_gallery->clear();
    const QList<LayerTemplate> &presets = layoutPresets();
    for (int i = 0; i < presets.size(); ++i) {
        const QString label = builtinTemplateLabel(i);
        addTile(m_gallery, presets[i], label.isEmpty() ? presets[i].name : label,
                QStringLiteral("builtin:%1").arg(i));
    }
    m_builtinTemplateCount = int(presets.size());
    const QList<LayerTemplate> own = loadLayerTemplates();
    for (int i = 0; i < own.size(); ++i)
        addTile(m_gallery, own[i], own[i].name, QStringLiteral("user:%1").arg(i));
    m_galleryColumns = computeGalleryColumns();
}

// A row without an item, or a key without a usable number, does nothing. The positions go to the
// engine as JSON.
void LayersTab::applyTemplate(int row)
{
    const QListWidgetItem *item = m_gallery->item(row);
    if (!item)
        return;
    const QString key = item->data(Qt::UserRole).toString();
    bool isNumber = false;
    const int index = key.section(QLatin1Char(':'), 1).toInt(&isNumber);
    if (!isNumber || index < 0)
        return;
    if (key.startsWith(QLatin1String("builtin:"))) {
        if (index < m_builtinTemplateCount && index < layoutPresets().size())
            runFunction(QStringLiteral("SetLayerPositions"), layerPositionsToJson(layoutPresets()[index].positions));
    } else if (key.startsWith(QLatin1String("user:"))) {
        // Another window may have changed the file since this gallery was filled.
        const QList<LayerTemplate> own = loadLayerTemplates();
        // The list just read may be shorter than the one the tiles were made from; an index past
        // its end is ignored.
        if (index < own.size())
            runFunction(QStringLiteral("SetLayerPositions"), layerPositionsToJson(own[index].positions));
    }
}

} // namespace kelm::ui
