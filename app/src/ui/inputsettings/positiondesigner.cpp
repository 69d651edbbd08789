/*
 * Lays a transparent overlay on the preview, on which the operator drags the picture to pan, zoom
 * or crop it. A press picks a zone by hitTest() and takes a snapshot of the geometry; each move
 * works out a whole new position from that snapshot and the pointer, so rounding does not add up
 * over a drag. commitPosition() sends the fields that differ to the engine through the tab, at
 * once and not on release, and Escape sends the snapshot back. Rectangles and pointers are in
 * canvas units, 0 to 1 across the output picture, and are turned into pixels for hit tests and
 * painting.
 */
#include "ui/inputsettings/positiondesigner.h"

#include "core/engine.h"
#include "ui/enginewatch.h"
#include "ui/inputsettings/positiontab.h"
#include "ui/position/positiongeometry.h"
#include "ui/theme/fonts.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kelm::ui {
namespace {

// Measured on the screen, so the pull feels the same at any preview size. applyDrag() turns it
// into canvas units.
constexpr double kDesignerSnapPixels = 8.0;
constexpr double kDesignerCropGap = 0.02;   // the least crop width and height, picture units
// Keeps the zoom above zero, also when a corner is dragged past the one opposite.
constexpr double kDesignerMinZoom = 0.02;
constexpr double kDesignerMargin = 12.0;   // pixels around the canvas that still take a press
const QColor kDesignerOrange(240, 138, 36);

QPointF designerCorner(const QRectF &r, int zone)
{
    switch (zone) {
    case PositionDesigner::TopLeftCorner:
        return r.topLeft();
    case PositionDesigner::TopRightCorner:
        return r.topRight();
    case PositionDesigner::BottomRightCorner:
        return r.bottomRight();
    default:
        return r.bottomLeft();
    }
}

QRectF designerSquare(QPointF centre, double side)
{
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

// The crop handles by zone, left, top, right, bottom: the edge midpoints of r.
QPointF designerEdgeMidpoint(const QRectF &r, int zone)
{
    switch (zone) {
    case PositionDesigner::LeftEdge:
        return QPointF(r.left(), r.center().y());
    case PositionDesigner::TopEdge:
        return QPointF(r.center().x(), r.top());
    case PositionDesigner::RightEdge:
        return QPointF(r.right(), r.center().y());
    default:
        return QPointF(r.center().x(), r.bottom());
    }
}

// A sequence of a modifier alone is written with a trailing plus, such as "Ctrl+", which is
// dropped for the hint.
QString designerKeyName(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText).remove(QLatin1Char('+'));
}

} // namespace

PositionDesigner::PositionDesigner(PositionTab *tab, QWidget *preview)
    : QWidget(preview), m_tab(tab), m_preview(preview)
{
    setObjectName(QStringLiteral("positionDesigner"));
    // This and the next attribute let the preview show through wherever nothing is painted.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Delivers moves with no button down, which updateCursor() needs.
    setAttribute(Qt::WA_MouseTracking);
    // Escape reaches keyPressEvent() only while the overlay has the keyboard focus.
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(preview->rect());
    hide();
    // A child is not resized with its parent, so the overlay watches the preview and follows it in
    // eventFilter().
    preview->installEventFilter(this);
    // Checked once per event-loop turn: engine traffic elsewhere (a T-bar move) costs a comparison
    // and repaints neither the overlay nor the preview under it.
    auto *watch = new EngineWatch(*tab->engine, this, EngineWatch::AllChanges, [this] {
        if (!(currentDrawn() == m_drawn))
            update();
    });
    watch->skipWhileHidden(this);
}

// What the picture on the overlay takes from the engine. The snap guides are not part of it, so
// the mouse and key handlers call update() themselves.
PositionDesigner::Drawn PositionDesigner::currentDrawn() const
{
    return {currentGeometry(), positiontool::isOnProgram(*m_tab->engine, m_tab->inputKey)};
}

