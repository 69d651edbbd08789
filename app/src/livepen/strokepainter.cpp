/*
 * Draws one stroke in the manner of its tool. paintStroke() drops what cannot show, works out the
 * combined opacity and hands over to a polyline, pressure, shape or laser routine. Freehand
 * routines ask visibleRuns() which segments lie near the clip and map only those parts for
 * drawing. Where separately drawn parts overlap, a translucent stroke is painted opaque into a
 * layer and blended once. The helpers change pen and brush freely because paintStroke() saves and
 * restores the painter around them.
 */
#include "livepen/strokepainter.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

namespace kelm::livepen {
namespace {

constexpr double kHighlighterAlpha = 0.42;

// Replaces the colour's alpha instead of scaling it, so callers multiply in the stroke's own alpha
// first.
QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

// Round caps also close the joints between pressure segments, which are drawn as separate lines.
QPen strokePen(const QColor &colour, double width, Qt::PenJoinStyle join = Qt::RoundJoin)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap, join);
}

// Segment indices, both inclusive. For a one-point stroke, {0, 0} only says that the dot is
// visible.
struct Visible
{
    int first = 0;
    int last = 0;
};

// Runs of segments (i joins point i and i + 1) that can touch the clip; runs apart by fewer
// than kRunGap segments are one. A stroke that only grazes the clip is drawn only there.
constexpr int kRunGap = 4;

QList<Visible> visibleRuns(const Stroke &stroke, const Geometry &geometry, const QRectF &clip)
{
    const int count = int(stroke.points.size());
    if (count <= 1) {
        if (clip.isEmpty() || stroke.bounds(geometry, 0).intersects(clip))
            return {Visible{0, 0}};
        return {};
    }
    if (clip.isEmpty())
        return {Visible{0, count - 2}};
    const double margin = stroke.maxWidth(geometry) * 0.5 + 2;
    QList<Visible> runs;
    QPointF a = geometry.map(stroke.points.at(0));
    for (int i = 0; i + 1 < count; ++i) {
        const QPointF b = geometry.map(stroke.points.at(i + 1));
        double grow = margin;
        if (stroke.smoothing) // a third of the segment's length, over-estimated without a root
            grow += (std::abs(b.x() - a.x()) + std::abs(b.y() - a.y())) / 3.0;
        // The growth also gives a level or upright segment's box some area; QRectF::intersects()
        // is false for a box without width or height.
        if (QRectF(a, b).normalized().adjusted(-grow, -grow, grow, grow).intersects(clip)) {
            // After segment 10, segment 14 extends the run because only three were skipped, while
            // segment 15 starts a new one.
            if (!runs.isEmpty() && i - runs.constLast().last <= kRunGap)
                runs.last().last = i;
            else
                runs.append(Visible{i, i});
        }
        a = b;
    }
    return runs;
}

void paintDot(QPainter &painter, const QPointF &at, double diameter, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(at, diameter / 2, diameter / 2);
}

