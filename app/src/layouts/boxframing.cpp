/*
 * Works out where a face belongs in a box and converts pixel boxes into picture positions and
 * back. nameTagGeometry and effectiveFocus supply the target and the focus that boxPicturePosition
 * brings together; the remaining helpers serve slides in and out. Pan runs two units per frame
 * side with y upwards, hence the doubled and negated terms.
 */
#include "layouts/boxframing.h"
#include "layouts/layoutmotion.h"
#include "news/layoutboxes.h"

#include <algorithm>
#include <cmath>

namespace kelm::news {

FramingGuide nameTagGeometry(int role, const QRectF &rect, int style, int framing, int boxCount)
{
    FramingGuide a;
    a.isPerson = role != 1;
    a.box = rect;
    a.centreX = rect.center().x();
    const double h = rect.height();
    const double c = framing == 1 ? 168.08 : framing == 2 ? 305.6 : 229.2;
    bool lookRoomApplies = false;
    if (style == 2 && role != 2 && h >= 687.6 && h < 972) {
        a.compact = false;
        a.eyeLine = rect.top() + h * 275 / 764;
        a.headSize = h * c / 764;
        a.framing = rect;
        lookRoomApplies = true;
    } else if (style == 1 || role == 2 || h < 972) {
        a.compact = true;
        a.eyeLine = rect.top() + 0.38 * h;
        a.headSize = 0.34 * h * c / 229.2;
        a.framing = rect;
    } else {
        a.compact = false;
        // Fixed in the frame whatever the box's top: 128 + 275 = 403.
        a.eyeLine = 403;
        a.headSize = c;
        a.framing = QRectF(rect.left(), 128, rect.width(), 764);
        lookRoomApplies = true;
    }
    // Needs several boxes and a centre at least 96 pixels off the frame's middle; the room opens
    // towards the middle.
    if (lookRoomApplies && boxCount > 1 && a.isPerson && std::abs(a.centreX - 960) >= 96) {
        a.lookSide = a.centreX < 960 ? 1 : -1;
        a.lookRoom = 0.06 * rect.width();
    }
    return a;
}

QPointF effectiveFocus(const LayoutBox &box)
{
    if (box.focus == 1)
        return QPointF(0.5, 0.5);
    if (box.focus == 2)
        return QPointF(std::clamp(box.focusPoint.x(), 0.0, 1.0), std::clamp(box.focusPoint.y(), 0.0, 1.0));
    // The same height as the fixed eye line.
    return QPointF(0.5, 403.0 / 1080.0);
}

InputPosition boxPicturePosition(const QRectF &rect, int fit, QPointF focus, QPointF target)
{
    InputPosition p = defaultLayerPosition();
    const QRectF n(rect.x() / 1920, rect.y() / 1080, rect.width() / 1920, rect.height() / 1080);
    const QPointF t(target.x() / 1920, target.y() / 1080);
    const double g = fit == 0 ? std::max(n.width(), n.height()) : std::min(n.width(), n.height());
    // An empty box would divide by zero below, so it gets the default position.
    if (!(g > 0))
        return p;
    double l = 0, m = 0;
    if (fit == 0) {
        // Both limits can hold because g is at least the box's size. For the left half box, focus
        // 0.5 on target 0.22 gives l = -0.28, so the crop runs from 0.28 to 0.78.
        l = t.x() - g * focus.x();
        if (l > n.left())
            l = n.left();
        if (l < n.right() - g)
            l = n.right() - g;
        m = t.y() - g * focus.y();
        if (m > n.top())
            m = n.top();
        if (m < n.bottom() - g)
            m = n.bottom() - g;
        p.crop = true;
        p.cropX1 = std::clamp((n.left() - l) / g, 0.0, 1.0);
        p.cropY1 = std::clamp((n.top() - m) / g, 0.0, 1.0);
        p.cropX2 = std::clamp((n.right() - l) / g, 0.0, 1.0);
        p.cropY2 = std::clamp((n.bottom() - m) / g, 0.0, 1.0);
    } else {
        l = n.center().x() - g / 2;
        m = n.center().y() - g / 2;
    }
    p.zoomX = p.zoomY = g;
    p.panX = (l + g / 2 - 0.5) * 2;
    p.panY = (0.5 - (m + g / 2)) * 2;
    return p;
}

QPointF edgeSlideOffset(const QRectF &r)
{
    const double left = r.right(), right = 1920 - r.left(), top = r.bottom(), bottom = 1080 - r.top();
    const double smallest = std::min({left, right, top, bottom});
    if (left == smallest)
        return QPointF(-r.right(), 0);
    if (right == smallest)
        return QPointF(1920 - r.left(), 0);
    if (top == smallest)
        return QPointF(0, -r.bottom());
    return QPointF(0, 1080 - r.top());
}

InputPosition shiftedByPixels(const InputPosition &p, QPointF offset)
{
    InputPosition out = p;
    out.panX += 2 * offset.x() / 1920;
    out.panY -= 2 * offset.y() / 1080;
    return out;
}

QRectF positionPixelBox(const InputPosition &p)
{
    return boxPixelRect(positionVisibleRect(p));
}

} // namespace kelm::news
