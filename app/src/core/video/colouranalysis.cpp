/*
 * Derives levels and offsets from a picture that has already been counted into histograms. The
 * level functions take the points where the running total reaches 0.5 % and 99.5 % of the samples,
 * so a few stray pixels do not decide the range; white balance works from the channel sums
 * instead. The sample count must be above zero, as the means are divided by it.
 */
#include "core/video/colouranalysis.h"
#include "core/video/colourwheels.h"

#include <algorithm>
#include <cmath>

namespace kelm {
namespace {

constexpr double kLowFraction = 0.005;
constexpr double kHighFraction = 0.995;

double roundedToThousandths(double v)
{
    return std::round(v * 1000.0) / 1000.0; // halves away from zero
}

} // namespace

int histogramPoint(const std::array<int, 256> &bins, int count, double fraction)
{
    // With 400 samples and a fraction of 0.005 the threshold is 2, so the bin holding the second
    // darkest sample is returned.
    const double threshold = fraction * count;
    qint64 total = 0;
    for (int bin = 0; bin < 256; ++bin) {
        total += bins[size_t(bin)];
        if (double(total) >= threshold)
            return bin;
    }
    return 255;
}

void autoCorrectLevels(const PictureHistogram &h, ColourCorrection &cc)
{
    const std::array<const std::array<int, 256> *, 3> channels{&h.red, &h.green, &h.blue};
    const std::array<double ColourCorrection::*, 3> lifts{&ColourCorrection::liftR, &ColourCorrection::liftG,
                                                          &ColourCorrection::liftB};
    const std::array<double ColourCorrection::*, 3> gains{&ColourCorrection::gainR, &ColourCorrection::gainG,
                                                          &ColourCorrection::gainB};
    for (size_t c = 0; c < 3; ++c) {
        const double lo = histogramPoint(*channels[c], h.samples, kLowFraction) / 255.0;
        const double hi = std::max(histogramPoint(*channels[c], h.samples, kHighFraction) / 255.0, lo + 1.0 / 255.0);
        // Solves (x + lift * (1 - x)) * gain for 0 at lo and 1 at hi. With lo 0.2 and hi 0.8, lift
        // is -0.25 and gain is 1 / 0.75, stored as 1.333.
        const double lift = std::clamp(-lo / std::max(1.0 - lo, 0.001), -1.0, 1.0);
        const double gain = std::clamp(1.0 / std::max(hi + lift * (1.0 - hi), 0.001), 0.0, 2.0);
        cc.*lifts[c] = roundedToThousandths(lift);
        cc.*gains[c] = roundedToThousandths(gain);
    }
    updateMasterLevels(cc);
}

void autoStretch(const PictureHistogram &h, PictureAdjust &adjust)
{
    const int low = histogramPoint(h.luma, h.samples, kLowFraction);
    const int high = histogramPoint(h.luma, h.samples, kHighFraction);
    adjust.blackStretch = std::clamp(low, 0, 254);
    // White stays above black: an all-white picture has low 255 and yields 254 and 255.
    adjust.whiteStretch = std::clamp(std::max(high, low + 1), 1, 255);
}

void autoWhiteBalance(const PictureHistogram &h, PictureAdjust &adjust)
{
    const double mR = h.sumRed / h.samples, mG = h.sumGreen / h.samples, mB = h.sumBlue / h.samples;
    const double m = (mR + mG + mB) / 3.0;
    // Channel means of 120, 100 and 80 average 100, so the offsets are -20, 0 and 20.
    const auto offset = [m](double mean) { return std::clamp(int(std::lround(m - mean)), -255, 255); };
    adjust.red = offset(mR);
    adjust.green = offset(mG);
    adjust.blue = offset(mB);
}

} // namespace kelm