QString PositionDesigner::hintText()
{
    // Both names go in with one arg() call, so %1 is Ctrl and %2 is Alt although %2 comes first in
    // the text.
    return tr("끌기: 팬 · 모서리: 줌 (%2: 가로·세로 따로) · 변: 자르기 · Shift: 한 방향 · %1: 자석 끄기 · Esc: 되돌리기")
        .arg(designerKeyName(QKeySequence(Qt::CTRL)), designerKeyName(QKeySequence(Qt::ALT)));
}

DesignerGeometry PositionDesigner::currentGeometry() const
{
    return designerGeometry(*m_tab->engine, m_tab->inputKey, m_tab->targetSlot());
}

// Depends on the widget's size and on the output size in the settings, so it is worked out at each
// use and not stored.
QRectF PositionDesigner::canvasRect() const
{
    return designerCanvasRect(size(), m_tab->engine->settings().displayOutputSize);
}

// The order decides where areas overlap: corners first, then crop edges, then the move area, so a
// handle on a small picture can still be grabbed. Corners belong to the whole picture, edge
// handles to the part left by the crop. The loops rely on the corner zones and the edge zones each
// being numbered in a row.
int PositionDesigner::hitTest(QPointF point) const
{
    const DesignerGeometry g = currentGeometry();
    const QRectF canvas = canvasRect();
    // The margin leaves the outer half of a handle usable when it lies on the canvas border.
    if (!g.valid || !canvas.adjusted(-kDesignerMargin, -kDesignerMargin, kDesignerMargin, kDesignerMargin).contains(point))
        return NoZone;
    const QRectF picture = fromCanvas(canvas, g.pictureRect);
    const QRectF visible = fromCanvas(canvas, g.visibleRect);
    for (int zone = TopLeftCorner; zone <= BottomLeftCorner; ++zone) {
        // The squares that take a press, 14 pixels here and 16 for the edges, are larger than the
        // corner handles as drawn.
        if (designerSquare(designerCorner(picture, zone), 14).contains(point))
            return zone;
    }
    for (int zone = LeftEdge; zone <= BottomEdge; ++zone) {
        if (designerSquare(designerEdgeMidpoint(visible, zone), 16).contains(point))
            return zone;
    }
    // The cropped-away part of the picture can be dragged too, and so can its outline from 4
    // pixels outside.
    if (visible.contains(point) || picture.adjusted(-4, -4, 4, 4).contains(point))
        return MoveZone;
    return NoZone;
}

void PositionDesigner::resetSnap()
{
    m_snapDelta = QPointF(0, 0);
    // Guides lie between 0 and 1, so -1 stands for none.
    m_guideX = -1.0;
    m_guideY = -1.0;
}

void PositionDesigner::updateCursor(QPointF point)
{
    // Indexed by zone, so the order must follow the zone numbers: no zone, move, the corners
    // clockwise from top left, then left, top, right and bottom edge.
    static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,    Qt::SizeAllCursor,  Qt::SizeFDiagCursor,
                                             Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
                                             Qt::SizeHorCursor,  Qt::SizeVerCursor,  Qt::SizeHorCursor,
                                             Qt::SizeVerCursor};
    const int zone = hitTest(point);
    // unsetCursor() gives the preview's own cursor back.
    if (zone == NoZone)
        unsetCursor();
    else
        setCursor(shapes[zone]);
}

void PositionDesigner::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragZone = hitTest(event->position());
    if (m_dragZone == NoZone)
        return;
    setFocus(Qt::MouseFocusReason);
    // hitTest() found a zone, so the geometry was valid. It stays fixed until the next press:
    // applyDrag() starts from it and Escape returns to it.
    m_snapshot = currentGeometry();
    m_press = toCanvas(canvasRect(), event->position());
    resetSnap();
    update();
}

void PositionDesigner::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragZone == NoZone) {
        updateCursor(event->position());
        return;
    }
    if (event->buttons() & Qt::LeftButton)
        applyDrag(toCanvas(canvasRect(), event->position()), event->modifiers());
}

