/*
 * Paints the wheel and the bar and converts between mouse positions and values. DragEdit's mouse
 * handlers feed positions to the virtual editAt(), where each control computes its new value,
 * repaints and emits its signal. The setters take the other direction, from a value to a repaint,
 * without a signal. In both controls the drawing and the editing code are inverses of each other,
 * so a change to the geometry of one must be made in the other too.
 */
#include "ui/inputsettings/colourcontrols.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace kelm::ui {
namespace {

// Measures of the wheel in widget pixels, worked out anew from the current size wherever they are
// needed, so a resize leaves nothing stale.
struct WheelGeometry
{
    QPointF centre;
    double outer;
    double inner; // the hue ring is 12 pixels wide
};

// Fits the circle into the shorter side with 2 pixels to spare at each end. A 140 by 140 widget
// gives centre (70, 70), outer radius 68 and inner radius 56.
WheelGeometry wheelGeometry(const QSize &size)
{
    const double outer = (std::min(size.width(), size.height()) - 4) * 0.5;
    return {QPointF(size.width() * 0.5, size.height() * 0.5), outer, outer - 12};
}

QPen flatPen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

ColourWheel::ColourWheel(QWidget *parent) : DragEdit(parent)
{
    setMinimumSize(120, 120);
    setCursor(Qt::CrossCursor);
}

ColourWheel::~ColourWheel() = default;

QSize ColourWheel::sizeHint() const
{
    return QSize(140, 140);
}

// Stores the offsets as given, without a clamp; only the drawn marker is held inside the disc.
void ColourWheel::setOffsets(double r, double g, double b)
{
    m_r = r;
    m_g = g;
    m_b = b;
    update();
}

// Projects the three offsets onto a plane with their axes 120 degrees apart. A part common to all
// three cancels out, so the marker shows only the colour balance. Offsets made by editAt() at
// distance d give a vector of length 1.5 d, hence the division by 1.5. The quarter turn puts red
// at the top: offsets (1, -0.5, -0.5) give x = 1.5, y = 0, and the marker sits at (70, 14) in a
// 140 pixel wheel.
QPointF ColourWheel::markerCentre() const
{
    const WheelGeometry w = wheelGeometry(size());
    const double x = m_r - (m_g + m_b) * 0.5;
    const double y = (std::sqrt(3.0) * 0.5) * (m_g - m_b);
    const double theta = std::atan2(y, x) + std::numbers::pi / 2;
    const double rho = std::min(std::hypot(x, y) / 1.5 / std::max(m_range, 1e-9), 1.0) * w.inner;
    return QPointF(w.centre.x() + std::cos(theta) * rho, w.centre.y() - std::sin(theta) * rho);
}

// The inverse of markerCentre(). The three cosines add up to zero, so adding the old mean back
// changes the balance and leaves the mean as it was. A press beyond the inner disc counts as one
// on its rim. From zero offsets, a press at (70, 14) in a 140 pixel wheel gives angle 0 and
// distance 1, so (1, -0.5, -0.5).
void ColourWheel::editAt(QPointF p)
{
    const WheelGeometry w = wheelGeometry(size());
    // Widget y grows downwards, while the angles here grow counter-clockwise with y upwards.
    const double dx = p.x() - w.centre.x();
    const double dy = w.centre.y() - p.y();
    const double a = std::atan2(dy, dx) - std::numbers::pi / 2;
    const double mean = (m_r + m_g + m_b) / 3;
    const double d = std::min(std::hypot(dx, dy) / std::max(w.inner, 1.0), 1.0) * m_range;
    constexpr double third = 2 * std::numbers::pi / 3;
    m_r = std::cos(a) * d + mean;
    m_g = std::cos(a - third) * d + mean;
    m_b = std::cos(a - 2 * third) * d + mean;
    update();
    Q_EMIT offsetsEdited(m_r, m_g, m_b);
}

void DragEdit::mousePressEvent(QMouseEvent *event)
{
    // The flag is set before editAt() emits, so code run from that signal already sees
    // isInteracting() as it should be.
    m_dragging = event->button() == Qt::LeftButton;
    editAt(event->position());
}

void DragEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        editAt(event->position());
}

void DragEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void ColourWheel::paintEvent(QPaintEvent *)
{
    const WheelGeometry w = wheelGeometry(size());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient starts at 12 o'clock and runs counter-clockwise, the same turn as
    // markerCentre(), so the marker points at the hue it adds. The last stop wraps to hue 0, which
    // closes the ring on red without a seam.
    QConicalGradient ring(w.centre, 90);
    for (int i = 0; i <= 6; ++i)
        ring.setColorAt(i / 6.0, QColor::fromHsvF(std::fmod(i / 6.0, 1.0), 1, 1, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(w.centre, w.outer, w.outer);
    // The gradient was painted as a full disc; this dark disc covers its middle and leaves the
    // ring.
    p.setBrush(QColor(0x1d, 0x21, 0x26));
    p.drawEllipse(w.centre, w.inner, w.inner);
    p.setPen(flatPen(QColor(0x8d, 0x95, 0x9e), 1));
    p.drawLine(QPointF(w.centre.x() - w.inner, w.centre.y()), QPointF(w.centre.x() + w.inner, w.centre.y()));
    p.drawLine(QPointF(w.centre.x(), w.centre.y() - w.inner), QPointF(w.centre.x(), w.centre.y() + w.inner));
    p.setPen(flatPen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(markerCentre(), 7, 7);
}

LevelBar::LevelBar(Qt::Orientation orientation, double minimum, double maximum, const QColor &colour,
                   QWidget *parent)
    : DragEdit(parent), m_orientation(orientation), m_minimum(minimum), m_maximum(maximum), m_colour(colour)
{
    setCursor(orientation == Qt::Vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

LevelBar::~LevelBar() = default;

QSize LevelBar::sizeHint() const
{
    return m_orientation == Qt::Vertical ? QSize(20, 136) : QSize(110, 20);
}

// A value outside the range is held at the nearer end.
void LevelBar::setValue(double v)
{
    m_value = std::clamp(v, m_minimum, m_maximum);
    update();
}

// Maps the bar's length, less 2 pixels at each end, onto the range, with the maximum at the top or
// right. On a vertical bar 136 high with range -1 to 1, y = 35 gives t = 1 - 33 / 132 = 0.75 and
// the value 0.5.
void LevelBar::editAt(QPointF p)
{
    double t = m_orientation == Qt::Vertical ? 1 - (p.y() - 2) / std::max(height() - 4, 1)
                                             : (p.x() - 2) / std::max(width() - 4, 1);
    t = std::clamp(t, 0.0, 1.0);
    const double v = std::round(((m_maximum - m_minimum) * t + m_minimum) * 1000) / 1000;
    // Small moves often round to the same three decimals; returning here spares the listener a
    // repeated signal.
    if (v == m_value)
        return;
    m_value = v;
    update();
    Q_EMIT valueEdited(v);
}

void LevelBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0e, 0x10, 0x13));
    // The lower bound on the divisor keeps a bar with equal ends from dividing by zero. The 2
    // pixel margin matches editAt(): the value 0.5 in -1 to 1 is drawn at y = 35 on a bar 136
    // high.
    const double f = (m_value - m_minimum) / std::max(m_maximum - m_minimum, 1e-9);
    p.setPen(flatPen(m_colour, 2));
    if (m_orientation == Qt::Vertical) {
        const int y = int(std::lround((height() - 4) * (1 - f))) + 2;
        p.drawLine(4, y, width() - 4, y);
    } else {
        const int x = int(std::lround((width() - 4) * f)) + 2;
        p.drawLine(x, 3, x, height() - 3);
    }
}

} // namespace kelm::ui
