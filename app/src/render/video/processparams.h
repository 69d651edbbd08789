// The per-pixel processing numbers of an input (colour, key, levels, colour correction), built
// once from its settings and shared by the CPU and GPU pipelines. Colour values are 0..1 floats.
#pragma once

#include "core/sceneinput.h"

#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kelm::video {

using Matrix3 = std::array<float, 9>; // row major
using Vec3 = std::array<float, 3>;

struct ProcessParams
{
    float invWidth = 1.0f, invHeight = 1.0f;
    float sharpenAmount = 0.0f;
    bool deinterlaceBlend = false;
    bool premultiplied = false;
    bool rec601to709 = false;
    Matrix3 colourMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
    float blackLevel = 0.0f;
    float stretch = 1.0f;
    Vec3 offset{0, 0, 0};
    float saturation = 1.0f;
    float alpha = 1.0f;
    bool ccEnabled = false;
    Vec3 lift{0, 0, 0};
    Vec3 gammaExponent{1, 1, 1};
    Vec3 gain{1, 1, 1};
    Matrix3 hueMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};
    float ccSaturation = 1.0f;
    bool keyEnabled = false;
    Vec3 keyColour{0, 0, 0};
    Vec3 tolerance{0, 0, 0};
    float softness = 0.0f;
    float chromaDistance = 0.0f;
    float keyCb = 0.0f, keyCr = 0.0f;
    float spillAmount = 0.0f;
    int dominantChannel = 1;
    float lumaKey = 0.0f;
    bool useMatte = false;

    // rgb arrives and leaves unpremultiplied; matteLuma is 1 without a matte.
    void applyToPixel(float rgb[3], float &a, float matteLuma) const;
    // applyToPixel over count premultiplied RGBA pixels in place, each unpremultiplied (colour
    // over alpha, at most 1; 0 where alpha is 0) before and premultiplied after. matteLumas holds
    // count values, or is null without a matte. Four pixels at a time, with the same results.
    void applyToPremultiplied(float *pixels, std::size_t count, const float *matteLumas) const;
    // applyToPremultiplied from count ARGB32 premultiplied pixels to as many, with the results
    // that converting to floats (byte / 255) and back (rounded, colour never above alpha) give.
    void applyToBytes(const std::uint32_t *in, std::uint32_t *out, std::size_t count, const float *matteLumas) const;
};

ProcessParams makeProcessParams(const SceneInput &settings, QSize pictureSize, bool mattePresent);

namespace processdetail {

inline float lumaRec709(const float c[3])
{
    return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
}

inline float lumaRec601(const float c[3])
{
    return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
}

inline void multiplyMatrix(const Matrix3 &m, float c[3])
{
    const float r = c[0], g = c[1], b = c[2];
    for (int i = 0; i < 3; ++i)
        c[i] = m[i * 3] * r + m[i * 3 + 1] * g + m[i * 3 + 2] * b;
}

} // namespace processdetail

// Inline so the picture loop of the CPU processing has no call per pixel.
inline void ProcessParams::applyToPixel(float c[3], float &a, float matteLuma) const
{
    if (premultiplied && a > 0.0f)
        for (int i = 0; i < 3; ++i)
            c[i] = std::min(c[i] / a, 1.0f);
    float ka = 1.0f;
    if (keyEnabled) {
        float d = -1.0f;
        for (int i = 0; i < 3; ++i)
            d = std::max(d, std::abs(c[i] - keyColour[i]) - tolerance[i]);
        ka = softness > 0.0f ? std::clamp(d / softness, 0.0f, 1.0f) : (d > 0.0001f ? 1.0f : 0.0f);
        if (chromaDistance > 0.0f) {
            const float y = processdetail::lumaRec709(c);
            const float cb = (c[2] - y) / 1.8556f - keyCb;
            const float cr = (c[0] - y) / 1.5748f - keyCr;
            const float dist = std::sqrt(cb * cb + cr * cr);
            ka = std::min(ka, std::clamp((dist - chromaDistance) / std::max(softness, 0.04f), 0.0f, 1.0f));
        }
        if (spillAmount > 0.0f) {
            const float v = c[dominantChannel];
            const float other = std::max(c[(dominantChannel + 1) % 3], c[(dominantChannel + 2) % 3]);
            const float spill = std::max(0.0f, v - other);
            c[dominantChannel] = v - spill * spillAmount;
            ka *= 1.0f - spillAmount * std::clamp(4.0f * spill, 0.0f, 1.0f);
        }
    }
    if (lumaKey > 0.0f) {
        const float h = lumaKey / 2.0f;
        ka *= std::clamp((processdetail::lumaRec601(c) - h) / h, 0.0f, 1.0f);
    }
    if (useMatte)
        ka *= matteLuma;
    if (rec601to709)
        processdetail::multiplyMatrix(colourMatrix, c);
    for (int i = 0; i < 3; ++i)
        c[i] = (c[i] - blackLevel) * stretch + offset[i];
    if (saturation != 1.0f) {
        const float y = processdetail::lumaRec709(c);
        for (int i = 0; i < 3; ++i)
            c[i] = y + (c[i] - y) * saturation;
    }
    if (ccEnabled) {
        for (int i = 0; i < 3; ++i) {
            // pow(v, 1) is v for every v >= 0, so the common ungraded channel skips the call.
            const float v = std::max(0.0f, (c[i] + lift[i] * (1.0f - c[i])) * gain[i]);
            c[i] = std::clamp(gammaExponent[i] == 1.0f ? v : std::pow(v, gammaExponent[i]), 0.0f, 1.0f);
        }
        processdetail::multiplyMatrix(hueMatrix, c);
        const float y = processdetail::lumaRec709(c);
        for (int i = 0; i < 3; ++i)
            c[i] = y + (c[i] - y) * ccSaturation;
    }
    for (int i = 0; i < 3; ++i)
        c[i] = std::clamp(c[i], 0.0f, 1.0f);
    a = std::clamp(ka * a * alpha, 0.0f, 1.0f);
}

} // namespace kelm::video
