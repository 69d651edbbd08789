// The per-pixel colour step written once for any width of float vectors: the SSE2 form in
// colourstep.cpp and the AVX2 form in colourstep_avx2.cpp instantiate it with their own lane
// type. A lane type V has V::splat, V::load, + - * / and, found beside it, minOf, maxOf,
// absOf, sqrtOf, greaterMask, equalMask, allLanes, select, keepMask, and for the gamma curve
// mantissaOf, exponentOf, roundOf and pow2Of. The arithmetic is rearranged for speed
// (reciprocals of the per-picture numbers, a polynomial pow), so lanes agree with the scalar
// step to a few units in the last place, far within one step of 255.
#pragma once

#include "render/video/processparams.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace kelm::video::colourdetail {

// Whether the AVX2 form may run where the processor has AVX2 and FMA; a test turns it off to
// hold the SSE2 form to the same results (colourstep.cpp). Any thread may call these.
bool wideLanesAllowed();
void setWideLanesAllowed(bool allowed);

// Two vectors of lanes side by side. The step is mostly one long chain of dependent operations
// per pixel (the gamma curve above all); two chains interleaved keep the processor busy.
template<class V>
struct LanePair
{
    V lo, hi;
    static LanePair splat(float f) { return {V::splat(f), V::splat(f)}; }
};
#define KELM_LANE_PAIR_OPERATOR(op)                                                                                    \
    template<class V>                                                                                                  \
    LanePair<V> operator op(LanePair<V> a, LanePair<V> b)                                                              \
    {                                                                                                                  \
        return {a.lo op b.lo, a.hi op b.hi};                                                                           \
    }
KELM_LANE_PAIR_OPERATOR(+)
KELM_LANE_PAIR_OPERATOR(-)
KELM_LANE_PAIR_OPERATOR(*)
KELM_LANE_PAIR_OPERATOR(/)
#undef KELM_LANE_PAIR_OPERATOR
#define KELM_LANE_PAIR_UNARY(name)                                                                                     \
    template<class V>                                                                                                  \
    LanePair<V> name(LanePair<V> a)                                                                                    \
    {                                                                                                                  \
        return {name(a.lo), name(a.hi)};                                                                               \
    }
#define KELM_LANE_PAIR_BINARY(name)                                                                                    \
    template<class V>                                                                                                  \
    LanePair<V> name(LanePair<V> a, LanePair<V> b)                                                                     \
    {                                                                                                                  \
        return {name(a.lo, b.lo), name(a.hi, b.hi)};                                                                   \
    }
KELM_LANE_PAIR_UNARY(absOf)
KELM_LANE_PAIR_UNARY(sqrtOf)
KELM_LANE_PAIR_UNARY(mantissaOf)
KELM_LANE_PAIR_UNARY(exponentOf)
KELM_LANE_PAIR_UNARY(roundOf)
KELM_LANE_PAIR_UNARY(pow2Of)
KELM_LANE_PAIR_BINARY(minOf)
KELM_LANE_PAIR_BINARY(maxOf)
KELM_LANE_PAIR_BINARY(greaterMask)
KELM_LANE_PAIR_BINARY(equalMask)
KELM_LANE_PAIR_BINARY(keepMask)
#undef KELM_LANE_PAIR_UNARY
#undef KELM_LANE_PAIR_BINARY
template<class V>
LanePair<V> select(LanePair<V> mask, LanePair<V> a, LanePair<V> b)
{
    return {select(mask.lo, a.lo, b.lo), select(mask.hi, a.hi, b.hi)};
}
template<class V>
bool allLanes(LanePair<V> mask)
{
    return allLanes(mask.lo) && allLanes(mask.hi);
}

// The per-picture numbers in lanes, folded so that the loop multiplies where the formulas divide.
template<class V>
struct ColourConstants
{
    V keyColour[3], tolerance[3], invSoftness;
    V cbWeights[3], crWeights[3], keyCb, keyCr, invChromaSoftness, chromaStart;
    V spillAmount, invLumaKeyHalf;
    V colourMatrix[9], hueMatrix[9];
    V stretch, levelOffset[3], saturation, oneMinusSaturation;
    V ccScale[3], ccOffset[3], exponent[3], ccSaturation, oneMinusCcSaturation;
    V alpha;
    bool levels = false, hue = false, ccSaturate = false;
    bool gamma[3] = {false, false, false}; // false where the exponent is 1

