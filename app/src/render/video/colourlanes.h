// The per-pixel colour step written once for any width of float vectors: the SSE2 form in
// colourstep.cpp and the AVX2 form in colourstep_avx2.cpp instantiate it with their own lane
// type. A lane type V has V::splat, V::load, + - * / and, found beside it, minOf, maxOf,
// absOf, sqrtOf, greaterMask, equalMask, allLanes, select, keepMask and powOf (the gamma curve:
// powLanes below, from mantissaOf, exponentOf, roundOf and pow2Of, or a form of its own). The
// arithmetic is rearranged for speed (reciprocals of the per-picture numbers, a polynomial
// pow), so lanes agree with the scalar step to a few units in the last place, far within one
// step of 255.
#pragma once

#include "render/video/processparams.h"

#include <cstddef>
#include <cstdint>

namespace kelm::video::colourdetail {

// Whether the AVX2 form may run where the processor has AVX2 and FMA; a test turns it off to
// hold the SSE2 form to the same results (colourstep.cpp). Any thread may call these.
bool wideLanesAllowed();
void setWideLanesAllowed(bool allowed);

// The colour formulas from the 601-to-709 matrix to the correction's lift and gain are affine
// in the colour, and so are the hue rotation and the correction's saturation after the gamma
// curve: each chain is one matrix (and offset), composed in double once per picture.
struct ColourMaps
{
    double pre[9], preOffset[3], post[9];
    bool preMap, preFull, postMap; // not the identity; not diagonal; not the identity
};
// In colourstep.cpp, built for every processor: an inline function here would be compiled into
// the AVX2 file too, and the linker could keep that copy for processors without AVX2.
ColourMaps colourMaps(const ProcessParams &p);

// The per-picture numbers in lanes, folded so that the loop multiplies where the formulas divide.
template<class V>
struct ColourConstants
{
    V keyColour[3], tolerance[3], invSoftness;
    V cbWeights[3], crWeights[3], keyCb, keyCr, invChromaSoftness, chromaStart;
    V spillAmount, invLumaKeyHalf;
    V pre[9], preOffset[3], post[9], exponent[3];
    V alpha;
    bool preMap = false, preFull = false, postMap = false;
    bool gamma[3] = {false, false, false}; // false where the exponent is 1

