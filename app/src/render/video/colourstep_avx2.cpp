// The colour step eight pixels at a time, for processors with AVX2 and FMA; built with -mavx2
// -mfma (multiplies and adds fused where they meet) on its own, and called only after a
// run-time check. Nothing here may be an inline function or template of external linkage:
// the linker could keep this file's copy for processors without AVX2.
#include "render/video/colourlanes.h"

#ifdef __AVX2__
#include <immintrin.h>

namespace kelm::video::colourdetail {

namespace {

struct F8
{
    __m256 v;
    static F8 splat(float f) { return {_mm256_set1_ps(f)}; }
    static F8 load(const float *p) { return {_mm256_loadu_ps(p)}; }
};
F8 operator+(F8 a, F8 b)
{
    return {_mm256_add_ps(a.v, b.v)};
}
F8 operator-(F8 a, F8 b)
{
    return {_mm256_sub_ps(a.v, b.v)};
}
F8 operator*(F8 a, F8 b)
{
    return {_mm256_mul_ps(a.v, b.v)};
}
F8 operator/(F8 a, F8 b)
{
    return {_mm256_div_ps(a.v, b.v)};
}
// std::min(a, b) and std::max(a, b) as the SSE2 form computes them (floatlanes.h).
F8 minOf(F8 a, F8 b)
{
    return {_mm256_min_ps(b.v, a.v)};
}
F8 maxOf(F8 a, F8 b)
{
    return {_mm256_max_ps(b.v, a.v)};
}
F8 absOf(F8 a)
{
    return {_mm256_andnot_ps(_mm256_set1_ps(-0.0f), a.v)};
}
F8 sqrtOf(F8 a)
{
    return {_mm256_sqrt_ps(a.v)};
}
F8 greaterMask(F8 a, F8 b)
{
    return {_mm256_cmp_ps(a.v, b.v, _CMP_GT_OQ)};
}
F8 equalMask(F8 a, F8 b)
{
    return {_mm256_cmp_ps(a.v, b.v, _CMP_EQ_OQ)};
}
bool allLanes(F8 mask)
{
    return _mm256_movemask_ps(mask.v) == 0xff;
}
F8 select(F8 mask, F8 a, F8 b)
{
    return {_mm256_or_ps(_mm256_and_ps(mask.v, a.v), _mm256_andnot_ps(mask.v, b.v))};
}
F8 keepMask(F8 mask, F8 a)
{
    return {_mm256_and_ps(mask.v, a.v)};
}
// pow(v, e) for v in 0..1 and e > 0 with two eight-entry tables held in registers, which
// shortens the polynomials of powLanes: ln v = k ln 2 + ln c + ln(v' / c) for v = v' 2^k,
// v' in [0.625, 1.25) and c the nearest of eight centres 1/12 apart (1 among them, so that
// values near 1 lose nothing); exp t = 2^(n / 8) x 2^(r / 8) with t x 8 / ln 2 = n + r.
// Within about 2e-7 relative, 0 for 0 and exactly 1 for 1.
F8 powOf(F8 v, F8 e)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 positive = _mm256_cmp_ps(v.v, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256 x = _mm256_min_ps(_mm256_max_ps(v.v, _mm256_set1_ps(1.17549435e-38f)), one);
    const __m256i bits = _mm256_castps_si256(x);
    // m in [1, 2), halved from 1.25 on.
    __m256 m = _mm256_or_ps(_mm256_and_ps(x, _mm256_castsi256_ps(_mm256_set1_epi32(0x007fffff))), one);
    __m256 k = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_srli_epi32(bits, 23), _mm256_set1_epi32(127)));
    const __m256 high = _mm256_cmp_ps(m, _mm256_set1_ps(1.25f), _CMP_GE_OQ);
    m = _mm256_mul_ps(m, _mm256_blendv_ps(one, _mm256_set1_ps(0.5f), high));
    k = _mm256_add_ps(k, _mm256_and_ps(high, one));
    // The centre c_i = 1 + (i - 4) / 12 nearest to m, its reciprocal and ln c_i.
    const __m256i index = _mm256_cvtps_epi32(_mm256_fmadd_ps(m, _mm256_set1_ps(12.0f), _mm256_set1_ps(-8.0f)));
    const __m256 inverses = _mm256_setr_ps(1.5f, 1.33333337f, 1.20000005f, 1.09090912f, 1.0f, 0.923076928f,
                                           0.857142866f, 0.800000012f);
    const __m256 logs = _mm256_setr_ps(-0.405465108f, -0.287682102f, -0.182321597f, -0.0870114068f, 0.0f,
                                       0.0800427027f, 0.15415067f, 0.223143536f);
    const __m256 u = _mm256_fmsub_ps(m, _mm256_permutevar8x32_ps(inverses, index), one); // |u| <= 1/16
    // ln(1 + u) = u - u^2/2 + u^3/3 - u^4/4 + u^5/5, the rest below 1e-8.
    const __m256 u2 = _mm256_mul_ps(u, u);
    const __m256 tail = _mm256_fmadd_ps(_mm256_fmadd_ps(_mm256_set1_ps(0.2f), u, _mm256_set1_ps(-0.25f)), u2,
                                        _mm256_fmadd_ps(_mm256_set1_ps(1.0f / 3.0f), u, _mm256_set1_ps(-0.5f)));
    const __m256 ln = _mm256_add_ps(_mm256_fmadd_ps(k, _mm256_set1_ps(0.693147182f), _mm256_permutevar8x32_ps(logs, index)),
                                    _mm256_fmadd_ps(tail, u2, u));
    // t x 8 / ln 2, at least -1000 so that 2^(n / 8) stays a normal float.
    const __m256 t8 = _mm256_max_ps(_mm256_mul_ps(ln, _mm256_mul_ps(e.v, _mm256_set1_ps(11.5415602f))),
                                    _mm256_set1_ps(-1000.0f));
    const __m256i n = _mm256_cvtps_epi32(t8);
    const __m256 r = _mm256_sub_ps(t8, _mm256_cvtepi32_ps(n)); // in [-0.5, 0.5]
    // 2^(r / 8) = exp(r ln 2 / 8) to the fourth power of r.
    const __m256 r2 = _mm256_mul_ps(r, r);
    const __m256 high2 = _mm256_fmadd_ps(_mm256_fmadd_ps(_mm256_set1_ps(2.34817605e-06f), r, _mm256_set1_ps(0.000108406462f)),
                                         r, _mm256_set1_ps(0.00375353917f));
    const __m256 fraction = _mm256_fmadd_ps(high2, r2, _mm256_fmadd_ps(_mm256_set1_ps(0.0866433976f), r, one));
    const __m256 eighths = _mm256_setr_ps(1.0f, 1.09050773f, 1.18920712f, 1.29683955f, 1.41421356f, 1.54221083f,
                                          1.68179283f, 1.83400809f);
    const __m256 whole = _mm256_castsi256_ps(
        _mm256_slli_epi32(_mm256_add_epi32(_mm256_srai_epi32(n, 3), _mm256_set1_epi32(127)), 23));
    const __m256 result = _mm256_mul_ps(_mm256_mul_ps(fraction, _mm256_permutevar8x32_ps(eighths, n)), whole);
    return {_mm256_and_ps(positive, result)};
}

