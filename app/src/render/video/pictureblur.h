// The separable Gaussian blur of the blur effect and the blur masks: three box passes along the
// rows, then three along the columns, on ARGB32 premultiplied pictures with floats in between.
#pragma once

#include "render/video/picturefilters.h"

#include <QImage>

namespace kelm::video {

// The blurred picture; sigma in pixels.
QImage blurPicture(const QImage &picture, double sigma);
// Writes the blurred pixels of region (and no others) into target, a picture of picture's size
// in ARGB32 premultiplied; target may be picture itself.
void blurPictureInto(const QImage &picture, double sigma, QImage &target, const PixelRegion &region);
// The blur effect's sigma in pixels for a picture of pictureHeight lines.
double blurSigma(double strength, int pictureHeight);

} // namespace kelm::video
