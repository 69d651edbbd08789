/*
 * Draws mask outlines over a preview widget and turns mouse drags into mask edits. The masks are
 * not kept here: painting and hit testing ask the tab for them afresh, and changes go back through
 * setMaskRects and addMask. Stored rects are picture fractions while mouse points are widget
 * pixels, and canvasRect links the two. A press chooses between dragging a mask and drawing a new
 * one, moves act on that choice, and the release ends it; a drag is stored step by step, a new
 * mask only on release.
 */
#include "ui/inputsettings/maskdesigner.h"

#include "core/engine.h"
#include "ui/inputsettings/newssourcetab.h"
#include "ui/position/positiongeometry.h"
#include "ui/theme/fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kelm::ui {
namespace {

const QColor kMaskGrabbed(240, 138, 36);
// A resize stops at this size and a new rectangle must exceed it. On a canvas 800 pixels wide it
// is 8 pixels, so a plain click adds no mask.
constexpr double kMaskLeast = 0.01; // picture fractions: the least width and height

// The rectangle of the two points, each in picture fractions.
QRectF maskSpan(QPointF a, QPointF b)
{
    // A drag up or to the left gives a negative size, which normalized turns round: (0.6, 0.5) to
    // (0.2, 0.1) becomes a 0.4 x 0.4 rect at (0.2, 0.1).
    return QRectF(a, b).normalized();
}

} // namespace

MaskDesigner::MaskDesigner(NewsSourceTab *tab, QWidget *preview) : QWidget(preview), m_tab(tab), m_preview(preview)
{
    setObjectName(QStringLiteral("maskDesigner"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Moves now arrive with no button held too, hence the button test in mouseMoveEvent.
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::CrossCursor);
    setGeometry(preview->rect());
    hide();
    // A child does not follow its parent's size by itself; the filter catches the preview's
    // resizes.
    preview->installEventFilter(this);
}

QRectF MaskDesigner::canvasRect() const
{
    // Worked out at each call, so a new widget or output size counts from the next conversion on.
    return designerCanvasRect(size(), m_tab->engine().settings().displayOutputSize);
}

QRectF MaskDesigner::toWidget(const QRectF &rect) const
{
    return fromCanvas(canvasRect(), rect);
}

QPointF MaskDesigner::toPicture(QPointF point) const
{
    const QRectF canvas = canvasRect();
    // The lower bound of 1 avoids a division by zero on an empty canvas. With a canvas 800 wide
    // starting at x = 100, point 500 gives 0.5, and point 50 gives -0.0625, which is clamped to 0.
    const double x = (point.x() - canvas.left()) / std::max(canvas.width(), 1.0);
    const double y = (point.y() - canvas.top()) / std::max(canvas.height(), 1.0);
    return QPointF(std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0));
}

QList<news::SourceMask> MaskDesigner::currentMasks() const
{
    return m_tab->storedMasks();
}

int MaskDesigner::hitTest(QPointF point) const
{
    const QList<news::SourceMask> masks = currentMasks();
    const int selected = m_tab->selectedMask();
    // The selected mask wins where masks overlap, so it can be dragged even when another is drawn
    // over it. The selection may lie outside the list, so it is checked first.
    if (selected >= 0 && selected < masks.size() && toWidget(masks.at(selected).rect).contains(point))
        return selected;
    // Backwards, because paintEvent draws in list order and the last mask lies on top. The
    // bounding rectangle counts, for ellipses as well.
    for (int i = int(masks.size()) - 1; i >= 0; --i) {
        if (toWidget(masks.at(i).rect).contains(point))
            return i;
    }
    return -1;
}

bool MaskDesigner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_preview && event->type() == QEvent::Resize)
        setGeometry(m_preview->rect());
    return QWidget::eventFilter(watched, event);
}

