// Correction and adjust values measured from an input's picture statistics. Pure functions,
// any thread; the functions that call them read the picture on the GUI thread.
#pragma once

#include "core/pictureanalysis.h"
#include "core/sceneinput.h"

#include <array>

namespace kelm {

// Fewer counted pixels than this leave nothing to measure.
inline constexpr int kMinAnalysedPixels = 16;

// First bin whose running total reaches `fraction` of the count; 255 when none does.
int histogramPoint(const std::array<int, 256> &bins, int count, double fraction);

// Lift and gain of R, G and B stretching each channel to the full range; the levels (Y) follow.
void autoCorrectLevels(const PictureHistogram &histogram, ColourCorrection &cc);
// Black and white stretch from the luma histogram.
void autoStretch(const PictureHistogram &histogram, PictureAdjust &adjust);
// Red, green and blue offsets that bring the channel means together.
void autoWhiteBalance(const PictureHistogram &histogram, PictureAdjust &adjust);

} // namespace kelm
