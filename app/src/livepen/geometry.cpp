// Where a stroke lands in a target's pixels: widths, outlines, arrow heads, smooth curves,
// pressure samples, bounds and opacity. Pure functions of the stroke and the target.
#include "livepen/document.h"

#include <algorithm>
#include <cmath>

namespace kelm::livepen {
namespace {

// The Catmull-Rom control points of the segment from index j to j + 1.
std::pair<QPointF, QPointF> controlPoints(const QList<QPointF> &p, qsizetype j)
{
    // The caller keeps j + 1 inside the list. At either end the missing neighbour is replaced by
    // the end point itself: for points 0, 6, 12 and j = 0, c1 is 0 + (6 - 0) / 6 = 1 and c2 is 6 -
    // (12 - 0) / 6 = 4.
    const qsizetype n = p.size();
    const QPointF c1 = p.at(j) + (p.at(j + 1) - p.at(std::max<qsizetype>(j - 1, 0))) / 6.0;
    const QPointF c2 = p.at(j + 1) - (p.at(std::min<qsizetype>(j + 2, n - 1)) - p.at(j)) / 6.0;
    return {c1, c2};
}

QPointF cubicAt(const QPointF &a, const QPointF &c1, const QPointF &c2, const QPointF &b, double t)
{
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b;
}

double baseScaledWidth(const Stroke &stroke, const Geometry &geometry)
{
    double w = stroke.width * geometry.scale();
    if (stroke.tool == Tool::Highlighter)
        w *= 3;
    return w;
}

} // namespace

// Rises from 0.25 at pressure 0 to 1.5 at pressure 1 and above. maxWidth() and bounds() multiply
// by that same 1.5, so the peak must change in all three places. The negated test also catches
// NaN, so a negative or undefined pressure leaves the width as it is.
double pressureFactor(double pressure)
{
    if (!(pressure >= 0))
        return 1.0;
    return 0.25 + 1.25 * std::pow(std::min(pressure, 1.0), 0.9);
}

QPainterPath smoothPath(const QList<QPointF> &points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.constFirst());
    if (points.size() == 1) {
        path.lineTo(points.constFirst());
        return path;
    }
    for (qsizetype j = 0; j + 1 < points.size(); ++j) {
        const auto [c1, c2] = controlPoints(points, j);
        path.cubicTo(c1, c2, points.at(j + 1));
    }
    return path;
}

double laserTrailOpacity(qint64 pointTime, qint64 now)
{
    return std::clamp(1.0 - double(now - pointTime) / double(kLaserLifeMs), 0.0, 1.0);
}

double Stroke::widthAt(int index, const Geometry &geometry) const
{
    double w = baseScaledWidth(*this, geometry);
    if (pressure && index >= 0 && index < points.size())
        w *= pressureFactor(points.at(index).pressure);
    return std::max(w, 0.6);
}

// An upper limit for widthAt() at any index, with three times the room for a laser. The canvas
// takes half of it as the margin around a stroke's centre line.
double Stroke::maxWidth(const Geometry &geometry) const
{
    double w = baseScaledWidth(*this, geometry);
    if (pressure)
        w *= 1.5;
    if (tool == Tool::Laser)
        w *= 3;
    return std::max(w, 0.6);
}

// Works from the plain stroke width, without the pressure factor. At scale 1, width 3 gives the
// minimum of 14 and width 5 gives 20.
double Stroke::arrowHeadLength(const Geometry &geometry) const
{
    return std::max(4.0 * width * geometry.scale(), 14.0 * geometry.scale());
}

QPainterPath Stroke::arrowHeadPath(const Geometry &geometry) const
{
    QPainterPath path;
    if (tool != Tool::Arrow || points.size() < 2)
        return path;
    const QPointF a = geometry.map(points.constFirst());
    const QPointF b = geometry.map(points.constLast());
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length < 1)
        return path;
    // A short arrow gets a head no longer than itself. For a = (0, 0), b = (100, 0) and h = 20,
    // the base centre c is (80, 0) and the corners are (80, 9) and (80, -9).
    const double h = std::min(length, arrowHeadLength(geometry));
    const QPointF u = (b - a) / length;
    const QPointF n(-u.y(), u.x());
    const QPointF c = b - u * h;
    const double e = 0.45 * h;
    path.moveTo(b);
    path.lineTo(c + e * n);
    path.lineTo(c - e * n);
    path.closeSubpath();
    return path;
}