// Nothing is sent here, as each move has already been committed.
void PositionDesigner::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_dragZone == NoZone)
        return;
    m_dragZone = NoZone;
    resetSnap();
    update();
}

void PositionDesigner::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || m_dragZone == NoZone) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Sends back the position from before the press. The drag ends although the button may still
    // be down, so further moves change just the cursor until the next press.
    commitPosition(m_snapshot.position);
    m_dragZone = NoZone;
    resetSnap();
    update();
}

bool PositionDesigner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_preview && event->type() == QEvent::Resize)
        setGeometry(m_preview->rect());
    // The filter looks on without consuming, so the preview still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Works out the position for the pointer, given in canvas units, and sends it. A drag from inside
// pans, one from an edge crops and one from a corner zooms. Ctrl turns the snapping off, Shift
// holds a pan to one axis and Alt frees the two zoom axes from each other.
void PositionDesigner::applyDrag(QPointF pointer, Qt::KeyboardModifiers modifiers)
{
    if (!m_snapshot.valid)
        return;
    const QRectF canvas = canvasRect();
    const bool snapping = !(modifiers & Qt::ControlModifier);
    // 8 pixels on a canvas 640 wide are 0.0125. The lower bound of 1 avoids a division by zero
    // when the canvas has no size.
    const double thresholdX = kDesignerSnapPixels / std::max(canvas.width(), 1.0);
    const double thresholdY = kDesignerSnapPixels / std::max(canvas.height(), 1.0);
    // Starts from the snapshot, so the fields this drag does not touch keep their values from the
    // press.
    InputPosition p = m_snapshot.position;
    resetSnap();
    double x = pointer.x();
    double y = pointer.y();
    // The axes snap apart from each other, so the pointer can be held on a vertical guide while it
    // moves freely up and down.
    const auto snapPointer = [&] {
        if (!snapping)
            return;
        for (const double g : positiontool::snapTargets()) {
            if (std::abs(x - g) <= thresholdX) {
                x = g;
                m_guideX = g;
            }
            if (std::abs(y - g) <= thresholdY) {
                y = g;
                m_guideY = g;
            }
        }
    };

    if (m_dragZone == MoveZone) {
        // The whole way from the press, not from the last move. Shift is applied before the
        // snapping, which then works on the locked movement.
        QPointF delta = pointer - m_press;
        if (modifiers & Qt::ShiftModifier)
            delta = positiontool::lockAxis(delta);
        if (snapping) {
            const positiontool::Snap snap =
                positiontool::snapDelta(m_snapshot.pictureRect, delta, thresholdX, thresholdY);
            delta = QPointF(snap.dx, snap.dy);
            m_guideX = snap.guideX;
            m_guideY = snap.guideY;
            m_snapDelta = delta;
        }
        // The movement is already in canvas units, so the unit square serves as the canvas.
        p = positiontool::panFromDelta(p, delta, QRectF(0, 0, 1, 1));
    } else if (m_dragZone >= LeftEdge) {
        snapPointer();
        const QRectF r = positionDestination(m_snapshot.position);
        // The pointer's place as a fraction of the picture. With the picture's left at 0.2 and its
        // width 0.5, a pointer at 0.3 gives 0.2, which crops a fifth off the left.
        const double fx = (x - r.left()) / std::max(r.width(), 1e-6);
        const double fy = (y - r.top()) / std::max(r.height(), 1e-6);
        const InputPosition &s = m_snapshot.position;
        // An edge stops at the picture's border and 0.02 short of the opposite edge. With cropX2
        // at 0.5, a left edge pulled to 0.6 stops at 0.48, and one pulled to -0.1 stops at 0.
        if (m_dragZone == LeftEdge)
            p.cropX1 = fx > s.cropX2 - kDesignerCropGap ? s.cropX2 - kDesignerCropGap : std::max(fx, 0.0);
        else if (m_dragZone == RightEdge)
            p.cropX2 = fx > 1 ? 1.0 : std::max(fx, s.cropX1 + kDesignerCropGap);
        else if (m_dragZone == TopEdge)
            p.cropY1 = fy > s.cropY2 - kDesignerCropGap ? s.cropY2 - kDesignerCropGap : std::max(fy, 0.0);
        else
            p.cropY2 = fy > 1 ? 1.0 : std::max(fy, s.cropY1 + kDesignerCropGap);
    } else {
        // Zoom from a corner about the opposite one, which stays where it is.
        const int opposite = m_dragZone <= TopRightCorner ? m_dragZone + 2 : m_dragZone - 2;
        // Corner a is the fixed one and c the grabbed one; b is the fixed corner in baseRect, from
        // which the pan is worked out below. Corner zones run clockwise, so two steps away is the
        // opposite one.
        const QPointF a = designerCorner(m_snapshot.pictureRect, opposite);
        const QPointF c = designerCorner(m_snapshot.pictureRect, m_dragZone);
        const QPointF b = designerCorner(m_snapshot.baseRect, opposite);
        snapPointer();
        const double dx = c.x() - a.x();
        const double dy = c.y() - a.y();
        double kx = 1.0;
        double ky = 1.0;
        if (modifiers & Qt::AltModifier) {
            // The sign makes the factor positive on the grabbed corner's side. With a at 0.8, c at
            // 0.2 and the pointer at 0.5 it is -0.3 / 0.6 * -1 = 0.5. Past the fixed corner it
            // turns negative and the clamp below takes over.
            kx = (x - a.x()) / std::max(std::abs(dx), 1e-6) * (c.x() < a.x() ? -1.0 : 1.0);
            ky = (y - a.y()) / std::max(std::abs(dy), 1e-6) * (c.y() < a.y() ? -1.0 : 1.0);
        } else {
            // The pointer projected on the diagonal, measured in pixels of the canvas's aspect.
            const double aspect = canvas.width() / std::max(canvas.height(), 1.0);
            // With an aspect of 2, dx 0.5 and dy 1, d is 1 and n is 2. A pointer 0.25 across and
            // 0.5 down from the fixed corner gives (0.5 + 0.5) / 2 = 0.5. A picture without size
            // keeps its zoom.
            const double d = dx * aspect;
            const double n = d * d + dy * dy;
            kx = ky = n > 0 ? (dy * (y - a.y()) + (x - a.x()) * aspect * d) / n : 1.0;
        }
        p.zoomX = std::clamp(kx * m_snapshot.position.zoomX, kDesignerMinZoom, 5.0);
        p.zoomY = std::clamp(ky * m_snapshot.position.zoomY, kDesignerMinZoom, 5.0);
        // Solves for the pan that leaves the fixed corner in place: the zoom acts about the centre
        // 0.5, and a pan of 1 shifts by half the canvas. With a.x and b.x at 0 and a zoom of 0.5,
        // panX is 2 * (0.25 - 0.5) = -0.5. The vertical pan counts upwards, hence the reversed
        // sign.
        p.panX = std::clamp(2 * (a.x() - b.x() * p.zoomX + p.zoomX / 2 - 0.5), -2.0, 2.0);
        p.panY = std::clamp(2 * (0.5 - (a.y() - b.y() * p.zoomY + p.zoomY / 2)), -2.0, 2.0);
    }
    commitPosition(p);
    // Needed even when no value changed, since a guide may have appeared or gone.
    update();
}

