/*
 * Paints the mark from back to front within one saved painter state: gradient square, white dot,
 * then two rings, the outer one fainter.
 */
#include "ui/main/logomark.h"

#include <QLinearGradient>
#include <QPainter>

namespace kelm::ui {

void paintLogoMark(QPainter &painter, const QRectF &r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Only the width sets the scale: at 64 wide u is 0.25, so the dot's radius is 6.5 and the
    // outer ring's 24.5.
    const double u = r.width() / 256.0; // the mark is drawn on a 256-unit square
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, QColor(133, 91, 251));
    gradient.setColorAt(1, QColor(91, 30, 207));
    painter.setBrush(gradient);
    painter.drawRoundedRect(r, 57.6 * u, 57.6 * u);
    const QPointF c = r.center();
    painter.setBrush(Qt::white);
    painter.drawEllipse(c, 26 * u, 26 * u);
    painter.setBrush(Qt::NoBrush);
    QColor ring(Qt::white);
    ring.setAlphaF(0.85f);
    painter.setPen(QPen(ring, 20 * u));
    painter.drawEllipse(c, 62 * u, 62 * u);
    ring.setAlphaF(0.5f);
    painter.setPen(QPen(ring, 14 * u));
    painter.drawEllipse(c, 98 * u, 98 * u);
    painter.restore();
}

} // namespace kelm::ui
