#include "ui/theme/glyphs.h"

#include <QPainter>

namespace kelm::ui {

void paintGlyph(QPainter &painter, int kind, const QRectF &rect, const QColor &colour)
{
}

void paintGlyph(QPainter &painter, GlyphKind kind, const QRectF &rect, const QColor &colour)
{
    paintGlyph(painter, int(kind), rect, colour);
}

QRectF centredSquare(const QRectF &rect, qreal factor)
{
    const qreal side = factor * std::min(rect.width(), rect.height());
    return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
}

void paintGearGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
}

void drawTransferArrow(QPainter &painter, const QRectF &square, qreal unit, qreal y, bool pointsRight,
                       const QColor &colour)
{
}

} // namespace kelm::ui
