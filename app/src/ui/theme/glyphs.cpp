/*
 * Draws each icon from coordinates on a ten by ten grid laid over a centred square, so shapes
 * scale with the target rectangle. paintGlyph saves the painter, sets a default outline pen and an
 * empty brush, and hands over to drawKind, which picks the shape by number and overrides pen or
 * brush where a shape needs it. Stroke widths are given in painter units, not grid units, so they
 * stay the same when an icon grows. The filling helpers change pen and brush, which makes the
 * drawing order inside a glyph matter.
 */
#include "ui/theme/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kelm::ui {
namespace {

// Points and sizes of a glyph in tenths of its square (the unit u), as the kinds below use them.
struct GlyphGrid
{
    QRectF square;
    qreal u;

    // Grid coordinates run from 0 to 10, with y growing downwards from the top edge of the square.
    QPointF at(qreal x, qreal y) const { return {square.left() + x * u, square.top() + y * u}; }
    QRectF rect(qreal x, qreal y, qreal w, qreal h) const { return {at(x, y), QSizeF(w * u, h * u)}; }
    qreal cx() const { return square.center().x(); }
    qreal cy() const { return square.center().y(); }
};

QPen strokePen(const QColor &colour, qreal width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, cap, join);
}

// Square caps and bevel joins: the crisp strokes of Search, Close, Refresh and Loop.
void useSquarePen(QPainter &painter, const QColor &colour, qreal width)
{
    painter.setPen(strokePen(colour, width, Qt::SquareCap, Qt::BevelJoin));
}

// Leaves the painter without a pen and with a filled brush. Strokes drawn afterwards with the same
// painter would be invisible, so glyphs that mix both draw their strokes first.
void fillPolygon(QPainter &painter, std::initializer_list<QPointF> points, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points.begin(), int(points.size()), Qt::OddEvenFill);
}

// Does not touch or use the current pen and brush, so it can be mixed freely with strokes.
void fillRect(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    painter.fillRect(rect, colour);
}

void drawArrowHead(QPainter &painter, bool down, const QRectF &rect, const QColor &colour)
{
    // The width is capped at 7 painter units, so the arrow does not grow with a large target. h2
    // is half the height: at width 7 it is 1.925, which puts the base 1.925 above the centre and
    // the tip 1.925 below it for a down arrow.
    const qreal w = std::min<qreal>(7.0, rect.width());
    const qreal h2 = 0.55 * w / 2;
    const QPointF c = rect.center();
    if (down)
        fillPolygon(painter, {{c.x() - w / 2, c.y() - h2}, {c.x() + w / 2, c.y() - h2}, {c.x(), c.y() + h2}}, colour);
    else
        fillPolygon(painter, {{c.x() - w / 2, c.y() + h2}, {c.x() + w / 2, c.y() + h2}, {c.x(), c.y() - h2}}, colour);
}

void drawMove(QPainter &painter, const GlyphGrid &g, const QColor &colour)
{
    const QPointF c(g.cx(), g.cy());
    // The two shafts come before the heads because fillPolygon removes the pen. They end at 4.4u,
    // inside the heads that span 3.1u to 5u, so no gap shows between shaft and head.
    painter.drawLine(QPointF(c.x() - 4.4 * g.u, c.y()), QPointF(c.x() + 4.4 * g.u, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - 4.4 * g.u), QPointF(c.x(), c.y() + 4.4 * g.u));
    // Right, left, down, up: tip 5u out, base 3.1u out, base corners 1.425u either side.
    for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        const QPointF tip = c + 5.0 * g.u * d;
        const QPointF base = c + 3.1 * g.u * d;
        // This is the direction turned by a quarter: for d = (1, 0) it gives (0, 1.425u), so the
        // base corners lie above and below the shaft.
        const QPointF side(-d.y() * 1.425 * g.u, d.x() * 1.425 * g.u);
        fillPolygon(painter, {tip, base + side, base - side}, colour);
    }
}

