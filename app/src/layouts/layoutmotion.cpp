/*
 * Works out where a layer slot stands, and how opaque it is, at a given time. LayerTransition
 * turns the clock into linear progress, motionEase bends it, and the result blends a stored start
 * position with a target passed in on each call. Zoom is the picture's size as a share of the
 * canvas; pan is twice the offset of its centre from the canvas centre, with panY growing upward.
 * Crops are fractions of the picture.
 */
#include "layouts/layoutmotion.h"
#include "news/easing.h"

#include <algorithm>
#include <cmath>

namespace kelm {
namespace {

double lerp(double u, double v, double t) { return u + (v - u) * t; }

} // namespace

QRectF positionVisibleRect(const InputPosition &p)
{
    // The crop is relative to the picture: one at x 0.5 with width 0.5, cropped to 0.2-1.0, shows
    // from 0.6 with width 0.4.
    const QRectF r = positionDestination(p);
    const QRectF c = positionCropRect(p);
    return QRectF(r.x() + c.x() * r.width(), r.y() + c.y() * r.height(), c.width() * r.width(), c.height() * r.height());
}

InputPosition scaledAboutVisibleCentre(const InputPosition &p, double s)
{
    const QRectF r = positionDestination(p);
    const QPointF c = positionVisibleRect(p).center();
    // The visible centre as a fraction of the uncropped picture; the 1e-9 floor avoids dividing by
    // a zero size.
    const double u = (c.x() - r.x()) / std::max(r.width(), 1e-9);
    const double v = (c.y() - r.y()) / std::max(r.height(), 1e-9);
    InputPosition out = p;
    out.zoomX = s * p.zoomX;
    out.zoomY = s * p.zoomY;
    // Pan is solved so that this point stays put: with zoom 1, pan 0 and the left half kept, c.x
    // and u are 0.25; doubling gives panX 0.5, a left edge at -0.25 and a visible centre still at
    // 0.25.
    out.panX = 2 * (c.x() - out.zoomX * u + out.zoomX * 0.5 - 0.5);
    out.panY = 2 * (0.5 - (c.y() - out.zoomY * v + out.zoomY * 0.5));
    return out;
}

double motionEase(int kind, double progress)
{
    const double p = std::clamp(progress, 0.0, 1.0);
    switch (kind) {
    case 1:
        return news::cubicBezier(0.65, 0, 0.35, 1, p);
    case 2:
        return news::cubicBezier(0.2, 0.8, 0.2, 1, p);
    case 3:
        return news::cubicBezier(0.4, 0, 1, 1, p);
    default:
        return p;
    }
}

InputPosition interpolatePosition(const InputPosition &a, const InputPosition &b, double t)
{
    // Whatever is not blended below switches from a to b at the midpoint.
    InputPosition out = t < 0.5 ? a : b;
    for (double InputPosition::*field : {&InputPosition::zoomX, &InputPosition::zoomY, &InputPosition::panX,
                                         &InputPosition::panY, &InputPosition::rotateX, &InputPosition::rotateY,
                                         &InputPosition::rotateZ, &InputPosition::rotateOriginX,
                                         &InputPosition::rotateOriginY})
        out.*field = lerp(a.*field, b.*field, t);
    const QRectF ca = positionCropRect(a);
    const QRectF cb = positionCropRect(b);
    out.crop = true;
    out.cropX1 = lerp(ca.left(), cb.left(), t);
    out.cropY1 = lerp(ca.top(), cb.top(), t);
    out.cropX2 = lerp(ca.right(), cb.right(), t);
    out.cropY2 = lerp(ca.bottom(), cb.bottom(), t);
    // A side without a border counts as zero whatever thickness it stores: from none to 8, t 0.25
    // gives 2.
    out.borderThickness = lerp(a.border ? a.borderThickness : 0.0, b.border ? b.borderThickness : 0.0, t);
    out.borderRadius = lerp(a.border ? a.borderRadius : 0.0, b.border ? b.borderRadius : 0.0, t);
    out.border = out.borderThickness > 0 || out.borderRadius > 0;
    return out;
}

InputPosition interpolatePositionFocused(const InputPosition &a, const InputPosition &b, double t, QPointF f)
{
    if (t <= 0)
        return a;
    if (t >= 1)
        return b;
    InputPosition out = interpolatePosition(a, b, t);
    const QRectF va = positionVisibleRect(a), vb = positionVisibleRect(b);
    const QRectF ra = positionDestination(a), rb = positionDestination(b);
    const QRectF V(lerp(va.x(), vb.x(), t), lerp(va.y(), vb.y(), t), lerp(va.width(), vb.width(), t),
                   lerp(va.height(), vb.height(), t));
    double W = lerp(ra.width(), rb.width(), t);
    double H = lerp(ra.height(), rb.height(), t);
    // The negated test also catches NaN; the crop divisions below need a positive size.
    if (!(W > 1e-6))
        W = 1e-6;
    if (!(H > 1e-6))
        H = 1e-6;
    const QPointF pa(ra.x() + ra.width() * f.x(), ra.y() + ra.height() * f.y());
    const QPointF pb(rb.x() + rb.width() * f.x(), rb.y() + rb.height() * f.y());
    const double X0 = lerp(pa.x(), pb.x(), t) - f.x() * W;
    const double Y0 = lerp(pa.y(), pb.y(), t) - f.y() * H;
    // Covering the visible window outranks the straight line: with V from 0.2 to 0.6 and W 0.8, X
    // must lie in -0.2 to 0.2. The min/max pair keeps the bounds ordered, as clamp requires, when
    // the picture is narrower than the window.
    const double X = std::clamp(X0, std::min(V.left(), V.right() - W), std::max(V.left(), V.right() - W));
    const double Y = std::clamp(Y0, std::min(V.top(), V.bottom() - H), std::max(V.top(), V.bottom() - H));
    out.zoomX = W;
    out.zoomY = H;
    out.panX = 2 * (X + W / 2 - 0.5);
    out.panY = 2 * (0.5 - (Y + H / 2));
    out.crop = true;
    out.cropX1 = std::clamp((V.left() - X) / W, 0.0, 1.0);
    out.cropY1 = std::clamp((V.top() - Y) / H, 0.0, 1.0);
    out.cropX2 = std::clamp((V.right() - X) / W, 0.0, 1.0);
    out.cropY2 = std::clamp((V.bottom() - Y) / H, 0.0, 1.0);
    return out;
}

double LayerTransition::progress(qint64 now) const
{
    // Without a duration the motion is a step at the end of the delay.
    if (durationMs <= 0)
        return now - startMs < delayMs ? 0.0 : 1.0;
    // Start 1000, delay 200, duration 400: 0 until 1200, 0.25 at 1300, 1 from 1600.
    return std::clamp(double(now - delayMs - startMs) / durationMs, 0.0, 1.0);
}

bool LayerTransition::isFinished(qint64 now) const
{
    // The cast makes the sum 64-bit, so a long duration plus delay cannot overflow int.
    return now - startMs >= qint64(durationMs) + delayMs;
}

InputPosition LayerTransition::positionAt(const InputPosition &target, qint64 now) const
{
    const double e = motionEase(motionKind, progress(now));
    return focus.x() >= 0 ? interpolatePositionFocused(from, target, e, focus) : interpolatePosition(from, target, e);
}

double LayerTransition::opacityAt(qint64 now) const
{
    if (fromOpacity >= 1)
        return 1.0;
    const double e = motionEase(motionKind, progress(now));
    // Opacity climbs to full on the same eased clock as the position: from 0.4, half way gives
    // 0.7.
    return std::clamp(fromOpacity + (1 - fromOpacity) * e, 0.0, 1.0);
}

} // namespace kelm
