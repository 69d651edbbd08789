// The colour step eight pixels at a time, for processors with AVX2; built with -mavx2 (and no
// fused multiply-adds) on its own, and called only after a run-time check.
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
// The eight places are gathered at once; only arguments not found go through the library.
F8 powLanes(PowMemo &memo, F8 v)
{
    const __m256i bits = _mm256_castps_si256(v.v);
    const __m256i places = _mm256_srli_epi32(
        _mm256_mullo_epi32(_mm256_xor_si256(bits, _mm256_srli_epi32(bits, 13)), _mm256_set1_epi32(int(0x9E3779B1u))),
        32 - PowMemo::kBits);
    const int *table = reinterpret_cast<const int *>(memo.table);
    const __m256i inputs = _mm256_i32gather_epi32(table, places, 8);
    const __m256 outputs = _mm256_i32gather_ps(reinterpret_cast<const float *>(table + 1), places, 8);
    const int missed = ~_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(inputs, bits))) & 0xff;
    if (missed == 0)
        return {outputs};
    alignas(32) float x[8], y[8];
    _mm256_store_ps(x, v.v);
    _mm256_store_ps(y, outputs);
    for (int lane = 0; lane < 8; ++lane)
        if (missed & (1 << lane))
            y[lane] = powMiss(memo, x[lane]);
    return {_mm256_load_ps(y)};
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

// lround(v x 255) of a value already in 0..1, as floatRowToBytes rounds it.
__m256i byteOf(__m256 v)
{
    const __m256 scaled = _mm256_mul_ps(v, _mm256_set1_ps(255.0f));
    const __m256i whole = _mm256_cvttps_epi32(scaled);
    const __m256 fraction = _mm256_sub_ps(scaled, _mm256_cvtepi32_ps(whole));
    return _mm256_sub_epi32(whole, _mm256_castps_si256(_mm256_cmp_ps(fraction, _mm256_set1_ps(0.5f), _CMP_GE_OQ)));
}

} // namespace

std::size_t colourStepBytesAvx2(const ProcessParams &p, const std::uint32_t *in, std::uint32_t *out, std::size_t count,
                                const float *matteLumas)
{
    const ColourConstants<F8> k(p);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i));
        F8 c[3] = {channelOf(pixels, 16), channelOf(pixels, 8), channelOf(pixels, 0)};
        F8 a = channelOf(pixels, 24);
        colourStepPremultipliedLanes(p, k, c, a, matteLumas ? F8::load(matteLumas + i) : F8::splat(1.0f));
        // MAXPS gives its second operand for NaN: NaN becomes 0, and colour never exceeds alpha.
        const __m256 alpha = _mm256_min_ps(_mm256_max_ps(a.v, zero), one);
        __m256i packed = _mm256_slli_epi32(byteOf(alpha), 24);
        for (int ch = 0; ch < 3; ++ch) {
            const __m256 t = _mm256_min_ps(_mm256_max_ps(c[ch].v, zero), one);
            packed = _mm256_or_si256(packed, _mm256_slli_epi32(byteOf(_mm256_min_ps(t, alpha)), 16 - 8 * ch));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), packed);
    }
    return i;
}

std::size_t colourStepAvx2(const ProcessParams &p, float *pixels, std::size_t count, const float *matteLumas)
{
    const ColourConstants<F8> k(p);
    const __m256i lumaOrder = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        float *q = pixels + i * 4;
        __m256 m0 = _mm256_loadu_ps(q), m1 = _mm256_loadu_ps(q + 8), m2 = _mm256_loadu_ps(q + 16),
               m3 = _mm256_loadu_ps(q + 24);
        transposeHalves(m0, m1, m2, m3);
        F8 c[3] = {{m0}, {m1}, {m2}};
        F8 a{m3};
        const F8 matte = matteLumas ? F8{_mm256_permutevar8x32_ps(_mm256_loadu_ps(matteLumas + i), lumaOrder)}
                                    : F8::splat(1.0f);
        colourStepPremultipliedLanes(p, k, c, a, matte);
        __m256 o0 = c[0].v, o1 = c[1].v, o2 = c[2].v, o3 = a.v;
        const __m256 u0 = _mm256_unpacklo_ps(o0, o1), u1 = _mm256_unpackhi_ps(o0, o1);
        const __m256 u2 = _mm256_unpacklo_ps(o2, o3), u3 = _mm256_unpackhi_ps(o2, o3);
        _mm256_storeu_ps(q, _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(1, 0, 1, 0)));
        _mm256_storeu_ps(q + 8, _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(3, 2, 3, 2)));
        _mm256_storeu_ps(q + 16, _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(1, 0, 1, 0)));
        _mm256_storeu_ps(q + 24, _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(3, 2, 3, 2)));
    }
    return i;
}

} // namespace kelm::video::colourdetail
#endif