// Four registers of two RGBA pixels each become four channels, and back. Within each 128-bit
// half this is the 4 x 4 transpose, so the lanes hold pixels 0 2 4 6 1 3 5 7.
void transposeHalves(__m256 &m0, __m256 &m1, __m256 &m2, __m256 &m3)
{
    const __m256 t0 = _mm256_unpacklo_ps(m0, m1), t1 = _mm256_unpackhi_ps(m0, m1);
    const __m256 t2 = _mm256_unpacklo_ps(m2, m3), t3 = _mm256_unpackhi_ps(m2, m3);
    m0 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0));
    m1 = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
    m2 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0));
    m3 = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
}

// One channel of eight ARGB32 pixels (shift 16 red, 8 green, 0 blue, 24 alpha) as byte / 255.
F8 channelOf(__m256i pixels, int shift)
{
    const __m256i bytes = _mm256_and_si256(_mm256_srli_epi32(pixels, shift), _mm256_set1_epi32(0xff));
    return {_mm256_mul_ps(_mm256_cvtepi32_ps(bytes), _mm256_set1_ps(1.0f / 255.0f))};
}

// lround(v x 255) of a value already in 0..1 as floatRowToBytes rounds it, but for values
// within a rounding of a half, which the one rounding of the fused v x 255 + 0.5 may carry up.
__m256i byteOf(__m256 v)
{
    return _mm256_cvttps_epi32(_mm256_fmadd_ps(v, _mm256_set1_ps(255.0f), _mm256_set1_ps(0.5f)));
}