void drawKind(QPainter &painter, int kind, const QRectF &target, const QColor &colour)
{
    // For a 20 by 30 target at (0, 0) the side is 0.8 * 20 = 16, the square starts at (2, 7) and u
    // is 1.6. The grid point (5, 5) then falls on (10, 15), the centre of the target.
    const QRectF square = centredSquare(target, 0.8);
    const GlyphGrid g{square, square.width() / 10.0};
    const qreal u = g.u;
    switch (kind) {
    case 1: // Gear
        painter.setPen(Qt::NoPen);
        // Gets the whole target, not the reduced square, because paintGearGlyph shrinks it by its
        // own 0.9. Passing the square would shrink the gear twice, to 0.72.
        paintGearGlyph(painter, target, colour);
        break;
    case 2: // Monitor
        painter.drawRoundedRect(g.rect(0, 1, 10, 6), 0.6 * u, 0.6 * u);
        painter.drawLine(QPointF(g.cx(), g.at(0, 7).y()), QPointF(g.cx(), g.at(0, 8.6).y()));
        painter.drawLine(g.at(2.5, 8.8), g.at(7.5, 8.8));
        break;
    case 3: { // Speaker
        painter.setBrush(colour);
        const QPointF body[] = {g.at(1, 3.5), g.at(3, 3.5), g.at(5.2, 1.5), g.at(5.2, 8.5), g.at(3, 6.5), g.at(1, 6.5)};
        painter.drawPolygon(body, 6, Qt::OddEvenFill);
        painter.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at -50 and spanning 100 degrees gives a wave that opens evenly to the right of
        // the body.
        painter.drawArc(g.rect(4, 3, 3, 4), -50 * 16, 100 * 16);
        painter.drawArc(g.rect(4, 1.5, 5, 7), -50 * 16, 100 * 16);
        break;
    }
    case 4: // Headphones
        // The half circle ends at y = 5 on both sides, which is exactly where the two ear cups
        // begin.
        painter.drawArc(g.rect(1, 1, 8, 8), 0, 180 * 16);
        painter.setBrush(colour);
        painter.drawRoundedRect(g.rect(0.6, 5, 2.2, 3.6), 0.5 * u, 0.5 * u);
        painter.drawRoundedRect(g.rect(7.2, 5, 2.2, 3.6), 0.5 * u, 0.5 * u);
        break;
    case 5: // Lock
        painter.drawArc(g.rect(2.5, 0.5, 5, 6), 0, 180 * 16);
        // The arc's box is centred on y = 3.5, so its ends lie there; these short legs carry the
        // shackle down to the top of the body at 4.5.
        painter.drawLine(g.at(2.5, 3.5), g.at(2.5, 4.5));
        painter.drawLine(g.at(7.5, 3.5), g.at(7.5, 4.5));
        painter.setBrush(colour);
        painter.drawRoundedRect(g.rect(1.5, 4.5, 7, 5), 0.8 * u, 0.8 * u);
        break;
    case 6: // Camera
        painter.drawRoundedRect(g.rect(0, 2.5, 10, 6.5), u, u);
        painter.drawRect(g.rect(3, 1.2, 4, 1.3));
        // The lens sits at 5.75, the middle of a body that starts at 2.5 and is 6.5 high.
        painter.drawEllipse(QPointF(g.cx(), g.at(0, 5.75).y()), 2 * u, 2 * u);
        break;
    case 7: // Grid
        // Two cells of 4.4 leave a gap of 1.2, so the grid fills the square from edge to edge.
        for (const QPointF p : {QPointF(0, 0), QPointF(5.6, 0), QPointF(0, 5.6), QPointF(5.6, 5.6)})
            fillRect(painter, g.rect(p.x(), p.y(), 4.4, 4.4), colour);
        break;
    case 8: // BarChart, in its own colours
        // The top is written as 10 minus the height, so the bars share a baseline at 10; change
        // both numbers together.
        fillRect(painter, g.rect(0.8, 10 - 5, 2.4, 5), QColor(47, 179, 79));
        fillRect(painter, g.rect(4.0, 10 - 9, 2.4, 9), QColor(232, 197, 26));
        fillRect(painter, g.rect(7.2, 10 - 7, 2.4, 7), QColor(217, 58, 47));
        break;
    case 9: // Menu
        for (qreal y : {1.5, 4.5, 7.5})
            fillRect(painter, g.rect(0.5, y, 9, 1.3), colour);
        break;
    case 10: // Search
        useSquarePen(painter, colour, 2.0);
        painter.drawEllipse(g.rect(0.8, 0.8, 5.6, 5.6));
        painter.drawLine(g.at(5.6, 5.6), g.at(9.4, 9.4));
        break;
    case 11: // Routing
        painter.setBrush(colour);
        painter.drawRect(g.rect(3, 1, 4, 4));
        painter.drawLine(g.at(1.5, 5.2), g.at(8.5, 5.2));
        painter.drawLine(QPointF(g.cx(), g.at(0, 5.2).y()), QPointF(g.cx(), square.bottom()));
        break;
    case 12: // Close
        useSquarePen(painter, colour, 1.6);
        painter.drawLine(g.at(2, 2), g.at(8, 8));
        painter.drawLine(g.at(8, 2), g.at(2, 8));
        break;
    case 13: { // ColourBars, in their own colours
        const QColor bars[] = {QColor(217, 58, 47), QColor(47, 179, 79), QColor(42, 124, 220), QColor(232, 197, 26)};
        // The steps equal the bar width of 2.3, so the bars touch without gaps or overlap.
        const qreal xs[] = {0.5, 2.8, 5.1, 7.4};
        for (int i = 0; i < 4; ++i)
            fillRect(painter, g.rect(xs[i], 1, 2.3, 8), bars[i]);
        break;
    }
    case 14: // NestedFrame
        painter.drawRect(g.rect(0, 1.5, 10, 7));
        painter.drawRect(g.rect(2, 3.3, 6, 3.4));
        break;
    case 15: // ArrowDown: absolute size in the target itself
    case 16: // ArrowUp
        drawArrowHead(painter, kind == 15, target, colour);
        break;
    case 17: // Info
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(g.cx(), g.at(0, 2).y()), 0.9 * u, 0.9 * u);
        fillRect(painter, QRectF(g.cx() - 0.7 * u, g.at(0, 4).y(), 1.4 * u, 5 * u), colour);
        break;
    case 18: // Refresh
        useSquarePen(painter, colour, 1.8);
        // The arc runs from 30 to 300 degrees and leaves a quarter open on the right. Its starting
        // end is near (8.5, 3), and the head below is placed around that point, so a change of the
        // angles has to move the head too.
        painter.drawArc(g.rect(1, 1, 8, 8), 30 * 16, 270 * 16);
        fillPolygon(painter, {g.at(8.5, 2.2), g.at(5.7, 2.4), g.at(7.9, 4.8)}, colour);
        break;
    case 19: // Play
        fillPolygon(painter, {g.at(2.5, 1.5), QPointF(g.at(8.5, 0).x(), g.cy()), g.at(2.5, 8.5)}, colour);
        break;
    case 20: // Pause
        fillRect(painter, g.rect(2.2, 1.5, 2.2, 7), colour);
        fillRect(painter, g.rect(5.6, 1.5, 2.2, 7), colour);
        break;
    case 21: { // Loop
        useSquarePen(painter, colour, 1.7);
        const QRectF arc = g.rect(1.5, 1.5, 7, 7);
        painter.drawArc(arc, 60 * 16, 290 * 16);
        // Finds the arc's starting end at 60 degrees, about (6.75, 2) on the grid. The sine is
        // subtracted because y grows downwards while Qt's arc angles grow anticlockwise. The
        // head's corners are offsets from this point, so the angle here must match the start angle
        // of the arc.
        const QPointF p(arc.center().x() + 3.5 * u * std::cos(qDegreesToRadians(60.0)),
                        arc.center().y() - 3.5 * u * std::sin(qDegreesToRadians(60.0)));
        fillPolygon(painter, {p + QPointF(2.2 * u, -0.6 * u), p + QPointF(-0.9 * u, -1.9 * u), p + QPointF(-0.2 * u, 1.6 * u)},
                    colour);
        break;
    }
    case 22: // Transfer, in its own colours
        painter.setPen(Qt::NoPen);
        // The rows at 3 and 7 lie evenly around the middle of the square, the upper arrow pointing
        // right and the lower one left.
        drawTransferArrow(painter, square, u, 3, true, QColor(60, 210, 110));
        drawTransferArrow(painter, square, u, 7, false, QColor(240, 140, 26));
        break;
    case 23: // SkipBack
        fillRect(painter, g.rect(2, 2, 1.4, 6), colour);
        // The tip is at 3.6 and the bar ends at 3.4, which keeps a thin gap between them.
        fillPolygon(painter, {QPointF(g.at(3.6, 0).x(), g.cy()), g.at(8, 2), g.at(8, 8)}, colour);
        break;
    case 24: // Move
        drawMove(painter, g, colour);
        break;
    default:
        break;
    }
}

} // namespace

