/*
 * Runs the colour step over rows of premultiplied pixels, in floats or ARGB32 bytes, with the
 * widest lanes the processor and a run-time switch allow. A float run goes to the AVX2 form first,
 * then to blocks of four lanes, then pixel by pixel, each stage starting at the index where the
 * last stopped. A byte run has its AVX2 form too, and what that leaves passes through a small
 * float buffer into the float path. The linear settings are folded beforehand into one matrix with
 * offset and one later matrix.
 */
#include "render/video/colourlanes.h"
#include "render/video/floatlanes.h"
#include "render/video/pixelrows.h"
#include "render/video/processparams.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace kelm::video {

namespace {

// The scalar step for one premultiplied pixel, as the picture loop always did it.
void colourStepOnePixel(const ProcessParams &params, float *p, float matteLuma)
{
    float a = p[3];
    float c[3];
    // Alpha 0.5 with a stored 0.25 gives colour 0.5, and a stored 0.6 gives 1.2, held to 1. Zero
    // alpha gives black instead of a division by zero.
    for (int k = 0; k < 3; ++k)
        c[k] = a > 0.0f ? std::min(p[k] / a, 1.0f) : 0.0f;
    params.applyToPixel(c, a, matteLuma);
    // Multiplies by alpha as it stands after the step, so the stored colour and alpha belong
    // together.
    for (int k = 0; k < 3; ++k)
        p[k] = c[k] * a;
    p[3] = a;
}

} // namespace

