// The per-pixel steps of the CPU picture processing (colour step, LUT, alpha mask) fused into one
// banded pass: each row goes through every step in floats while it is in the cache, read from
// bytes or floats and written to bytes, so no step between two spatial ones makes a picture.
#pragma once

#include "render/video/floatimage.h"
#include "render/video/lut3d.h"
#include "render/video/picturefilters.h"
#include "render/video/processparams.h"

#include <QImage>
#include <vector>

namespace kelm::video {

struct PixelStep
{
    enum class Kind { Colour, Lut, AlphaMask };
    Kind kind = Kind::Colour;
    PixelRegion region;                    // the pixels the step changes
    const ProcessParams *params = nullptr; // Colour
    const float *matteLumas = nullptr;     // Colour: one per pixel, or null without a matte
    Lut3D lut;                             // Lut
    float strength = 1.0f;                 // Lut
    QImage mask;                           // AlphaMask: ARGB32 at the picture's size
};

// Where a pass reads its rows and where it leaves them.
struct PixelEnds
{
    const QImage *bytesIn = nullptr;      // ARGB32 premultiplied; without it the rows come from floatsIn
    FloatImage *floatsIn = nullptr;       // the filter's result, changed in place
    QImage *bytesOut = nullptr;           // ARGB32 premultiplied of the picture's size; may be bytesIn
};

// Runs the steps in order on pixels x .. x + count - 1 of row y of a picture of that size, as
// four premultiplied floats each, in place.
void runPixelStepsOnFloats(const std::vector<PixelStep> &steps, QSize picture, int y, int x, int count, float *pixels);
// The same from bytes to bytes (in and out may be the same only where more than the colour step runs);
// buffer is scratch of the caller's.
void runPixelStepsOnBytes(const std::vector<PixelStep> &steps, QSize picture, int y, int x, int count,
                          const QRgb *in, QRgb *out, std::vector<float> &buffer);

// Runs the steps in order over every row of the picture (width x height) on the pool; with no
// steps, only turns the rows into bytes.
void runPixelSteps(const std::vector<PixelStep> &steps, int width, int height, const PixelEnds &ends);

} // namespace kelm::video