// Compares with the engine's present position, not with the snapshot, so a move that changes
// nothing sends nothing. Each differing field is a call of its own.
void PositionDesigner::commitPosition(const InputPosition &position)
{
    const DesignerGeometry now = currentGeometry();
    // A slot above 0 without valid geometry gets no values; slot 0 is written regardless.
    if (!now.valid && m_tab->targetSlot() > 0)
        return;
    static const std::pair<const char *, double InputPosition::*> fields[] = {
        {"ZoomX", &InputPosition::zoomX},   {"ZoomY", &InputPosition::zoomY},   {"PanX", &InputPosition::panX},
        {"PanY", &InputPosition::panY},     {"CropX1", &InputPosition::cropX1}, {"CropY1", &InputPosition::cropY1},
        {"CropX2", &InputPosition::cropX2}, {"CropY2", &InputPosition::cropY2}};
    for (const auto &[name, field] : fields) {
        // QString::number() writes a decimal point whatever the system's locale, here with up to
        // 12 significant digits.
        if (position.*field != now.position.*field)
            m_tab->sendPositionValue(QLatin1String(name), QString::number(position.*field, 'g', 12));
    }
}

void PositionDesigner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF canvas = canvasRect();
    if (m_dragZone != NoZone)
        positiontool::drawGuides(painter, canvas, m_guideX, m_guideY);

    // Kept as the state now on screen, which the engine watch compares against to decide on a
    // repaint.
    m_drawn = currentDrawn();
    const DesignerGeometry &g = m_drawn.geometry;
    if (g.valid) {
        painter.save();
        // A picture zoomed far beyond the canvas would otherwise draw its frame over the rest of
        // the preview.
        painter.setClipRect(canvas.adjusted(-kDesignerMargin, -kDesignerMargin, kDesignerMargin, kDesignerMargin));
        painter.setBrush(Qt::NoBrush);
        const QRectF picture = fromCanvas(canvas, g.pictureRect);
        const QRectF visible = fromCanvas(canvas, g.visibleRect);
        // Compared in whole pixels, so a crop too small to see draws no second frame.
        if (visible.toAlignedRect() != picture.toAlignedRect()) {
            painter.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine));
            painter.drawRect(visible);
        }
        // The wider dark line under the orange one keeps the frame visible on bright pictures.
        painter.setPen(QPen(QColor(0, 0, 0, 140), 4));
        painter.drawRect(picture);
        painter.setPen(QPen(kDesignerOrange, 2));
        painter.drawRect(picture);
        painter.setPen(QPen(QColor(29, 33, 38), 1));
        painter.setBrush(Qt::white);
        for (int zone = TopLeftCorner; zone <= BottomLeftCorner; ++zone)
            painter.drawRect(designerSquare(designerCorner(picture, zone), 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kDesignerOrange);
        for (int zone = LeftEdge; zone <= BottomEdge; ++zone) {
            const bool upright = zone == LeftEdge || zone == RightEdge;
            const QPointF m = designerEdgeMidpoint(visible, zone);
            const QSizeF handle = upright ? QSizeF(6, 18) : QSizeF(18, 6);
            painter.drawRect(QRectF(m.x() - handle.width() / 2, m.y() - handle.height() / 2, handle.width(),
                                    handle.height()));
        }
        // Lifts the clip, so the hint at the foot of the widget can lie outside the canvas.
        painter.restore();
    }

    if (m_drawn.onProgram) {
        const QFont font = uiFont(13, true);
        const QFontMetricsF metrics(font);
        const QString text = tr("송출 중: 끌어서 옮기면 송출 화면도 바로 바뀝니다");
        // On a canvas 300 pixels wide the badge takes at most 288, and its text is shortened to
        // 276. The lower bound of 0 below covers a canvas narrower than the margins.
        const double width = std::min(metrics.horizontalAdvance(text) + 24, canvas.width() - 12);
        const QRectF badge(canvas.left() + 6, canvas.top() + 6, std::max(width, 0.0), 26);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 45, 61));
        painter.drawRoundedRect(badge, 4, 4);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, badge.width() - 12));
    }

    const QFont font = uiFont(11);
    const QFontMetricsF metrics(font);
    const QString hint = hintText();
    // Follows the widget's width and not the canvas's, because the hint stands at the bottom of
    // the whole preview.
    const double width = std::min(metrics.horizontalAdvance(hint) + 16, double(this->width()) - 12);
    const QRectF box(6, height() - 26, std::max(width, 0.0), 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 12, 15, 170));
    painter.drawRoundedRect(box, 3, 3);
    painter.setFont(font);
    painter.setPen(QColor(221, 226, 232));
    painter.drawText(box, Qt::AlignCenter, metrics.elidedText(hint, Qt::ElideRight, box.width() - 10));
}

} // namespace kelm::ui