void strokePolyline(QPainter &painter, const Stroke &stroke, const Geometry &geometry, const QRectF &clip,
                    const QPen &pen)
{
    const QList<Visible> runs = visibleRuns(stroke, geometry, clip);
    if (runs.isEmpty())
        return;
    if (stroke.points.size() == 1) {
        paintDot(painter, geometry.map(stroke.points.constFirst()), pen.widthF(), pen.color());
        return;
    }
    // One path of all runs, so that a translucent stroke is filled once where runs overlap.
    QPainterPath path;
    QList<QPointF> points;
    for (const Visible &run : runs) {
        // Widens the run by one segment at each end: segments 10 to 12 use points 9 to 14.
        // Smoothing then has a neighbour on both sides of the visible part, and the cut ends fall
        // on segments that missed the clip.
        const int from = std::max(run.first - 1, 0);
        const int to = std::min(run.last + 2, int(stroke.points.size()) - 1);
        points.clear();
        points.reserve(to - from + 1);
        for (int i = from; i <= to; ++i)
            points.append(geometry.map(stroke.points.at(i)));
        if (stroke.smoothing) {
            path.addPath(smoothPath(points));
        } else {
            // Starts a new subpath, so no line is drawn across the gap between two runs.
            path.moveTo(points.constFirst());
            for (qsizetype i = 1; i < points.size(); ++i)
                path.lineTo(points.at(i));
        }
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Each pair of samples is its own line, and neighbouring round caps overlap. The colour therefore
// has to be practically opaque, or the joints would show as darker spots.
void paintPressureStroke(QPainter &painter, const Stroke &stroke, const Geometry &geometry, const QRectF &clip,
                         const QColor &colour)
{
    const QList<Visible> runs = visibleRuns(stroke, geometry, clip);
    if (runs.isEmpty())
        return;
    painter.setBrush(Qt::NoBrush);
    for (const Visible &run : runs) {
        // Segment `last` ends at point last + 1. The clamp matters for a dot, where it keeps the
        // range at point 0.
        const QList<WidthSample> samples =
            stroke.widthSamples(geometry, 1.5, run.first, std::min(run.last + 1, int(stroke.points.size()) - 1));
        if (samples.size() == 1) {
            paintDot(painter, samples.constFirst().position, samples.constFirst().width, colour);
            return;
        }
        for (qsizetype i = 0; i + 1 < samples.size(); ++i) {
            // Each line has one width, the mean of its ends: samples of 4 and 6 draw at 5.
            painter.setPen(strokePen(colour, (samples.at(i).width + samples.at(i + 1).width) / 2));
            painter.drawLine(samples.at(i).position, samples.at(i + 1).position);
        }
    }
}

// An arrow's shaft and filled head are painted separately, so a translucent colour would double
// where they meet; paintStroke() uses a layer for that case.
void paintShape(QPainter &painter, const Stroke &stroke, const Geometry &geometry, const QColor &colour)
{
    painter.setPen(strokePen(colour, stroke.widthAt(0, geometry),
                             stroke.tool == Tool::Rectangle ? Qt::MiterJoin : Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke.shapePath(geometry));
    if (stroke.tool == Tool::Arrow) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(stroke.arrowHeadPath(geometry));
    }
}

// Paints into a transparent layer that is drawn at `opacity`, so translucent overlaps stay even.
void paintThroughLayer(QPainter &painter, const Stroke &stroke, const Geometry &geometry, const QRectF &clip,
                       double opacity, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QRectF area = stroke.bounds(geometry, 0);
    // Limiting the layer to the clip keeps the image small when only part of a large stroke is
    // repainted.
    if (!clip.isEmpty())
        area = area.intersected(clip);
    // Rounds outward to whole units, so that no edge pixels are cut off.
    const QRect aligned = area.toAlignedRect();
    if (aligned.isEmpty())
        return;
    // The layer matches the target's pixel density: 100 x 50 units at a ratio of 2 need 200 x 100
    // pixels. Without this the stroke would look blurred on such a screen.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage layer(aligned.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        // The inner painter must end before the layer is drawn, hence the block.
        QPainter inner(&layer);
        inner.setRenderHint(QPainter::Antialiasing);
        // Lets the callback use the same coordinates as on the real target.
        inner.translate(-aligned.topLeft());
        paint(inner, QRectF(aligned));
    }
    painter.save();
    painter.setOpacity(painter.opacity() * std::clamp(opacity, 0.0, 1.0));
    painter.drawImage(aligned.topLeft(), layer);
    painter.restore();
}

void paintLaser(QPainter &painter, const Stroke &stroke, const Geometry &geometry, qint64 nowMs, const QRectF &clip)
{
    const double w = stroke.widthAt(0, geometry);
    const double alpha = stroke.colour.alphaF();
    painter.setBrush(Qt::NoBrush);
    for (qsizetype j = 1; j < stroke.points.size(); ++j) {
        // Each segment takes the age of its later point, so the trail fades from its start towards
        // the tip.
        const double a = laserTrailOpacity(stroke.startMs + stroke.points.at(j).offsetMs, nowMs);
        if (a <= 0)
            continue;
        const QPointF p0 = geometry.map(stroke.points.at(j - 1));
        const QPointF p1 = geometry.map(stroke.points.at(j));
        if (!clip.isEmpty() && !QRectF(p0, p1).normalized().adjusted(-w, -w, w, w).intersects(clip))
            continue;
        // Fading also thins the trail: at a = 0.5 and w = 10 the width is (0.45 + 0.275) * 10 =
        // 7.25, and the alpha is 0.425 of the stroke's own.
        painter.setPen(strokePen(withAlpha(stroke.colour, alpha * a * 0.85), (0.45 + 0.55 * a) * w));
        painter.drawLine(p0, p1);
    }
    // While the laser is still being drawn its tip has age zero, even if the pointer rests.
    // Afterwards it ages from the later of the end time and the last point. The stroke needs at
    // least one point here, which paintStroke() has checked.
    const qint64 tipTime = !stroke.finished
                               ? nowMs
                               : std::max(stroke.endMs, stroke.startMs + stroke.points.constLast().offsetMs);
    const double d = laserTrailOpacity(tipTime, nowMs);
    if (d <= 0)
        return;
    const double radius = 2.4 * w;
    const QPointF tip = geometry.map(stroke.points.constLast());
    if (!clip.isEmpty() && !QRectF(tip.x() - radius, tip.y() - radius, 2 * radius, 2 * radius).intersects(clip))
        return;
    QRadialGradient glow(tip, radius);
    glow.setColorAt(0, withAlpha(Qt::white, d));
    glow.setColorAt(0.3, withAlpha(stroke.colour, alpha * d));
    glow.setColorAt(1, withAlpha(stroke.colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(tip, radius, radius);
}

} // namespace

void paintStroke(QPainter &painter, const Stroke &stroke, const Geometry &geometry, qint64 nowMs, const QRectF &clip)
{
    if (stroke.points.isEmpty() || stroke.tool == Tool::Eraser)
        return;
    const double opacity = stroke.opacityAt(nowMs);
    if (opacity <= 0)
        return;
    if (!clip.isEmpty() && !stroke.bounds(geometry, 0).intersects(clip))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const double alpha = stroke.colour.alphaF();
    // A colour of alpha 0.5 at half opacity gives 0.25. Layers are painted with `opaque` instead,
    // as this factor is applied when they are blended and would otherwise count twice.
    const double effective = alpha * opacity;
    QColor opaque = stroke.colour;
    opaque.setAlpha(255);
    switch (stroke.tool) {
    case Tool::Laser:
        paintLaser(painter, stroke, geometry, nowMs, clip);
        break;
    case Tool::Highlighter:
        // The highlighter is one path, so crossing itself does not darken it. A solid colour at
        // half opacity ends at 0.5 * 0.42 = 0.21.
        strokePolyline(painter, stroke, geometry, clip,
                       strokePen(withAlpha(stroke.colour, effective * kHighlighterAlpha), stroke.widthAt(0, geometry)));
        break;
    case Tool::Line:
    case Tool::Ellipse:
    case Tool::Rectangle:
        paintShape(painter, stroke, geometry, withAlpha(stroke.colour, effective));
        break;
    case Tool::Arrow:
        // The tolerance lets rounding in the alpha still count as solid, which avoids the cost of
        // a layer.
        if (effective >= 0.999) {
            paintShape(painter, stroke, geometry, withAlpha(stroke.colour, effective));
        } else {
            paintThroughLayer(painter, stroke, geometry, clip, effective, [&](QPainter &layer, const QRectF &) {
                paintShape(layer, stroke, geometry, opaque);
            });
        }
        break;
    default:
        // Without pressure the stroke is one path of one width, so it can be drawn translucent
        // directly.
        if (!stroke.pressure) {
            strokePolyline(painter, stroke, geometry, clip,
                           strokePen(withAlpha(stroke.colour, effective), stroke.widthAt(0, geometry)));
        } else if (effective >= 0.999) {
            paintPressureStroke(painter, stroke, geometry, clip, stroke.colour);
        } else {
            paintThroughLayer(painter, stroke, geometry, clip, effective, [&](QPainter &layer, const QRectF &area) {
                paintPressureStroke(layer, stroke, geometry, area, opaque);
            });
        }
        break;
    }
    painter.restore();
}

} // namespace kelm::livepen
