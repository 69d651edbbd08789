// The per-pixel colour step written once for any width of float vectors: the SSE2 form in
// colourstep.cpp and the AVX2 form in colourstep_avx2.cpp instantiate it with their own lane
// type. A lane type V has V::splat, V::load, + - * / and, found beside it, minOf, maxOf,
// absOf, sqrtOf, greaterMask, equalMask, allLanes, select, keepMask and powLanes. Every lane
// gets exactly the value the scalar step gives.
#pragma once

#include "render/video/processparams.h"

#include <cstddef>
#include <cstdint>

namespace kelm::video::colourdetail {

// The gamma curve of one exponent, remembered per thread: pow stays the library's, and as the
// curve is fixed for a picture and its arguments repeat (often a few hundred values), results
// are kept by the argument's bits in a table that hashes them.
struct PowMemo
{
    static constexpr int kBits = 11;
    struct Slot
    {
        std::uint32_t input = 0; // the bits of the argument whose pow is in output
        float output = 0.0f;
    };
    float exponent = 1.0f;
    Slot table[1 << kBits];
};
static_assert(sizeof(PowMemo::Slot) == 8, "the AVX2 form gathers slots 8 bytes apart");
// The slot for an argument's bits.
constexpr std::uint32_t powSlot(std::uint32_t bits)
{
    return ((bits ^ (bits >> 13)) * 0x9E3779B1u) >> (32 - PowMemo::kBits);
}
// The memo of this thread for the exponent (colourstep.cpp).
PowMemo &powMemo(float exponent);
// pow(value, exponent) as std::pow gives it, computed and kept in its slot (colourstep.cpp).
float powMiss(PowMemo &memo, float value);

// The per-picture numbers in lanes.
template<class V>
struct ColourConstants
{
    V keyColour[3], tolerance[3], softness, chromaDistance, chromaSoftness, keyCb, keyCr, spillAmount;
    V lumaKeyHalf;
    V colourMatrix[9], hueMatrix[9];
    V blackLevel, stretch, offset[3], saturation;
    V lift[3], gain[3], ccSaturation;
    V alpha;
    bool levels = false;
    PowMemo *pow[3] = {nullptr, nullptr, nullptr}; // null where the exponent is 1

