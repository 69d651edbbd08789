/*
 * Lays a see-through widget over the preview, outlines the layers of the tab's input and turns
 * mouse drags into engine functions. Layer positions are not kept here: painting and hit testing
 * both read them from the engine through the same polygon, so the outline drawn is the one that
 * can be grabbed. The chosen layer lives in the tab. A press stores the start point and rectangle,
 * moves work from those, and the release ends the drag.
 */
#include "ui/inputsettings/layerdesigner.h"

#include "core/engine.h"
#include "core/video/positionrect.h"
#include "render/video/positiongeometry.h"
#include "ui/inputsettings/inputpreviewview.h"
#include "ui/inputsettings/layerstab.h"
#include "ui/theme/fonts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kelm::ui {
namespace {

const QColor kGrabbed(240, 138, 36);
constexpr double kSmallestSide = 8.0; // output pixels

} // namespace

LayerDesigner::LayerDesigner(LayersTab *tab, Engine &engine, QWidget *preview)
    : QWidget(preview), m_tab(tab), m_engine(engine), m_preview(preview)
{
    setObjectName(QStringLiteral("layerDesigner"));
    // These two attributes leave the background unpainted, so the preview stays visible between
    // the outlines.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setGeometry(preview->rect());
    preview->installEventFilter(this);
    // A child widget would otherwise appear together with its parent, so it is hidden explicitly.
    hide();
}

// Follows the preview's size, as a child widget is not resized with its parent. The event is
// passed on, so the preview still handles it.
bool LayerDesigner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_preview && event->type() == QEvent::Resize)
        setGeometry(m_preview->rect());
    return QWidget::eventFilter(watched, event);
}

QRect LayerDesigner::canvasRect() const
{
    return InputPreviewView::pictureRect(size(), m_engine.settings().displayOutputSize);
}

// Layers count from 1 and the array from 0. Layer 0, the tab's value for no selection, is refused
// here before it can become an index.
bool LayerDesigner::isDrawn(int layer) const
{
    const InputItem *input = m_engine.findInput(m_tab->key());
    if (!input || layer < 1 || layer > kLayerSlotCount)
        return false;
    const VideoLayer &slot = input->video.layers[size_t(layer - 1)];
    return !slot.input.isNull() && slot.visible;
}

// Gives an empty polygon for a layer that is not drawn. Such a polygon contains no point, so hit
// tests need no check of their own.
QPolygonF LayerDesigner::layerPolygon(int layer) const
{
    if (!isDrawn(layer))
        return {};
    const InputItem *input = m_engine.findInput(m_tab->key());
    const QRect canvas = canvasRect();
    // The max keeps the division valid when the preview has no height.
    const double aspect = double(canvas.width()) / std::max(canvas.height(), 1);
    const video::PositionCorners corners = video::positionCorners(
        input->video.layers[size_t(layer - 1)].position, aspect, false, QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1));
    QPolygonF outline;
    // Each corner is three floats: x, y and a divisor w. Dividing by w gives a fraction of the
    // canvas: x 1.0 with w 2.0 is 0.5, or 400 pixels into a canvas 800 wide. A zero w is replaced
    // by 1.
    for (int c = 0; c < 4; ++c) {
        const float *point = &corners.points[size_t(c * 3)];
        const double w = point[2] != 0.0f ? point[2] : 1.0;
        outline << QPointF(canvas.x() + point[0] / w * canvas.width(), canvas.y() + point[1] / w * canvas.height());
    }
    return outline;
}

void LayerDesigner::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    int hit = 0;
    const int selected = m_tab->selectedLayer();
    // The chosen layer is tried first, so it can be dragged even where a higher one covers it.
    // After that the highest number wins.
    if (selected > 0 && layerPolygon(selected).containsPoint(point, Qt::OddEvenFill))
        hit = selected;
    for (int n = kLayerSlotCount; n >= 1 && hit == 0; --n) {
        if (layerPolygon(n).containsPoint(point, Qt::OddEvenFill))
            hit = n;
    }
    m_tab->setSelectedLayer(hit);
    update();
    if (hit == 0)
        return;
    // A hit needs a non-empty polygon, which exists only when the input was found, so the pointer
    // is not tested again.
    const InputItem *input = m_engine.findInput(m_tab->key());
    const QSize output = m_engine.settings().displayOutputSize;
    m_dragging = true;
    // Shift is read once at the press, so a drag stays a move or a resize to its end.
    m_resize = event->modifiers().testFlag(Qt::ShiftModifier);
    m_press = point;
    m_startRect = pixelRect(input->video.layers[size_t(hit - 1)].position, output.width(), output.height());
}

void LayerDesigner::mouseMoveEvent(QMouseEvent *event)
{
    const int selected = m_tab->selectedLayer();
    // With mouse tracking on, moves also arrive with no button held; those are dropped here.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton) || selected <= 0)
        return;
    const QSize output = m_engine.settings().displayOutputSize;
    // Turns widget pixels into output pixels: with an output 1920 wide on a canvas 480 wide the
    // factor is 4, so a 10 pixel drag moves the layer 40. The distance is taken from the press,
    // not the last move, so rounding does not add up.
    const double scale = double(output.width()) / std::max(canvasRect().width(), 1);
    const QPointF d = (event->position() - m_press) * scale;
    QRectF rect = m_startRect;
    // The top left corner stays put and each side stops at 8: a width of 100 dragged by -150 gives
    // 8, not -50.
    if (m_resize)
        rect.setSize(QSizeF(std::max(rect.width() + d.x(), kSmallestSide),
                            std::max(rect.height() + d.y(), kSmallestSide)));
    else
        rect.translate(d);
    // The layer number is part of the function name, as in "SetLayer2Rectangle". It is sent on
    // every move, so the release has nothing left to apply.
    m_tab->runFunction(QStringLiteral("SetLayer%1Rectangle").arg(selected),
                       QStringLiteral("%1,%2,%3,%4")
                           .arg(std::lround(rect.x()))
                           .arg(std::lround(rect.y()))
                           .arg(std::lround(rect.width()))
                           .arg(std::lround(rect.height())));
}

void LayerDesigner::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void LayerDesigner::paintEvent(QPaintEvent *)
{
    if (!m_engine.findInput(m_tab->key()))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(uiFont(11, true));
    const int selected = m_tab->selectedLayer();
    // Drawn in rising order, so higher numbers end up on top, in line with the search order of a
    // press.
    for (int n = 1; n <= kLayerSlotCount; ++n) {
        const QPolygonF outline = layerPolygon(n);
        if (outline.isEmpty())
            continue;
        const bool grabbed = n == selected;
        QPen pen(grabbed ? kGrabbed : QColor(255, 255, 255, 170), grabbed ? 2 : 1,
                 grabbed ? Qt::SolidLine : Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(outline);
        // The tag sits at the corner of the bounding box, which for a rotated layer can lie
        // outside the outline itself.
        const QRectF tag(outline.boundingRect().topLeft(), QSizeF(18, 16));
        painter.fillRect(tag, grabbed ? kGrabbed : QColor(0, 0, 0, 160));
        painter.setPen(Qt::white);
        painter.drawText(tag, Qt::AlignCenter, QString::number(n));
    }
}

} // namespace kelm::ui