QPainterPath Stroke::shapePath(const Geometry &geometry) const
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    const QPointF a = geometry.map(points.constFirst());
    const QPointF b = geometry.map(points.constLast());
    switch (tool) {
    case Tool::Arrow: {
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        path.moveTo(a);
        // The shaft ends inside the head, 0.6 of its length before the tip, so a wide line does
        // not show beyond the point. With a head of 20 pixels it stops 12 short of b.
        if (length > 0)
            path.lineTo(b - (b - a) / length * (0.6 * std::min(length, arrowHeadLength(geometry))));
        else
            path.lineTo(a);
        break;
    }
    case Tool::Ellipse:
        path.addEllipse(QRectF(a, b).normalized());
        break;
    case Tool::Rectangle:
        path.addRect(QRectF(a, b).normalized());
        break;
    default:
        path.moveTo(a);
        path.lineTo(b);
        break;
    }
    return path;
}

QList<WidthSample> Stroke::widthSamples(const Geometry &geometry, double step, int first, int last) const
{
    QList<WidthSample> samples;
    const int count = int(points.size());
    if (count == 0)
        return samples;
    // Both ends are clamped into the list and a negative last means up to the final point, so a
    // stroke with one point yields exactly one sample.
    const int start = std::clamp(first, 0, count - 1);
    const int end = last >= 0 ? std::clamp(last, start, count - 1) : count - 1;
    samples.append({geometry.map(points.at(start)), widthAt(start, geometry)});
    step = std::max(step, 0.25);
    const bool curved = smoothing && count >= 3;
    QList<QPointF> mapped;
    if (curved) {
        // The control points come from the full list even when a part is asked for, so a partial
        // range follows the same curve as the whole stroke.
        mapped.reserve(count);
        for (const Point &p : points)
            mapped.append(geometry.map(p));
    }
    for (int i = start; i < end; ++i) {
        const QPointF a = geometry.map(points.at(i));
        const QPointF c = geometry.map(points.at(i + 1));
        const double w0 = widthAt(i, geometry);
        const double w1 = widthAt(i + 1, geometry);
        // The straight distance sets the number of steps: 10 pixels at step 3 give 4 samples.
        // Coinciding points still give 1, and 256 caps a very long segment.
        const int k = std::clamp(int(std::ceil(std::hypot(c.x() - a.x(), c.y() - a.y()) / step)), 1, 256);
        std::pair<QPointF, QPointF> controls;
        if (curved)
            controls = controlPoints(mapped, i);
        // Starts at 1 because the point at t = 0 is already the last sample in the list.
        for (int j = 1; j <= k; ++j) {
            const double t = double(j) / k;
            const QPointF at = curved ? cubicAt(a, controls.first, controls.second, c, t) : a + t * (c - a);
            samples.append({at, w0 + t * (w1 - w0)});
        }
    }
    return samples;
}

QRectF Stroke::bounds(const Geometry &geometry, int from) const
{
    if (points.isEmpty())
        return QRectF();
    double w = baseScaledWidth(*this, geometry);
    if (pressure)
        w *= 1.5;
    const double margin = (tool == Tool::Laser ? std::max(3 * w, 0.6) : std::max(w, 0.6)) * 0.5 + 2;
    if (isShapeTool(tool)) {
        QRectF box = QRectF(geometry.map(points.constFirst()), geometry.map(points.constLast())).normalized();
        double grow = margin + (tool == Tool::Arrow ? arrowHeadLength(geometry) : 0.0);
        return box.adjusted(-grow, -grow, grow, grow);
    }
    const int count = int(points.size());
    const int i0 = std::clamp(from - 1, 0, count - 1);
    QPointF previous = geometry.map(points.at(i0));
    double left = previous.x(), right = left, top = previous.y(), bottom = top;
    double longest = 0;
    for (int i = i0 + 1; i < count; ++i) {
        const QPointF p = geometry.map(points.at(i));
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        longest = std::max(longest, std::hypot(p.x() - previous.x(), p.y() - previous.y()));
        previous = p;
    }
    // A control point lies at most a sixth of two neighbouring segments from its end point, hence
    // a third of the longest segment. Over a whole stroke this margin holds the curve's bulge
    // beyond its points.
    const double grow = margin + (smoothing ? longest / 3.0 : 0.0);
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-grow, -grow, grow, grow);
}

double Stroke::opacityAt(qint64 now) const
{
    if (tool != Tool::Laser) {
        // The stroke stays at full opacity for fadeMs after its end and then fades over
        // kFadeOutMs. With endMs 1000 and fadeMs 3000 the fade begins at 4000.
        if (fadeMs > 0 && finished && endMs >= 0 && now >= endMs + fadeMs)
            return std::clamp(1.0 - double(now - endMs - fadeMs) / double(kFadeOutMs), 0.0, 1.0);
        return 1.0;
    }
    if (!finished)
        return 1.0;
    if (points.isEmpty())
        return 0.0;
    // A finished laser goes from 1 straight to 0, and only when both its last point and its end
    // are older than kLaserLifeMs.
    if (now - (startMs + points.constLast().offsetMs) >= kLaserLifeMs && now - endMs >= kLaserLifeMs)
        return 0.0;
    return 1.0;
}

} // namespace kelm::livepen
