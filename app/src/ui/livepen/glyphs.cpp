/*
 * Draws the live pen's icons as vector shapes. The painter is scaled so that the grid fills the
 * target rectangle, which lets one set of coordinates serve menu icons and small badges alike. The
 * icon builders paint into transparent pixmaps at one and two times the pixel density, so the
 * icons stay sharp on dense displays. Shapes share one painter, and a brush set for one part stays
 * set for the next, so the order of drawing within a glyph and the save and restore pairs matter.
 */
#include "ui/livepen/glyphs.h"

#include "livepen/document.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRadialGradient>

namespace kelm::ui::livepenui {
namespace {

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

void filled(QPainter &painter, const QColor &colour)
{
    painter.setBrush(colour);
}

void drawPencil(QPainter &painter)
{
    painter.drawPolygon(polygon({{4, 16}, {5, 12.5}, {13.5, 4}, {16, 6.5}, {7.5, 15}}));
    painter.drawLine(QPointF(11.5, 6), QPointF(14, 8.5));
}

// The arc must be drawn while the brush is still empty, as Qt would otherwise fill the open curve.
// The solid head then gets its own save and restore.
void drawUndo(QPainter &painter, const QColor &colour)
{
    QPainterPath curve(QPointF(5.5, 8));
    curve.cubicTo(QPointF(9, 4), QPointF(17, 5), QPointF(16, 11.5));
    curve.cubicTo(QPointF(15.5, 15), QPointF(12, 16), QPointF(9, 15.5));
    painter.drawPath(curve);
    painter.save();
    filled(painter, colour);
    painter.drawPolygon(polygon({{3, 4.5}, {4, 10.5}, {9, 7.5}}));
    painter.restore();
}

QPixmap pixmapAt(qreal ratio)
{
    // At ratio 2 this is 40 by 40 pixels, yet painting still uses 20 by 20 units. A new pixmap's
    // content is undefined until it is filled.
    QPixmap pixmap(qRound(20 * ratio), qRound(20 * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

// The pen width is in grid units and shrinks with the glyph: in a 14 by 14 rectangle the scale is
// 0.7 and the 1.8 pen draws 1.26 wide. The outer save and restore give the caller back its
// transform, pen and brush, so the cases may change them freely. A Glyph value without a case
// would draw nothing.
void paintGlyph(QPainter &painter, Glyph glyph, const QRectF &rect, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 20.0, rect.height() / 20.0);
    painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::DrawOn:
        drawPencil(painter);
        // Set after the pencil so that the pencil stays an outline and the dot at its tip is
        // solid.
        filled(painter, colour);
        painter.drawEllipse(QPointF(4.2, 15.8), 1.2, 1.2);
        break;
    case Glyph::Pen:
        drawPencil(painter);
        break;
    case Glyph::Highlighter: {
        painter.drawPolygon(polygon({{5, 13}, {12, 4}, {16, 7}, {9, 16}}));
        painter.drawLine(QPointF(5, 13), QPointF(3.5, 16));
        QColor band = colour;
        band.setAlpha(120);
        painter.fillRect(QRectF(2.5, 16.8, 15, 2.6), band);
        break;
    }
    case Glyph::Arrow:
        painter.drawLine(QPointF(4, 16), QPointF(14, 6));
        filled(painter, colour);
        painter.drawPolygon(polygon({{16.5, 3.5}, {9.5, 5.5}, {14.5, 10.5}}));
        break;
    case Glyph::Line:
        painter.drawLine(QPointF(4, 16), QPointF(16, 4));
        break;
    case Glyph::Ellipse:
        painter.drawEllipse(QRectF(2.5, 5, 15, 10));
        break;
    case Glyph::Rectangle: {
        // The shared pen rounds its joins; mitred ones keep the corners sharp.
        QPen pen = painter.pen();
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(3.5, 5, 13, 10));
        break;
    }
    case Glyph::Eraser:
        painter.drawPolygon(polygon({{3, 12}, {10, 5}, {16.5, 11.5}, {11, 17}, {8, 17}}));
        painter.drawLine(QPointF(6.5, 8.5), QPointF(13, 15));
        painter.drawLine(QPointF(8, 17), QPointF(17, 17));
        break;
    case Glyph::Laser: {
        // White at the centre turns to the colour at 0.4 of the radius, 2.4 units out, and fades
        // to nothing at 6. The four rays start at 7, clear of the glow.
        QRadialGradient glow(QPointF(10, 10), 6);
        QColor clear = colour;
        clear.setAlpha(0);
        glow.setColorAt(0, Qt::white);
        glow.setColorAt(0.4, colour);
        glow.setColorAt(1, clear);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(10, 10), 6, 6);
        painter.restore();
        for (int angle : {45, 135, 225, 315}) {
            painter.save();
            painter.translate(10, 10);
            painter.rotate(angle);
            painter.drawLine(QPointF(0, -8.5), QPointF(0, -7));
            painter.restore();
        }
        break;
    }
    case Glyph::Undo:
        drawUndo(painter, colour);
        break;
    case Glyph::Redo:
        // Mirrors the undo arrow: x becomes 20 - x, so the tip of its head at 3 lands at 17.
        painter.translate(20, 0);
        painter.scale(-1, 1);
        drawUndo(painter, colour);
        break;
    case Glyph::Clear:
        painter.drawLine(QPointF(3.5, 5.5), QPointF(16.5, 5.5));
        painter.drawLine(QPointF(8, 5.5), QPointF(8.5, 3));
        painter.drawLine(QPointF(8.5, 3), QPointF(11.5, 3));
        painter.drawLine(QPointF(11.5, 3), QPointF(12, 5.5));
        painter.drawRoundedRect(QRectF(5, 7, 10, 10.5), 1.5, 1.5);
        painter.drawLine(QPointF(8.3, 9.5), QPointF(8.3, 15));
        painter.drawLine(QPointF(11.7, 9.5), QPointF(11.7, 15));
        break;
    case Glyph::Freeze:
        painter.drawRoundedRect(QRectF(2.5, 4, 15, 12), 2, 2);
        painter.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(8.2, 7.5), QPointF(8.2, 12.5));
        painter.drawLine(QPointF(11.8, 7.5), QPointF(11.8, 12.5));
        break;
    case Glyph::Fade:
        painter.drawEllipse(QPointF(10, 11), 6.5, 6.5);
        painter.drawLine(QPointF(10, 11), QPointF(10, 7));
        painter.drawLine(QPointF(10, 11), QPointF(13, 12.5));
        painter.drawLine(QPointF(8, 2.5), QPointF(12, 2.5));
        break;
    case Glyph::Window:
        painter.drawRoundedRect(QRectF(2.5, 3.5, 15, 13), 1.5, 1.5);
        painter.drawLine(QPointF(2.5, 6.5), QPointF(17.5, 6.5));
        painter.drawLine(QPointF(6.5, 14), QPointF(12.5, 9));
        break;
    }
    painter.restore();
}