void MaskDesigner::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    const int hit = hitTest(point);
    m_pressPoint = point;
    m_currentPoint = point;
    if (hit >= 0) {
        m_tab->setSelectedMask(hit);
        m_tab->refresh();
        update();
        m_dragging = true;
        // Shift is read at the press only; changing it during the drag has no effect.
        m_resizing = event->modifiers().testFlag(Qt::ShiftModifier);
        // Each move starts from this rect and the press point, not from the previous step, so a
        // mask held at an edge follows the pointer again once it comes back.
        m_startRect = currentMasks().value(hit).rect;
    } else if (canvasRect().contains(point)) {
        m_drawing = true;
    }
}

void MaskDesigner::mouseMoveEvent(QMouseEvent *event)
{
    m_currentPoint = event->position();
    if (m_drawing) {
        update();
        return;
    }
    if (!m_dragging || !event->buttons().testFlag(Qt::LeftButton))
        return;
    const QRectF canvas = canvasRect();
    const QPointF delta((m_currentPoint.x() - m_pressPoint.x()) / std::max(canvas.width(), 1.0),
                        (m_currentPoint.y() - m_pressPoint.y()) / std::max(canvas.height(), 1.0));
    QRectF rect = m_startRect;
    // A resize keeps the top left corner. 80 pixels to the right on a canvas 800 wide widen the
    // mask by 0.1.
    if (m_resizing)
        rect.setSize(QSizeF(std::max(rect.width() + delta.x(), kMaskLeast), std::max(rect.height() + delta.y(), kMaskLeast)));
    else
        rect.translate(delta);
    // A moved or widened mask stays inside the picture: it slides back rather than spilling out.
    rect.moveLeft(std::clamp(rect.left(), 0.0, 1.0 - std::min(rect.width(), 1.0)));
    // A height of 0.3 holds the top to 0..0.7. The inner min keeps the upper bound from going
    // below 0, which std::clamp does not allow; a mask taller than the picture then sits at 0.
    rect.moveTop(std::clamp(rect.top(), 0.0, 1.0 - std::min(rect.height(), 1.0)));
    QList<QRectF> rects;
    const QList<news::SourceMask> masks = currentMasks();
    // The tab gets one rect for each mask, in list order, with only the selected one replaced.
    for (int i = 0; i < masks.size(); ++i)
        rects << (i == m_tab->selectedMask() ? rect : masks.at(i).rect);
    m_tab->setMaskRects(rects);
}

void MaskDesigner::mouseReleaseEvent(QMouseEvent *)
{
    if (m_drawing) {
        m_drawing = false;
        // Converting clamps both points, so a drag that ends outside the picture gives a mask that
        // ends at its edge.
        const QRectF rect = maskSpan(toPicture(m_pressPoint), toPicture(m_currentPoint));
        if (rect.width() > kMaskLeast && rect.height() > kMaskLeast)
            m_tab->addMask(0, rect);
        update();
    }
    m_dragging = false;
}

void MaskDesigner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<news::SourceMask> masks = currentMasks();
    const int selected = m_tab->selectedMask();
    painter.setFont(uiFont(11, true));
    for (int i = 0; i < masks.size(); ++i) {
        const news::SourceMask &mask = masks.at(i);
        const bool chosen = i == selected;
        QPen pen(chosen ? kMaskGrabbed : QColor(255, 255, 255, 190), chosen ? 2.0 : 1.0);
        pen.setStyle(mask.enabled ? Qt::SolidLine : Qt::DotLine);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF area = toWidget(mask.rect);
        // Shape 1 is an ellipse; other values are drawn as rectangles.
        if (mask.shape == 1)
            painter.drawEllipse(area);
        else
            painter.drawRect(area);
        const QRectF tag(area.topLeft(), QSizeF(18, 16));
        painter.fillRect(tag, chosen ? kMaskGrabbed : QColor(0, 0, 0, 160));
        painter.setPen(Qt::white);
        painter.drawText(tag, Qt::AlignCenter, QString::number(i + 1));
    }
    if (m_drawing) {
        QPen pen(kMaskGrabbed, 1.5);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Drawn from raw widget points, so it can reach past the picture until the release clamps
        // it.
        painter.drawRect(QRectF(m_pressPoint, m_currentPoint).normalized());
    }
}

} // namespace kelm::ui