    explicit ColourConstants(const ProcessParams &p)
    {
        const ColourMaps maps = colourMaps(p);
        preMap = maps.preMap;
        preFull = maps.preFull;
        postMap = maps.postMap;
        for (int i = 0; i < 9; ++i) {
            pre[i] = V::splat(float(maps.pre[i]));
            post[i] = V::splat(float(maps.post[i]));
        }
        for (int i = 0; i < 3; ++i) {
            keyColour[i] = V::splat(p.keyColour[i]);
            tolerance[i] = V::splat(p.tolerance[i]);
            preOffset[i] = V::splat(float(maps.preOffset[i]));
            exponent[i] = V::splat(p.gammaExponent[i]);
            gamma[i] = p.ccEnabled && p.gammaExponent[i] != 1.0f;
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
        alpha = V::splat(p.alpha);
    }
};

template<class V>
V clampOf(V v, V lo, V hi)
{
    return minOf(maxOf(v, lo), hi);
}

template<class V>
V luma601(const V c[3])
{
    return V::splat(0.299f) * c[0] + V::splat(0.587f) * c[1] + V::splat(0.114f) * c[2];
}

// pow(v, e) for v in 0..1 and e > 0, as exp(e ln v) with the single-precision polynomials of
// the Cephes library: within about 1e-6 relative, 0 for 0 and exactly 1 for 1. The polynomials
// are evaluated in Estrin's order, which halves the chain of dependent operations.
template<class V>
[[gnu::always_inline]] inline V powLanes(V v, V e)
{
    const V one = V::splat(1.0f);
    const V positive = greaterMask(v, V::splat(0.0f));
    // Below the smallest normal float the result is far under one step of 255 anyway.
    const V x0 = minOf(maxOf(v, V::splat(1.17549435e-38f)), one);
    const V m = mantissaOf(x0); // x0 = m x 2^exponent, m in [0.5, 1)
    // m in [sqrt(1/2), sqrt(2)) keeps the polynomial's argument small.
    const V low = greaterMask(V::splat(0.707106781f), m);
    const V x = m + keepMask(low, m) - one;
    const V k = exponentOf(x0) - keepMask(low, one);
    const V x2 = x * x, x3 = x * x2, x4 = x2 * x2, x8 = x4 * x4;
    const auto c = [](float f) { return V::splat(f); };
    const V p01 = c(3.3333331174e-1f) + c(-2.4999993993e-1f) * x, p23 = c(2.0000714765e-1f) + c(-1.6668057665e-1f) * x;
    const V p45 = c(1.4249322787e-1f) + c(-1.2420140846e-1f) * x, p67 = c(1.1676998740e-1f) + c(-1.1514610310e-1f) * x;
    const V poly = (p01 + p23 * x2) + (p45 + p67 * x2) * x4 + c(7.0376836292e-2f) * x8;
    const V ln = (x + k * c(0.693359375f)) + (poly * x3 + (k * c(-2.12194440e-4f) - c(0.5f) * x2));
    // exp(t) for t in [-87, 0]: 2^n x exp(r) with r = t - n ln 2 in [-ln 2 / 2, ln 2 / 2].
    const V t = maxOf(e * ln, c(-87.0f));
    const V n = roundOf(t * c(1.44269504088896341f));
    const V r = t - n * c(0.693359375f) + n * c(2.12194440e-4f);
    const V r2 = r * r;
    const V q = (c(5.0000001201e-1f) + c(1.6666665459e-1f) * r) + (c(4.1665795894e-2f) + c(8.3334519073e-3f) * r) * r2
                + (c(1.3981999507e-3f) + c(1.9875691500e-4f) * r) * (r2 * r2);
    return keepMask(positive, (q * r2 + (r + one)) * pow2Of(n));
}

// The chroma filter: the dominant channel's excess over the others is taken out of it, and
// that much of the key's alpha with it.
template<int dc, class V>
void removeSpill(const ColourConstants<V> &k, V *const c[3], V *ka, int n)
{
    const V zero = V::splat(0.0f), one = V::splat(1.0f);
    for (int j = 0; j < n; ++j) {
        const V v = c[dc][j];
        const V spill = maxOf(zero, v - maxOf(c[(dc + 1) % 3][j], c[(dc + 2) % 3][j]));
        c[dc][j] = v - spill * k.spillAmount;
        ka[j] = ka[j] * (one - k.spillAmount * clampOf(V::splat(4.0f) * spill, zero, one));
    }
}

// The most vectors of pixels one block holds.
constexpr int kBlockVectors = 8;

// The step for n (at most kBlockVectors) vectors of premultiplied pixels already split into
// channels: unpremultiplies (colour over alpha, at most 1; 0 where alpha is 0), applies
// applyToPixel's formulas and premultiplies again. Each formula runs over the whole block
// before the next: short loops whose vectors are independent keep the processor's pipelines
// full, where one long chain of dependent operations per vector would leave them waiting.
// matte is null without a matte.
template<class V>
void colourStepBlock(const ProcessParams &p, const ColourConstants<V> &k, V c0[], V c1[], V c2[], V a[], const V *matte,
                     int n)
{
    const V zero = V::splat(0.0f), one = V::splat(1.0f);
    V *const c[3] = {c0, c1, c2};
    bool anyVisible = false;
    for (int j = 0; j < n; ++j) {
        if (allLanes(equalMask(a[j], one))) {
            // c / 1 is c: opaque pixels need no division.
            for (int i = 0; i < 3; ++i)
                c[i][j] = minOf(c[i][j], one);
            anyVisible = true;
        } else if (!allLanes(equalMask(a[j], zero))) {
            const V visible = greaterMask(a[j], zero);
            const V inverse = one / a[j];
            for (int i = 0; i < 3; ++i)
                c[i][j] = keepMask(visible, minOf(c[i][j] * inverse, one));
            // Colour that was premultiplied before it came in is divided once more.
            if (p.premultiplied)
                for (int i = 0; i < 3; ++i)
                    c[i][j] = select(visible, minOf(c[i][j] * inverse, one), c[i][j]);
            anyVisible = true;
        } else {
            for (int i = 0; i < 3; ++i)
                c[i][j] = zero;
        }
    }
    // Nothing of a transparent pixel survives: its colour is 0 and so is ka x 0 x alpha.
    if (!anyVisible)
        return;
    V ka[kBlockVectors];
    if (p.keyEnabled) {
        for (int j = 0; j < n; ++j) {
            V d = V::splat(-1.0f);
            for (int i = 0; i < 3; ++i)
                d = maxOf(d, absOf(c[i][j] - k.keyColour[i]) - k.tolerance[i]);
            ka[j] = p.softness > 0.0f ? clampOf(d * k.invSoftness, zero, one)
                                      : keepMask(greaterMask(d, V::splat(0.0001f)), one);
        }
        if (p.chromaDistance > 0.0f)
            for (int j = 0; j < n; ++j) {
                const V cb = k.cbWeights[0] * c0[j] + k.cbWeights[1] * c1[j] + k.cbWeights[2] * c2[j] - k.keyCb;
                const V cr = k.crWeights[0] * c0[j] + k.crWeights[1] * c1[j] + k.crWeights[2] * c2[j] - k.keyCr;
                const V dist = sqrtOf(cb * cb + cr * cr);
                ka[j] = minOf(ka[j], clampOf(dist * k.invChromaSoftness - k.chromaStart, zero, one));
            }
        if (p.spillAmount > 0.0f) {
            switch (p.dominantChannel) {
            case 0: removeSpill<0>(k, c, ka, n); break;
            case 2: removeSpill<2>(k, c, ka, n); break;
            default: removeSpill<1>(k, c, ka, n); break;
            }
        }
    } else {
        for (int j = 0; j < n; ++j)
            ka[j] = one;
    }
    if (p.lumaKey > 0.0f)
        for (int j = 0; j < n; ++j) {
            const V rgb[3] = {c0[j], c1[j], c2[j]};
            ka[j] = ka[j] * clampOf(luma601(rgb) * k.invLumaKeyHalf - one, zero, one);
        }
    if (matte)
        for (int j = 0; j < n; ++j)
            ka[j] = ka[j] * matte[j];
    // The affine formulas before the gamma curve in one pass, the curve itself on its own (the
    // longest chain), then the matrix after it with the premultiplication in one more.
    if (k.preMap || p.ccEnabled)
        for (int j = 0; j < n; ++j) {
            V rgb[3] = {c0[j], c1[j], c2[j]};
            if (k.preFull) {
                for (int i = 0; i < 3; ++i)
                    rgb[i] = k.pre[i * 3] * c0[j] + k.pre[i * 3 + 1] * c1[j] + k.pre[i * 3 + 2] * c2[j] + k.preOffset[i];
            } else if (k.preMap) {
                for (int i = 0; i < 3; ++i)
                    rgb[i] = k.pre[i * 4] * rgb[i] + k.preOffset[i];
            }
            // The curve's own pass clamps its channels: pow(v, e) above 1 is above 1 for e > 0.
            if (p.ccEnabled)
                for (int i = 0; i < 3; ++i)
                    if (!k.gamma[i])
                        rgb[i] = clampOf(rgb[i], zero, one);
            c0[j] = rgb[0];
            c1[j] = rgb[1];
            c2[j] = rgb[2];
        }
    for (int i = 0; i < 3; ++i) {
        if (!k.gamma[i])
            continue;
        V *channel = c[i];
        const V exponent = k.exponent[i];
        for (int j = 0; j < n; ++j)
            channel[j] = minOf(powOf(channel[j], exponent), one);
    }
    for (int j = 0; j < n; ++j) {
        V rgb[3] = {c0[j], c1[j], c2[j]};
        if (k.postMap)
            for (int i = 0; i < 3; ++i)
                rgb[i] = k.post[i * 3] * c0[j] + k.post[i * 3 + 1] * c1[j] + k.post[i * 3 + 2] * c2[j];
        a[j] = clampOf(ka[j] * a[j] * k.alpha, zero, one);
        c0[j] = clampOf(rgb[0], zero, one) * a[j];
        c1[j] = clampOf(rgb[1], zero, one) * a[j];
        c2[j] = clampOf(rgb[2], zero, one) * a[j];
    }
}

// The AVX2 form over the first pixels of a run, in groups of eight; returns how many it did.
// Only on processors that have AVX2 and FMA (colourstep_avx2.cpp).
std::size_t colourStepAvx2(const ProcessParams &p, float *pixels, std::size_t count, const float *matteLumas);
// The same from ARGB32 premultiplied bytes to bytes, as bytesToFloatRow, the step and
// floatRowToBytes give them (within a rounding at exact halves), without the floats in between.
std::size_t colourStepBytesAvx2(const ProcessParams &p, const std::uint32_t *in, std::uint32_t *out, std::size_t count,
                                const float *matteLumas);

} // namespace kelm::video::colourdetail
