/*
 * Draws the rectangle that the current pan and zoom give inside a 16:9 frame, and turns drags into
 * new values. A drag only emits moved() or resized(); the picture changes when the owner passes
 * values back through setGeometryValues() and calls update().
 */
#include "ui/overlaysettings/pippreview.h"

#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kelm::ui {

PipPreview::PipPreview(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(320, 180);
    setCursor(Qt::OpenHandCursor);
    setToolTip(tr("드래그 = 이동, Shift+드래그 = 크기"));
}

void PipPreview::setGeometryValues(double zoomX, double zoomY, double panX, double panY)
{
    m_zoomX = zoomX;
    m_zoomY = zoomY;
    m_panX = panX;
    m_panY = panY;
}

void PipPreview::setActive(bool active)
{
    m_active = active;
}

QRectF PipPreview::frameRect() const
{
    const QSizeF room(width() * 0.7, height() * 0.7);
    const QSizeF fitted = QSizeF(16, 9).scaled(room, Qt::KeepAspectRatio);
    QRectF frame(QPointF(), fitted);
    frame.moveCenter(QRectF(rect()).center());
    return frame;
}

// Keeps the values at the press. Each move is worked out from them and not from the previous move,
// so clamping and rounding do not add up during a drag.
void PipPreview::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position();
    const bool resize = event->modifiers() & Qt::ShiftModifier;
    m_startA = resize ? m_zoomX : m_panX;
    m_startB = resize ? m_zoomY : m_panY;
}

void PipPreview::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_active || !(event->buttons() & Qt::LeftButton))
        return;
    const QRectF frame = frameRect();
    if (frame.isEmpty())
        return;
    const QPointF d = event->position() - m_pressPoint;
    // Pan counts in half frames: in a frame 320 wide, dragging 32 pixels gives 0.2, which moves
    // the centre by 32. As a zoom, 0.2 widens the rectangle by 64 around its centre, so each side
    // moves by 32. Y is subtracted for pan because pan points up and pixels count down.
    const double a = 2.0 * d.x() / frame.width();
    const double b = 2.0 * d.y() / frame.height();
    if (event->modifiers() & Qt::ShiftModifier)
        Q_EMIT resized(std::clamp(m_startA + a, 0.01, 4.0), std::clamp(m_startB + b, 0.01, 4.0));
    else
        Q_EMIT moved(std::clamp(m_startA + a, -2.0, 2.0), std::clamp(m_startB - b, -2.0, 2.0));
}

void PipPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), themeColours()[theme::BarBackground]);
    const QRectF f = frameRect();
    auto pen = [](const QColor &colour) {
        QPen p(colour, 2, Qt::SolidLine);
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::BevelJoin);
        return p;
    };
    painter.setPen(pen(QColor(58, 123, 224)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(f);
    if (!m_active)
        return;
    // Centre from the pan, less half the size. With a 320 by 180 frame, pan 0.4 and zoom 0.5, the
    // centre lies at 224, 54 and the size is 160 by 90, so the corner is at 144, 9 from the
    // frame's corner.
    const QRectF pip(f.left() + f.width() * (m_panX * 0.5 + 0.5) - f.width() * m_zoomX * 0.5,
                     f.top() + f.height() * (0.5 - m_panY * 0.5) - f.height() * m_zoomY * 0.5, f.width() * m_zoomX,
                     f.height() * m_zoomY);
    painter.setPen(pen(QColor(224, 48, 48)));
    painter.setBrush(QColor(224, 48, 48, 60));
    painter.drawRect(pip);
}

} // namespace kelm::ui
