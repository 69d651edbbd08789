// The spatial steps of the CPU picture processing: sharpen and deinterlace on floats, the matte's
// lumas, and the privacy masks on ARGB32 premultiplied bytes.
#pragma once

#include "core/sceneinput.h"
#include "render/video/floatimage.h"

#include <QImage>
#include <vector>

namespace kelm::video {

// Rows per band handed to one pool thread.
constexpr int processMinBand = 16;

struct PixelRegion
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // x2 and y2 exclusive
    bool isEmpty() const { return x2 <= x1 || y2 <= y1; }
};

// The rows of the filter source: each row blended with the one below it when deinterlacing.
FloatImage deinterlacedRows(const FloatImage &image, bool blend);
void filterSharpenDeinterlace(FloatImage &image, float sharpen, bool blend);
// One luma (0..1) per pixel of the matte brought to size.
std::vector<float> matteLumas(const QImage &matte, QSize size);
// In place on an ARGB32 premultiplied picture.
void applyMask(QImage &image, const SceneMask &mask);

} // namespace kelm::video
