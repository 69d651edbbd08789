/*
 * Turns an input's user settings into the numbers that the per-pixel step works with.
 * makeProcessParams fills one ProcessParams from top to bottom, and processPicture calls it once
 * per picture before any pixel is touched. The colour correction and key groups are filled only
 * when their stage is on; otherwise their fields keep the neutral defaults, and applyToPixel skips
 * those stages by the same flags.
 */
#include "render/video/processparams.h"

#include <algorithm>
#include <cmath>

namespace kelm::video {

namespace {

// BT.709 YCbCr-to-RGB times BT.601 RGB-to-YCbCr, computed in double once.
Matrix3 rec601To709Matrix()
{
    const double toRgb[9] = {1, 0, 1.5748, 1, -0.1873242729306488, -0.46812427293064884, 1, 1.8556, 0};
    const double kr = 0.299, kg = 0.587, kb = 0.114;
    const double toYcc[9] = {kr,
                             kg,
                             kb,
                             -0.5 * kr / (1 - kb),
                             -0.5 * kg / (1 - kb),
                             0.5,
                             0.5,
                             -0.5 * kg / (1 - kr),
                             -0.5 * kb / (1 - kr)};
    Matrix3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Each output row sums to about 1, because the two chroma rows of toYcc sum to 0, so
            // greys pass through unchanged.
            double v = 0;
            for (int k = 0; k < 3; ++k)
                v += toRgb[i * 3 + k] * toYcc[k * 3 + j];
            m[i * 3 + j] = float(v);
        }
    return m;
}

// Angle in radians. Each row sums to 1 at any angle, so greys keep their value; angle 0 gives the
// identity.
Matrix3 hueRotation(double angle)
{
    const float c = float(std::cos(angle)), s = float(std::sin(angle));
    return {0.213f + 0.787f * c - 0.213f * s, 0.715f - 0.715f * c - 0.715f * s, 0.072f - 0.072f * c + 0.928f * s,
            0.213f - 0.213f * c + 0.143f * s, 0.715f + 0.285f * c + 0.140f * s, 0.072f - 0.072f * c - 0.283f * s,
            0.213f - 0.213f * c - 0.787f * s, 0.715f - 0.715f * c + 0.715f * s, 0.072f + 0.928f * c + 0.072f * s};
}

bool colourCorrectionActive(const ColourCorrection &cc)
{
    static const ColourCorrection plain;
    if (!cc.enabled)
        return false;
    // The flag is levelled in a copy so that only the grading values decide; enabled but neutral
    // settings skip the whole stage.
    ColourCorrection values = cc;
    values.enabled = plain.enabled;
    return !(values == plain);
}

} // namespace

ProcessParams makeProcessParams(const SceneInput &s, QSize pictureSize, bool mattePresent)
{
    ProcessParams p;
    p.invWidth = 1.0f / float(std::max(pictureSize.width(), 1));
    p.invHeight = 1.0f / float(std::max(pictureSize.height(), 1));
    p.sharpenAmount = s.sharpen ? 0.6f : 0.0f;
    p.deinterlaceBlend = s.deinterlaceBlend;
    p.premultiplied = s.adjust.premultiplied;
    p.rec601to709 = s.adjust.rec601to709;
    if (p.rec601to709)
        p.colourMatrix = rec601To709Matrix();
    p.blackLevel = s.adjust.blackStretch / 255.0f;
    // Black 16 and white 235 give 255/219, so an input of 235/255 lands on 1. White at or below
    // black divides by 1 instead of zero or a negative number.
    p.stretch = 255.0f / float(std::max(s.adjust.whiteStretch - s.adjust.blackStretch, 1));
    p.offset = {s.adjust.red / 255.0f, s.adjust.green / 255.0f, s.adjust.blue / 255.0f};
    p.saturation = std::max(0.0f, s.adjust.saturation / 100.0f + 1.0f);
    p.alpha = s.adjust.alpha / 255.0f;

    p.ccEnabled = colourCorrectionActive(s.cc);
    if (p.ccEnabled) {
        p.lift = {float(s.cc.liftR), float(s.cc.liftG), float(s.cc.liftB)};
        const double gammas[3] = {s.cc.gammaR, s.cc.gammaG, s.cc.gammaB};
        // A setting of 0 gives exponent 1, 1 gives 0.5, and -1 or less is held at 10000.
        for (int i = 0; i < 3; ++i)
            p.gammaExponent[i] = float(1.0 / std::max(gammas[i] + 1.0, 0.0001));
        p.gain = {float(s.cc.gainR), float(s.cc.gainG), float(s.cc.gainB)};
        p.hueMatrix = hueRotation(s.cc.hue * M_PI);
        p.ccSaturation = float(std::max(0.0, s.cc.saturation + 1.0));
    }

    p.keyEnabled = s.key.enabled;
    if (p.keyEnabled) {
        const float r = float(s.key.colour.redF()), g = float(s.key.colour.greenF()), b = float(s.key.colour.blueF());
        p.keyColour = {r, g, b};
        p.tolerance = {s.key.toleranceR / 255.0f, s.key.toleranceG / 255.0f, s.key.toleranceB / 255.0f};
        static constexpr float softnessByLevel[3] = {0.03f, 0.06f, 0.12f};
        p.softness = s.key.antiAliasing ? softnessByLevel[std::clamp(s.key.antiAliasingLevel, 0, 2)] : 0.0f;
        // A chroma of 100 gives a distance of 0.25; below 1 it is 0, which turns the chroma test
        // off.
        p.chromaDistance = s.key.chroma >= 1 ? s.key.chroma / 100.0f * 0.25f : 0.0f;
        const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
        // Must use the same luma weights and divisors as applyToPixel, which subtracts these from
        // each pixel's chroma.
        p.keyCb = (b - y) / 1.8556f;
        p.keyCr = (r - y) / 1.5748f;
        p.spillAmount = s.key.chromaFilter ? s.key.chromaFilterAmount / 100.0f : 0.0f;
        // Ties go to green first, then blue, so a grey key colour counts as green.
        p.dominantChannel = (g >= r && g >= b) ? 1 : (b >= r ? 2 : 0);
    }
    p.lumaKey = s.key.lumaKey / 255.0f;
    p.useMatte = mattePresent && !s.key.keyFillInput.isNull();
    return p;
}

} // namespace kelm::video
