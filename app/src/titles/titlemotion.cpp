/*
 * Turns the time since a phase began into an eased progress p, 1 for fully shown and 0 for gone,
 * and lets p drive the one motion that the element's animation kind names. Entrance and exit share
 * the same branches, because p rises in the one and falls in the other. A kind that no branch
 * knows leaves the element at rest, though still hidden while p is 0.
 */
#include "titles/titlemotion.h"

#include <algorithm>

namespace kelm::titles {
namespace {

// A wipe's clip: the share p of the rectangle along its axis, anchored at the start or far edge.
// The wide margins across the axis keep outlines, shadows and bars that reach outside visible.
QRectF wipeClip(const QString &kind, bool entrance, const QRectF &r, double p)
{
    const bool horizontal = kind == QLatin1String("wipeRight") || kind == QLatin1String("wipeLeft");
    const bool forward = kind == QLatin1String("wipeRight") || kind == QLatin1String("wipeDown");
    // The moving edge travels the same way in both phases: wipeRight uncovers from the left edge
    // on entrance, and on exit keeps the part at the right edge, so the left side goes first.
    const bool atStart = entrance == forward;
    if (horizontal) {
        const double w = p * r.width();
        return QRectF(atStart ? r.left() : r.right() - w, r.top() - 200, w, r.height() + 400);
    }
    const double h = p * r.height();
    return QRectF(r.left() - 400, atStart ? r.top() : r.bottom() - h, r.width() + 800, h);
}

} // namespace

ElementMotion elementMotion(const TitleElement &element, int phase, qint64 phaseStartMs, qint64 nowMs)
{
    ElementMotion m;
    if (phase == 0)
        return m;
    const bool entrance = phase == 1;
    const TitleAnimation &a = entrance ? element.in : element.out;
    double p = 1.0;
    // Without a duration the delay is ignored too and p stays 1, which also avoids a division by
    // zero.
    if (a.durationMs >= 1) {
        // With a delay of 200 and a duration of 400, 400 ms after the start gives g = 0.5 and p =
        // 0.875 in either phase. Before the delay is over g is 0, so an entrance is hidden and an
        // exit still fully shown.
        const double g = std::clamp(double(nowMs - phaseStartMs - a.delayMs) / a.durationMs, 0.0, 1.0);
        p = entrance ? 1.0 - (1.0 - g) * (1.0 - g) * (1.0 - g) : 1.0 - g * g * g;
    }
    if (p <= 0.0) {
        m.hidden = true;
        return m;
    }
    const QRectF &r = element.rect;
    const double h = a.distance > 0 ? a.distance : std::min(320.0, std::max(r.width(), r.height()) / 2.0);
    const double v = a.distance > 0 ? a.distance : std::min(320.0, 1.2 * r.height() + 20.0);
    // Full opacity is reached at p = 0.625, before the slide comes to rest.
    const double slideOpacity = std::min(1.0, 1.6 * p);
    const QString &k = a.kind;
    if (k == QLatin1String("fade")) {
        m.opacity = p;
    } else if (k == QLatin1String("slideLeft")) {
        m.offset.setX(-(1 - p) * h);
        m.opacity = slideOpacity;
    } else if (k == QLatin1String("slideRight")) {
        m.offset.setX((1 - p) * h);
        m.opacity = slideOpacity;
    } else if (k == QLatin1String("slideUp")) {
        m.offset.setY(-(1 - p) * v);
        m.opacity = slideOpacity;
    } else if (k == QLatin1String("slideDown")) {
        m.offset.setY((1 - p) * v);
        m.opacity = slideOpacity;
    } else if (k.startsWith(QLatin1String("wipe"))) {
        m.clip = wipeClip(k, entrance, r, p);
    } else if (k == QLatin1String("scaleX")) {
        m.scaleX = p;
        m.origin = QPointF(r.left(), r.center().y());
    } else if (k == QLatin1String("scaleY")) {
        m.scaleY = p;
        m.origin = r.center();
    } else if (k == QLatin1String("zoom")) {
        m.opacity = p;
        m.scaleX = m.scaleY = 0.8 + 0.2 * p;
        m.origin = r.center();
    }
    return m;
}

} // namespace kelm::titles
