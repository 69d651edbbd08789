// Float pictures for the CPU picture processing: four premultiplied floats (0..1) per pixel,
// row by row, for the steps that need more than bytes between them.
#pragma once

#include "render/video/picturememory.h"

#include <QImage>
#include <vector>

namespace kelm::video {

struct FloatImage
{
    int width = 0;
    int height = 0;
    // width x height x 4: red, green, blue, alpha. resize(n) leaves new floats unset.
    std::vector<float, PictureAllocator<float>> pixels;

    float *pixel(int x, int y) { return pixels.data() + (std::size_t(y) * width + x) * 4; }
    const float *pixel(int x, int y) const { return pixels.data() + (std::size_t(y) * width + x) * 4; }
};

FloatImage toFloatImage(const QImage &image);

} // namespace kelm::video
