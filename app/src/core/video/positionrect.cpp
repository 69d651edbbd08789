/*
 * Converts between zoom and pan and a pixel rectangle: zoom is the size as a share of the canvas,
 * and one unit of pan moves the centre by half the canvas, upwards for positive panY.
 */
#include "core/video/positionrect.h"

#include <cmath>

namespace kelm {
namespace {

double pixelThousandths(double pixels)
{
    return std::round(pixels * 1000.0) / 1000.0;
}

} // namespace

// On 1920 x 1080, zoom 0.5 and pan 0 give x 0.25 * 1920 = 480, y 270 and a size of 960 x 540.
QRectF pixelRect(const InputPosition &p, int width, int height)
{
    const double w = width, h = height;
    return QRectF(pixelThousandths((0.5 + p.panX / 2 - p.zoomX / 2) * w), pixelThousandths((0.5 - p.panY / 2 - p.zoomY / 2) * h),
                  pixelThousandths(p.zoomX * w), pixelThousandths(p.zoomY * h));
}

void setFromPixelRect(InputPosition &p, const QRectF &rect, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    p.zoomX = rect.width() / width;
    p.zoomY = rect.height() / height;
    // Pan in single precision, as positions have always been stored from pixel rectangles.
    const float w = float(width), h = float(height);
    p.panX = double(2.0f * float(rect.x()) / w - (1.0f - float(rect.width()) / w));
    p.panY = double(-(2.0f * float(rect.y()) / h - (1.0f - float(rect.height()) / h)));
}

} // namespace kelm