namespace colourdetail {

namespace {
// Relaxed order is enough: the flag only picks a code path and publishes no other data.
std::atomic<bool> wideLanes{true};
} // namespace

bool wideLanesAllowed()
{
    return wideLanes.load(std::memory_order_relaxed);
}

void setWideLanesAllowed(bool allowed)
{
    wideLanes.store(allowed, std::memory_order_relaxed);
}

namespace {

// m x (matrix, offset) into matrix and offset.
void applyMap(const double m[9], double matrix[9], double offset[3])
{
    // Worked out aside, because the old matrix and offset are still read for the later rows.
    double product[9], moved[3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            product[i * 3 + j] = m[i * 3] * matrix[j] + m[i * 3 + 1] * matrix[3 + j] + m[i * 3 + 2] * matrix[6 + j];
        moved[i] = m[i * 3] * offset[0] + m[i * 3 + 1] * offset[1] + m[i * 3 + 2] * offset[2];
    }
    std::copy(product, product + 9, matrix);
    std::copy(moved, moved + 3, offset);
}

// y + (c - y) x s, y the BT.709 luma: s c + (1 - s) y.
void applySaturation(float s, double matrix[9], double offset[3])
{
    const double luma[3] = {0.2126f, 0.7152f, 0.0722f};
    // Each row sums to about 1, so greys stay as they are. With s = 0.5 the first row is 0.6063,
    // 0.3576, 0.0361.
    double m[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i * 3 + j] = (1.0 - s) * luma[j] + (i == j ? s : 0.0);
    applyMap(m, matrix, offset);
}

// Compares exactly, so a map that changes values even slightly does not count as identity. Indices
// 0, 4 and 8 are the diagonal.
bool isIdentity(const double m[9])
{
    for (int i = 0; i < 9; ++i)
        if (m[i] != (i % 4 == 0 ? 1.0 : 0.0))
            return false;
    return true;
}

bool isDiagonal(const double m[9])
{
    for (int i = 0; i < 9; ++i)
        if (i % 4 != 0 && m[i] != 0.0)
            return false;
    return true;
}

} // namespace

// Each step is multiplied in from the left, so the order of the blocks here is the order in which
// the steps act on a colour; swapping two changes the result.
ColourMaps colourMaps(const ProcessParams &p)
{
    ColourMaps maps{{1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, false, false, false};
    if (p.rec601to709) {
        double m[9];
        std::copy(p.colourMatrix.begin(), p.colourMatrix.end(), m);
        applyMap(m, maps.pre, maps.preOffset);
    }
    // (c - black) x stretch + offset.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            maps.pre[i * 3 + j] *= p.stretch;
        // With stretch 2, black 0.1 and offset 0.05 a zero offset becomes -0.15, so 0.5 maps to
        // 1.0 - 0.15 = 0.85.
        maps.preOffset[i] = (maps.preOffset[i] - p.blackLevel) * p.stretch + p.offset[i];
    }
    if (p.saturation != 1.0f)
        applySaturation(p.saturation, maps.pre, maps.preOffset);
    if (p.ccEnabled) {
        // (c + lift (1 - c)) x gain.
        for (int i = 0; i < 3; ++i) {
            // Multiplied out, the step is c (1 - lift) gain + lift x gain: lift 0.1 and gain 2
            // give scale 1.8 and offset 0.2.
            const double scale = (1.0 - p.lift[i]) * p.gain[i];
            for (int j = 0; j < 3; ++j)
                maps.pre[i * 3 + j] *= scale;
            maps.preOffset[i] = maps.preOffset[i] * scale + double(p.lift[i]) * p.gain[i];
        }
        std::copy(p.hueMatrix.begin(), p.hueMatrix.end(), maps.post);
        // Hue and saturation are pure matrices, so this offset stays zero and can be dropped.
        double unused[3] = {0, 0, 0};
        if (p.ccSaturation != 1.0f)
            applySaturation(p.ccSaturation, maps.post, unused);
    }
    // A scale or offset for each channel alone sets preMap but leaves preFull false.
    maps.preFull = !isDiagonal(maps.pre);
    maps.preMap = !isIdentity(maps.pre) || maps.preOffset[0] != 0.0 || maps.preOffset[1] != 0.0
                  || maps.preOffset[2] != 0.0;
    maps.postMap = !isIdentity(maps.post);
    return maps;
}

#ifdef __SSE2__
namespace {

// Four lanes of SSE2, for colourlanes.h.
struct F4
{
    __m128 v;
    static F4 splat(float f) { return {_mm_set1_ps(f)}; }
    static F4 load(const float *p) { return {_mm_loadu_ps(p)}; }
};
F4 operator+(F4 a, F4 b)
{
    return {_mm_add_ps(a.v, b.v)};
}
F4 operator-(F4 a, F4 b)
{
    return {_mm_sub_ps(a.v, b.v)};
}
F4 operator*(F4 a, F4 b)
{
    return {_mm_mul_ps(a.v, b.v)};
}
F4 operator/(F4 a, F4 b)
{
    return {_mm_div_ps(a.v, b.v)};
}
F4 minOf(F4 a, F4 b)
{
    return {lanes::minOf(a.v, b.v)};
}
F4 maxOf(F4 a, F4 b)
{
    return {lanes::maxOf(a.v, b.v)};
}
F4 absOf(F4 a)
{
    return {lanes::absOf(a.v)};
}
F4 sqrtOf(F4 a)
{
    return {_mm_sqrt_ps(a.v)};
}
// True lanes are all one bits and the others all zero, as select and keepMask need; a NaN compares
// false.
F4 greaterMask(F4 a, F4 b)
{
    return {_mm_cmpgt_ps(a.v, b.v)};
}
F4 equalMask(F4 a, F4 b)
{
    return {_mm_cmpeq_ps(a.v, b.v)};
}
bool allLanes(F4 mask)
{
    return _mm_movemask_ps(mask.v) == 0xf;
}
F4 select(F4 mask, F4 a, F4 b)
{
    return {lanes::select(mask.v, a.v, b.v)};
}
F4 keepMask(F4 mask, F4 a)
{
    return {_mm_and_ps(mask.v, a.v)};
}
// For a positive normal v = m x 2^e with m in [0.5, 1): m, and e as a float.
F4 mantissaOf(F4 v)
{
    // Keeps the fraction bits and puts in the exponent of 0.5. For 6 this gives 0.75, and
    // exponentOf gives 129 - 126 = 3.
    return {_mm_or_ps(_mm_and_ps(v.v, _mm_castsi128_ps(_mm_set1_epi32(0x007fffff))), _mm_set1_ps(0.5f))};
}
F4 exponentOf(F4 v)
{
    return {_mm_cvtepi32_ps(_mm_sub_epi32(_mm_srli_epi32(_mm_castps_si128(v.v), 23), _mm_set1_epi32(126)))};
}
// The nearest whole number, and 2^n for a whole n in -126..127.
F4 roundOf(F4 v)
{
    return {_mm_cvtepi32_ps(_mm_cvtps_epi32(v.v))};
}
F4 pow2Of(F4 n)
{
    // Writes n + 127 into the exponent field: n = 3 gives 130, which is 8.0. Outside the range,
    // -127 would give 0 and 128 infinity.
    return {_mm_castsi128_ps(_mm_slli_epi32(_mm_add_epi32(_mm_cvtps_epi32(n.v), _mm_set1_epi32(127)), 23))};
}

F4 powOf(F4 v, F4 e)
{
    return powLanes(v, e);
}

} // namespace
#endif

} // namespace colourdetail