void paintGlyph(QPainter &painter, int kind, const QRectF &rect, const QColor &colour)
{
    if (kind < 1 || kind > 24)
        return;
    // The kinds replace pen, brush and render hint settings at will; this save and the restore
    // below keep that from reaching the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Kinds that set no pen of their own, such as Monitor and Camera, rely on this round pen and
    // on the empty brush for their outlines.
    painter.setPen(strokePen(colour, 1.4, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    drawKind(painter, kind, rect, colour);
    painter.restore();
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
    const QRectF square = centredSquare(rect, 0.9);
    const qreal radius = square.width() / 2;
    const QPointF c = square.center();
    // Eight teeth of 22.5 degrees: even steps on the outer radius, odd steps on the root radius.
    QPainterPath path;
    // Each step covers 22.5 degrees and adds two points at the same radius. Step 0 gives -11.25
    // and 11.25 degrees on the outer radius, step 1 gives 11.25 and 33.75 degrees on the root
    // radius. Neighbouring steps share an angle, so the sides of the teeth run straight towards
    // the centre.
    for (int i = 0; i < 16; ++i) {
        const qreal r = i % 2 == 0 ? radius : 0.72 * radius;
        for (const qreal step : {i - 0.5, i + 0.5}) {
            const qreal angle = step * M_PI / 8;
            const QPointF point(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
            if (i == 0 && step < 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
    }
    // Draws the last side, from the root point at 348.75 degrees out to the first point at -11.25
    // degrees. It has to come before the circle, which starts a subpath of its own.
    path.closeSubpath();
    path.addEllipse(c, 0.32 * radius, 0.32 * radius);
    path.setFillRule(Qt::OddEvenFill); // the circle becomes the hole
    painter.fillPath(path, colour);
}

void drawTransferArrow(QPainter &painter, const QRectF &square, qreal unit, qreal y, bool pointsRight,
                       const QColor &colour)
{
    const GlyphGrid g{square, unit};
    // The left arrow is the right one mirrored about x = 5: 2.0 becomes 8.0, 6.4 becomes 3.6 and
    // the tip at 9.0 becomes 1.0. The start stays the smaller number in both cases, so the shaft's
    // width is positive.
    const qreal shaftStart = pointsRight ? 2.0 : 3.6;
    const qreal shaftEnd = pointsRight ? 6.4 : 8.0;
    painter.fillRect(QRectF(g.at(shaftStart, y - 0.6), QSizeF((shaftEnd - shaftStart) * unit, 1.2 * unit)), colour);
    const qreal tip = pointsRight ? 9.0 : 1.0;
    // Equals the end of the shaft on the tip's side, so head and shaft meet; move the two
    // together.
    const qreal base = pointsRight ? 6.4 : 3.6;
    fillPolygon(painter, {g.at(tip, y), g.at(base, y - 1.8), g.at(base, y + 1.8)}, colour);
}

} // namespace kelm::ui
