// Whether a coordinate or rectangle lies on whole pixels, within a thousandth of one.
#pragma once

#include <QRect>
#include <QRectF>

#include <cmath>

namespace kelm::video {

inline bool wholePixel(double value, int *out)
{
    const double rounded = std::round(value);
    if (std::abs(value - rounded) > 1e-3)
        return false;
    *out = int(rounded);
    return true;
}

// The pixels the rectangle covers, when all four of its edges are on whole pixels.
inline bool wholePixels(const QRectF &rect, QRect *out)
{
    int x = 0, y = 0, right = 0, bottom = 0;
    if (!wholePixel(rect.left(), &x) || !wholePixel(rect.top(), &y) || !wholePixel(rect.right(), &right)
        || !wholePixel(rect.bottom(), &bottom))
        return false;
    *out = QRect(QPoint(x, y), QPoint(right - 1, bottom - 1));
    return true;
}

} // namespace kelm::video
