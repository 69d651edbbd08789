// Picture statistics for colour correction and keys. Pure functions, any thread.
#pragma once

#include <QColor>
#include <QImage>
#include <array>

namespace kelm {

struct PictureHistogram
{
    std::array<int, 256> red{};
    std::array<int, 256> green{};
    std::array<int, 256> blue{};
    std::array<int, 256> luma{};
    double sumRed = 0;
    double sumGreen = 0;
    double sumBlue = 0;
    int samples = 0;
};

// Sampled on a grid of about 270 lines; pixels with alpha below 128 are left out.
PictureHistogram pictureHistogram(const QImage &image);
// The median colour of the picture's edge band; pure green when nothing opaque is there.
QColor borderKeyColour(const QImage &image);

} // namespace kelm