// Eight ARGB32 premultiplied pixels as channels of byte / 255, and back, rounded. The step
// leaves alpha in 0..1 and colour in 0..alpha (finite bytes in give no NaN), so no clamps here.
void loadBytes(const std::uint32_t *in, F8 c[3], F8 &a)
{
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in));
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = channelOf(pixels, 16 - 8 * ch);
    a = channelOf(pixels, 24);
}
void storeBytes(std::uint32_t *out, const F8 c[3], F8 a)
{
    __m256i packed = _mm256_slli_epi32(byteOf(a.v), 24);
    for (int ch = 0; ch < 3; ++ch)
        packed = _mm256_or_si256(packed, _mm256_slli_epi32(byteOf(c[ch].v), 16 - 8 * ch));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), packed);
}

// Eight RGBA float pixels in channels, lanes in the order transposeHalves leaves them, and back.
void loadFloats(float *q, F8 c[3], F8 &a)
{
    __m256 m0 = _mm256_loadu_ps(q), m1 = _mm256_loadu_ps(q + 8), m2 = _mm256_loadu_ps(q + 16),
           m3 = _mm256_loadu_ps(q + 24);
    transposeHalves(m0, m1, m2, m3);
    c[0] = {m0};
    c[1] = {m1};
    c[2] = {m2};
    a = {m3};
}
void storeFloats(float *q, const F8 c[3], F8 a)
{
    const __m256 u0 = _mm256_unpacklo_ps(c[0].v, c[1].v), u1 = _mm256_unpackhi_ps(c[0].v, c[1].v);
    const __m256 u2 = _mm256_unpacklo_ps(c[2].v, a.v), u3 = _mm256_unpackhi_ps(c[2].v, a.v);
    _mm256_storeu_ps(q, _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(1, 0, 1, 0)));
    _mm256_storeu_ps(q + 8, _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(3, 2, 3, 2)));
    _mm256_storeu_ps(q + 16, _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(1, 0, 1, 0)));
    _mm256_storeu_ps(q + 24, _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(3, 2, 3, 2)));
}
// The matte values of eight pixels, bytes in pixel order and floats in transposeHalves' order.
F8 matteOfBytes(const float *lumas)
{
    return F8::load(lumas);
}
F8 matteOfFloats(const float *lumas)
{
    return {_mm256_permutevar8x32_ps(_mm256_loadu_ps(lumas), _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7))};
}

// The step over the whole groups of eight pixels at the start of a run, in blocks; load, store
// (pixel index, channels, alpha) and matteOf (matte values from their first) move the pixels.
template<class Load, class Store>
std::size_t stepInBlocks(const ProcessParams &p, std::size_t count, const float *matteLumas, Load load,
                         F8 (*matteOf)(const float *), Store store)
{
    const ColourConstants<F8> k(p);
    std::size_t i = 0;
    while (i + 8 <= count) {
        const std::size_t groups = (count - i) / 8;
        const int n = groups < std::size_t(kBlockVectors) ? int(groups) : kBlockVectors;
        F8 c[3][kBlockVectors], a[kBlockVectors], matte[kBlockVectors];
        for (int j = 0; j < n; ++j) {
            const std::size_t at = i + std::size_t(j) * 8;
            F8 rgb[3];
            load(at, rgb, a[j]);
            for (int ch = 0; ch < 3; ++ch)
                c[ch][j] = rgb[ch];
            if (matteLumas)
                matte[j] = matteOf(matteLumas + at);
        }
        colourStepBlock(p, k, c[0], c[1], c[2], a, matteLumas ? matte : nullptr, n);
        for (int j = 0; j < n; ++j) {
            const F8 rgb[3] = {c[0][j], c[1][j], c[2][j]};
            store(i + std::size_t(j) * 8, rgb, a[j]);
        }
        i += std::size_t(n) * 8;
    }
    return i;
}

} // namespace

std::size_t colourStepBytesAvx2(const ProcessParams &p, const std::uint32_t *in, std::uint32_t *out, std::size_t count,
                                const float *matteLumas)
{
    return stepInBlocks(
        p, count, matteLumas, [in](std::size_t at, F8 rgb[3], F8 &a) { loadBytes(in + at, rgb, a); }, matteOfBytes,
        [out](std::size_t at, const F8 rgb[3], F8 a) { storeBytes(out + at, rgb, a); });
}

std::size_t colourStepAvx2(const ProcessParams &p, float *pixels, std::size_t count, const float *matteLumas)
{
    return stepInBlocks(
        p, count, matteLumas, [pixels](std::size_t at, F8 rgb[3], F8 &a) { loadFloats(pixels + at * 4, rgb, a); },
        matteOfFloats, [pixels](std::size_t at, const F8 rgb[3], F8 a) { storeFloats(pixels + at * 4, rgb, a); });
}

} // namespace kelm::video::colourdetail
#endif