void ProcessParams::applyToPremultiplied(float *pixels, std::size_t count, const float *matteLumas) const
{
    std::size_t i = 0;
#ifdef __SSE2__
    using namespace colourdetail;
    const float *lumas = useMatte ? matteLumas : nullptr;
    // Returns how many pixels it did, a multiple of eight. Of 23 pixels it takes 16, the four-lane
    // loop 4 and the last loop 3.
    if (count >= 8 && lanes::haveAvx2Fma() && wideLanesAllowed())
        i = colourStepAvx2(*this, pixels, count, lumas);
    const ColourConstants<F4> k(*this);
    while (i + 4 <= count) {
        const int n = int(std::min<std::size_t>(kBlockVectors, (count - i) / 4));
        F4 c[3][kBlockVectors], a[kBlockVectors], matte[kBlockVectors];
        for (int j = 0; j < n; ++j) {
            const float *q = pixels + (i + std::size_t(j) * 4) * 4;
            __m128 c0 = _mm_loadu_ps(q), c1 = _mm_loadu_ps(q + 4), c2 = _mm_loadu_ps(q + 8), c3 = _mm_loadu_ps(q + 12);
            // Turns four RGBA pixels into one register for each channel; the same transpose turns
            // them back before storing.
            _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
            c[0][j] = {c0};
            c[1][j] = {c1};
            c[2][j] = {c2};
            a[j] = {c3};
            if (lumas)
                matte[j] = F4::load(lumas + i + std::size_t(j) * 4);
        }
        colourStepBlock(*this, k, c[0], c[1], c[2], a, lumas ? matte : nullptr, n);
        for (int j = 0; j < n; ++j) {
            float *q = pixels + (i + std::size_t(j) * 4) * 4;
            __m128 o0 = c[0][j].v, o1 = c[1][j].v, o2 = c[2][j].v, o3 = a[j].v;
            _MM_TRANSPOSE4_PS(o0, o1, o2, o3);
            _mm_storeu_ps(q, o0);
            _mm_storeu_ps(q + 4, o1);
            _mm_storeu_ps(q + 8, o2);
            _mm_storeu_ps(q + 12, o3);
        }
        i += std::size_t(n) * 4;
    }
#endif
    // Without SSE2 this loop does the whole run.
    for (; i < count; ++i)
        colourStepOnePixel(*this, pixels + i * 4, matteLumas ? matteLumas[i] : 1.0f);
}

// The two rows may be the same array, as pixels are read before their own places are written.
void ProcessParams::applyToBytes(const std::uint32_t *in, std::uint32_t *out, std::size_t count,
                                 const float *matteLumas) const
{
    std::size_t i = 0;
#ifdef __SSE2__
    if (lanes::haveAvx2Fma() && colourdetail::wideLanesAllowed())
        i = colourdetail::colourStepBytesAvx2(*this, in, out, count, useMatte ? matteLumas : nullptr);
#endif
    // The rest through floats, a short stretch at a time.
    constexpr std::size_t stretch = 64;
    float floats[stretch * 4];
    for (; i < count; i += stretch) {
        // With nothing done beforehand, 150 pixels go as 64, 64 and 22.
        const int n = int(std::min(stretch, count - i));
        bytesToFloatRow(in + i, floats, n);
        applyToPremultiplied(floats, std::size_t(n), matteLumas ? matteLumas + i : nullptr);
        floatRowToBytes(floats, out + i, n);
    }
}

} // namespace kelm::video
