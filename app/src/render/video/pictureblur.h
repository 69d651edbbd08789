// The separable Gaussian blur of the blur effect and the blur masks: three box passes along the
// rows, then three along the columns, on ARGB32 premultiplied pictures with floats in between.
#pragma once

#include "render/video/picturefilters.h"

#include <QImage>
#include <functional>

namespace kelm::video {

// Per-pixel work the blur does on its way, while the rows are in the cache: before on each row of
// the picture it reads (bytes to other bytes); after on its results before they are stored,
// pixels x .. x + count - 1 of row y as four premultiplied floats of 0..1 (red first), in place.
// Called from pool threads.
struct BlurRowWork
{
    std::function<void(int y, const QRgb *in, QRgb *out)> before;
    std::function<void(int y, int x, int count, float *pixels)> after;
};

// The blurred picture; sigma in pixels.
QImage blurPicture(const QImage &picture, double sigma, const BlurRowWork &work = {});
// Writes the blurred pixels of region (and no others) into target, a picture of picture's size
// in ARGB32 premultiplied; target may be picture itself.
void blurPictureInto(const QImage &picture, double sigma, QImage &target, const PixelRegion &region,
                     const BlurRowWork &work = {});
// The blur effect's sigma in pixels for a picture of pictureHeight lines.
double blurSigma(double strength, int pictureHeight);

} // namespace kelm::video