    explicit ColourConstants(const ProcessParams &p)
    {
        for (int i = 0; i < 3; ++i) {
            keyColour[i] = V::splat(p.keyColour[i]);
            tolerance[i] = V::splat(p.tolerance[i]);
            offset[i] = V::splat(p.offset[i]);
            lift[i] = V::splat(p.lift[i]);
            gain[i] = V::splat(p.gain[i]);
            if (p.ccEnabled && p.gammaExponent[i] != 1.0f)
                pow[i] = &powMemo(p.gammaExponent[i]);
        }
        for (int i = 0; i < 9; ++i) {
            colourMatrix[i] = V::splat(p.colourMatrix[i]);
            hueMatrix[i] = V::splat(p.hueMatrix[i]);
        }
        softness = V::splat(p.softness);
        chromaDistance = V::splat(p.chromaDistance);
        chromaSoftness = V::splat(p.softness < 0.04f ? 0.04f : p.softness); // std::max(softness, 0.04)
        keyCb = V::splat(p.keyCb);
        keyCr = V::splat(p.keyCr);
        spillAmount = V::splat(p.spillAmount);
        lumaKeyHalf = V::splat(p.lumaKey / 2.0f);
        blackLevel = V::splat(p.blackLevel);
        stretch = V::splat(p.stretch);
        saturation = V::splat(p.saturation);
        ccSaturation = V::splat(p.ccSaturation);
        alpha = V::splat(p.alpha);
        // (c - 0) x 1 + 0 is c; only the sign of a zero could differ, and no later step tells.
        levels = p.blackLevel != 0.0f || p.stretch != 1.0f || p.offset[0] != 0.0f || p.offset[1] != 0.0f
                 || p.offset[2] != 0.0f;
    }
};

template<class V>
V clampOf(V v, V lo, V hi)
{
    return minOf(maxOf(v, lo), hi);
}

template<class V>
V luma709(const V c[3])
{
    return V::splat(0.2126f) * c[0] + V::splat(0.7152f) * c[1] + V::splat(0.0722f) * c[2];
}

template<class V>
V luma601(const V c[3])
{
    return V::splat(0.299f) * c[0] + V::splat(0.587f) * c[1] + V::splat(0.114f) * c[2];
}

template<class V>
void multiplyLanes(const V m[9], V c[3])
{
    const V r = c[0], g = c[1], b = c[2];
    for (int i = 0; i < 3; ++i)
        c[i] = m[i * 3] * r + m[i * 3 + 1] * g + m[i * 3 + 2] * b;
}

// applyToPixel for a vector of unpremultiplied pixels, one colour channel per vector.
template<class V>
void colourStepLanes(const ProcessParams &p, const ColourConstants<V> &k, V c[3], V &a, V matte)
{
    const V zero = V::splat(0.0f), one = V::splat(1.0f);
    if (p.premultiplied) {
        const V visible = greaterMask(a, zero);
        for (int i = 0; i < 3; ++i)
            c[i] = select(visible, minOf(c[i] / a, one), c[i]);
    }
    V ka = one;
    if (p.keyEnabled) {
        V d = V::splat(-1.0f);
        for (int i = 0; i < 3; ++i)
            d = maxOf(d, absOf(c[i] - k.keyColour[i]) - k.tolerance[i]);
        ka = p.softness > 0.0f ? clampOf(d / k.softness, zero, one) : keepMask(greaterMask(d, V::splat(0.0001f)), one);
        if (p.chromaDistance > 0.0f) {
            const V y = luma709(c);
            const V cb = (c[2] - y) / V::splat(1.8556f) - k.keyCb;
            const V cr = (c[0] - y) / V::splat(1.5748f) - k.keyCr;
            const V dist = sqrtOf(cb * cb + cr * cr);
            ka = minOf(ka, clampOf((dist - k.chromaDistance) / k.chromaSoftness, zero, one));
        }
        if (p.spillAmount > 0.0f) {
            const int dc = p.dominantChannel;
            const V v = c[dc];
            const V spill = maxOf(zero, v - maxOf(c[(dc + 1) % 3], c[(dc + 2) % 3]));
            c[dc] = v - spill * k.spillAmount;
            ka = ka * (one - k.spillAmount * clampOf(V::splat(4.0f) * spill, zero, one));
        }
    }
    if (p.lumaKey > 0.0f)
        ka = ka * clampOf((luma601(c) - k.lumaKeyHalf) / k.lumaKeyHalf, zero, one);
    if (p.useMatte)
        ka = ka * matte;
    if (p.rec601to709)
        multiplyLanes(k.colourMatrix, c);
    if (k.levels)
        for (int i = 0; i < 3; ++i)
            c[i] = (c[i] - k.blackLevel) * k.stretch + k.offset[i];
    if (p.saturation != 1.0f) {
        const V y = luma709(c);
        for (int i = 0; i < 3; ++i)
            c[i] = y + (c[i] - y) * k.saturation;
    }
    if (p.ccEnabled) {
        for (int i = 0; i < 3; ++i) {
            const V v = maxOf(zero, (c[i] + k.lift[i] * (one - c[i])) * k.gain[i]);
            c[i] = clampOf(k.pow[i] ? powLanes(*k.pow[i], v) : v, zero, one);
        }
        multiplyLanes(k.hueMatrix, c);
        const V y = luma709(c);
        for (int i = 0; i < 3; ++i)
            c[i] = y + (c[i] - y) * k.ccSaturation;
    }
    for (int i = 0; i < 3; ++i)
        c[i] = clampOf(c[i], zero, one);
    a = clampOf(ka * a * k.alpha, zero, one);
}

// Unpremultiplies (colour over alpha, at most 1; 0 where alpha is 0), runs the step and
// premultiplies again, for one vector of pixels already split into channels.
template<class V>
void colourStepPremultipliedLanes(const ProcessParams &p, const ColourConstants<V> &k, V c[3], V &a, V matte)
{
    const V zero = V::splat(0.0f), one = V::splat(1.0f);
    if (allLanes(equalMask(a, one))) {
        // c / 1 is c: opaque pixels need no division.
        for (int i = 0; i < 3; ++i)
            c[i] = minOf(c[i], one);
    } else {
        const V visible = greaterMask(a, zero);
        for (int i = 0; i < 3; ++i)
            c[i] = keepMask(visible, minOf(c[i] / a, one));
    }
    colourStepLanes(p, k, c, a, matte);
    for (int i = 0; i < 3; ++i)
        c[i] = c[i] * a;
}

// The AVX2 form over the first pixels of a run, in groups of eight; returns how many it did.
// Only on processors that have AVX2 (colourstep_avx2.cpp).
std::size_t colourStepAvx2(const ProcessParams &p, float *pixels, std::size_t count, const float *matteLumas);
// The same from ARGB32 premultiplied bytes to bytes, as bytesToFloatRow, the step and
// floatRowToBytes give them, without the floats in between.
std::size_t colourStepBytesAvx2(const ProcessParams &p, const std::uint32_t *in, std::uint32_t *out, std::size_t count,
                                const float *matteLumas);

} // namespace kelm::video::colourdetail