    explicit ColourConstants(const ProcessParams &p)
    {
        for (int i = 0; i < 3; ++i) {
            keyColour[i] = V::splat(p.keyColour[i]);
            tolerance[i] = V::splat(p.tolerance[i]);
            // (c - black) x stretch + offset as c x stretch + (offset - black x stretch).
            levelOffset[i] = V::splat(p.offset[i] - p.blackLevel * p.stretch);
            // (c + lift (1 - c)) x gain as c x (1 - lift) gain + lift x gain.
            ccScale[i] = V::splat((1.0f - p.lift[i]) * p.gain[i]);
            ccOffset[i] = V::splat(p.lift[i] * p.gain[i]);
            exponent[i] = V::splat(p.gammaExponent[i]);
            gamma[i] = p.ccEnabled && p.gammaExponent[i] != 1.0f;
        }
        for (int i = 0; i < 9; ++i) {
            colourMatrix[i] = V::splat(p.colourMatrix[i]);
            hueMatrix[i] = V::splat(p.hueMatrix[i]);
            hue = hue || p.hueMatrix[i] != (i % 4 == 0 ? 1.0f : 0.0f);
        }
        invSoftness = V::splat(p.softness > 0.0f ? 1.0f / p.softness : 0.0f);
        // Cb and Cr straight from red, green and blue: (b - y) / 1.8556 and (r - y) / 1.5748.
        const double luma[3] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            cbWeights[i] = V::splat(float(((i == 2 ? 1.0 : 0.0) - luma[i]) / 1.8556));
            crWeights[i] = V::splat(float(((i == 0 ? 1.0 : 0.0) - luma[i]) / 1.5748));
        }
        keyCb = V::splat(p.keyCb);
        keyCr = V::splat(p.keyCr);
        const float chromaSoftness = p.softness < 0.04f ? 0.04f : p.softness; // std::max(softness, 0.04)
        invChromaSoftness = V::splat(1.0f / chromaSoftness);
        chromaStart = V::splat(p.chromaDistance / chromaSoftness);
        spillAmount = V::splat(p.spillAmount);
        invLumaKeyHalf = V::splat(p.lumaKey > 0.0f ? 2.0f / p.lumaKey : 0.0f);
        stretch = V::splat(p.stretch);
        saturation = V::splat(p.saturation);
        oneMinusSaturation = V::splat(1.0f - p.saturation);
        ccSaturation = V::splat(p.ccSaturation);
        oneMinusCcSaturation = V::splat(1.0f - p.ccSaturation);
        ccSaturate = p.ccSaturation != 1.0f;
        alpha = V::splat(p.alpha);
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

// y + (c - y) x s for each channel, as c x s + y (1 - s).
template<class V>
void saturateLanes(V c[3], V s, V oneMinusS)
{
    const V ys = luma709(c) * oneMinusS;
    for (int i = 0; i < 3; ++i)
        c[i] = c[i] * s + ys;
}

// pow(v, e) for v in 0..1 and e > 0, as exp(e ln v) with the single-precision polynomials of
// the Cephes library: within about 1e-6 relative, 0 for 0 and exactly 1 for 1.
template<class V>
[[gnu::always_inline]] inline V powLanes(V v, V e)
{
    const V one = V::splat(1.0f);
    const V positive = greaterMask(v, V::splat(0.0f));
    // Below the smallest normal float the result is far under one step of 255 anyway.
    const V x0 = minOf(maxOf(v, V::splat(1.17549435e-38f)), one);
    V m = mantissaOf(x0); // x0 = m x 2^exponent, m in [0.5, 1)
    V k = exponentOf(x0);
    // m in [sqrt(1/2), sqrt(2)) keeps the polynomial's argument small.
    const V low = greaterMask(V::splat(0.707106781f), m);
    const V x = m + keepMask(low, m) - one;
    k = k - keepMask(low, one);
    const V z = x * x;
    V y = V::splat(7.0376836292e-2f);
    for (const float c : {-1.1514610310e-1f, 1.1676998740e-1f, -1.2420140846e-1f, 1.4249322787e-1f, -1.6668057665e-1f,
                          2.0000714765e-1f, -2.4999993993e-1f, 3.3333331174e-1f})
        y = y * x + V::splat(c);
    y = y * x * z + k * V::splat(-2.12194440e-4f) - V::splat(0.5f) * z;
    const V ln = x + y + k * V::splat(0.693359375f);
    // exp(t) for t in [-87, 0]: 2^n x exp(r) with r = t - n ln 2 in [-ln 2 / 2, ln 2 / 2].
    const V t = maxOf(e * ln, V::splat(-87.0f));
    const V n = roundOf(t * V::splat(1.44269504088896341f));
    const V r = t - n * V::splat(0.693359375f) + n * V::splat(2.12194440e-4f);
    V q = V::splat(1.9875691500e-4f);
    for (const float c : {1.3981999507e-3f, 8.3334519073e-3f, 4.1665795894e-2f, 1.6666665459e-1f, 5.0000001201e-1f})
        q = q * r + V::splat(c);
    const V expR = q * (r * r) + r + one;
    return keepMask(positive, expR * pow2Of(n));
}

// The chroma filter: the dominant channel's excess over the others is taken out of it, and
// that much of the key's alpha with it.
template<int dc, class V>
[[gnu::always_inline]] inline void removeSpill(const ColourConstants<V> &k, V c[3], V &ka)
{
    const V zero = V::splat(0.0f), one = V::splat(1.0f);
    const V v = c[dc];
    const V spill = maxOf(zero, v - maxOf(c[(dc + 1) % 3], c[(dc + 2) % 3]));
    c[dc] = v - spill * k.spillAmount;
    ka = ka * (one - k.spillAmount * clampOf(V::splat(4.0f) * spill, zero, one));
}

// The step for one vector of premultiplied pixels already split into channels: unpremultiplies
// (colour over alpha, at most 1; 0 where alpha is 0), applies applyToPixel's formulas and
// premultiplies again.
template<class V>
[[gnu::always_inline]] inline void colourStepLanes(const ProcessParams &p, const ColourConstants<V> &k, V c[3], V &a,
                                                   V matte)
{
    const V zero = V::splat(0.0f), one = V::splat(1.0f);
    if (allLanes(equalMask(a, one))) {
        // c / 1 is c: opaque pixels need no division.
        for (int i = 0; i < 3; ++i)
            c[i] = minOf(c[i], one);
    } else if (allLanes(equalMask(a, zero))) {
        // Nothing of a transparent pixel survives: its colour is 0 and so is ka x 0 x alpha.
        for (int i = 0; i < 3; ++i)
            c[i] = zero;
        return;
    } else {
        const V visible = greaterMask(a, zero);
        const V inverse = one / a;
        for (int i = 0; i < 3; ++i)
            c[i] = keepMask(visible, minOf(c[i] * inverse, one));
        // Colour that was premultiplied before it came in is divided once more.
        if (p.premultiplied)
            for (int i = 0; i < 3; ++i)
                c[i] = select(visible, minOf(c[i] * inverse, one), c[i]);
    }
    V ka = one;
    if (p.keyEnabled) {
        V d = V::splat(-1.0f);
        for (int i = 0; i < 3; ++i)
            d = maxOf(d, absOf(c[i] - k.keyColour[i]) - k.tolerance[i]);
        ka = p.softness > 0.0f ? clampOf(d * k.invSoftness, zero, one)
                               : keepMask(greaterMask(d, V::splat(0.0001f)), one);
        if (p.chromaDistance > 0.0f) {
            const V cb = k.cbWeights[0] * c[0] + k.cbWeights[1] * c[1] + k.cbWeights[2] * c[2] - k.keyCb;
            const V cr = k.crWeights[0] * c[0] + k.crWeights[1] * c[1] + k.crWeights[2] * c[2] - k.keyCr;
            const V dist = sqrtOf(cb * cb + cr * cr);
            ka = minOf(ka, clampOf(dist * k.invChromaSoftness - k.chromaStart, zero, one));
        }
        if (p.spillAmount > 0.0f) {
            // A fixed channel index keeps the channels in registers.
            switch (p.dominantChannel) {
            case 0: removeSpill<0>(k, c, ka); break;
            case 2: removeSpill<2>(k, c, ka); break;
            default: removeSpill<1>(k, c, ka); break;
            }
        }
    }
    if (p.lumaKey > 0.0f)
        ka = ka * clampOf(luma601(c) * k.invLumaKeyHalf - one, zero, one);
    if (p.useMatte)
        ka = ka * matte;
    if (p.rec601to709)
        multiplyLanes(k.colourMatrix, c);
    if (k.levels)
        for (int i = 0; i < 3; ++i)
            c[i] = c[i] * k.stretch + k.levelOffset[i];
    if (p.saturation != 1.0f)
        saturateLanes(c, k.saturation, k.oneMinusSaturation);
    if (p.ccEnabled) {
        for (int i = 0; i < 3; ++i) {
            const V v = maxOf(zero, c[i] * k.ccScale[i] + k.ccOffset[i]);
            // pow(v, e) above 1 is above 1 for e > 0: the clamp makes it 1 either way.
            c[i] = k.gamma[i] ? minOf(powLanes(v, k.exponent[i]), one) : minOf(v, one);
        }
        if (k.hue)
            multiplyLanes(k.hueMatrix, c);
        if (k.ccSaturate)
            saturateLanes(c, k.ccSaturation, k.oneMinusCcSaturation);
    }
    a = clampOf(ka * a * k.alpha, zero, one);
    for (int i = 0; i < 3; ++i)
        c[i] = clampOf(c[i], zero, one) * a;
}

// The AVX2 form over the first pixels of a run, in groups of eight; returns how many it did.
// Only on processors that have AVX2 and FMA (colourstep_avx2.cpp).
std::size_t colourStepAvx2(const ProcessParams &p, float *pixels, std::size_t count, const float *matteLumas);
// The same from ARGB32 premultiplied bytes to bytes, as bytesToFloatRow, the step and
// floatRowToBytes give them (within a rounding at exact halves), without the floats in between.
std::size_t colourStepBytesAvx2(const ProcessParams &p, const std::uint32_t *in, std::uint32_t *out, std::size_t count,
                                const float *matteLumas);

} // namespace kelm::video::colourdetail