QIcon glyphIcon(Glyph glyph, const QColor &colour)
{
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap = pixmapAt(ratio);
        QPainter painter(&pixmap);
        paintGlyph(painter, glyph, QRectF(0, 0, 20, 20), colour);
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    return icon;
}

// An unknown tool number falls back to the pen, so there is a glyph for whatever value is stored.
Glyph toolGlyph(int tool)
{
    using namespace livepen;
    switch (tool) {
    case Tool::Highlighter: return Glyph::Highlighter;
    case Tool::Arrow: return Glyph::Arrow;
    case Tool::Line: return Glyph::Line;
    case Tool::Ellipse: return Glyph::Ellipse;
    case Tool::Rectangle: return Glyph::Rectangle;
    case Tool::Eraser: return Glyph::Eraser;
    case Tool::Laser: return Glyph::Laser;
    default: return Glyph::Pen;
    }
}

// Radius 7 plus half of the 2 unit outline reaches 8 of the 10 units available, so the selected
// ring is not cut off.
QIcon swatchIcon(const QColor &colour, bool selected)
{
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap = pixmapAt(ratio);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor outline(255, 255, 255, selected ? 255 : 90);
        painter.setPen(QPen(outline, selected ? 2 : 1));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(10, 10), 7, 7);
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    return icon;
}

} // namespace kelm::ui::livepenui
