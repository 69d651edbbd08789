#include "render/video/pixelrows.h"

#include "render/video/floatlanes.h"

#include <algorithm>
#include <cstddef>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace kelm::video {

namespace {

constexpr float byteScale = 1.0f / 255.0f;

// Exactly lround(clamp(v, 0, 1) x 255): v x 255 is at most 255, so its double plus one half is
// exact and truncation rounds halves away from zero. NaN gives 0, as lround's result does here.
inline int unitToByte(float v)
{
    const float t = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return int(double(t * 255.0f) + 0.5);
}

#if defined(__SSE2__) && defined(__x86_64__)
#define VASK_ROWS_AVX2 1
// The AVX2 forms: each lane gets the operations of the SSE2 forms below, so the same values.
__attribute__((target("avx2"))) int bytesToFloatRowAvx2(const QRgb *in, float *out, int count)
{
    // Blue, green, red, alpha in memory to red, green, blue, alpha.
    const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const __m256 scale = _mm256_set1_ps(byteScale);
    int x = 0;
    for (; x + 2 <= count; x += 2, out += 8) {
        const __m128i two = _mm_shuffle_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(in + x)), order);
        _mm256_storeu_ps(out, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(two)), scale));
    }
    return x;
}

__attribute__((target("avx2"))) int floatRowToBytesAvx2(const float *in, QRgb *out, int count)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f), full = _mm256_set1_ps(255.0f),
                 half = _mm256_set1_ps(0.5f);
    // packs and packus work within 128-bit lanes: pixels 0, 2, 4, 6 end in the low lane.
    const __m256i pixelOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i channelOrder = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6,
                                                  5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    int x = 0;
    for (; x + 8 <= count; x += 8, in += 32) {
        __m256i ints[4];
        for (int i = 0; i < 4; ++i) {
            // MAXPS gives its second operand for NaN: NaN becomes 0 as in unitToByte.
            const __m256 t = _mm256_min_ps(_mm256_max_ps(_mm256_loadu_ps(in + i * 8), zero), one);
            const __m256 limited = _mm256_min_ps(t, _mm256_permute_ps(t, _MM_SHUFFLE(3, 3, 3, 3)));
            const __m256 v = _mm256_mul_ps(limited, full);
            const __m256i whole = _mm256_cvttps_epi32(v);
            const __m256 fraction = _mm256_sub_ps(v, _mm256_cvtepi32_ps(whole));
            ints[i] = _mm256_sub_epi32(whole, _mm256_castps_si256(_mm256_cmp_ps(fraction, half, _CMP_GE_OQ)));
        }
        const __m256i bytes =
            _mm256_packus_epi16(_mm256_packs_epi32(ints[0], ints[1]), _mm256_packs_epi32(ints[2], ints[3]));
        const __m256i pixels = _mm256_permutevar8x32_epi32(bytes, pixelOrder);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), _mm256_shuffle_epi8(pixels, channelOrder));
    }
    return x;
}
#endif

} // namespace

void bytesToFloatRow(const QRgb *in, float *out, int count)
{
    int x = 0;
#ifdef VASK_ROWS_AVX2
    if (lanes::haveAvx2()) {
        x = bytesToFloatRowAvx2(in, out, count);
        out += std::size_t(x) * 4;
    }
#endif
#ifdef __SSE2__
    const __m128 scale = _mm_set1_ps(byteScale);
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4, out += 16) {
        // Bytes in memory are blue, green, red, alpha; the floats are red, green, blue, alpha.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x));
        const __m128i low = _mm_unpacklo_epi8(bytes, zero), high = _mm_unpackhi_epi8(bytes, zero);
        const __m128i words[4] = {_mm_unpacklo_epi16(low, zero), _mm_unpackhi_epi16(low, zero),
                                  _mm_unpacklo_epi16(high, zero), _mm_unpackhi_epi16(high, zero)};
        for (int i = 0; i < 4; ++i) {
            const __m128i rgba = _mm_shuffle_epi32(words[i], _MM_SHUFFLE(3, 0, 1, 2));
            _mm_storeu_ps(out + i * 4, _mm_mul_ps(_mm_cvtepi32_ps(rgba), scale));
        }
    }
#endif
    for (; x < count; ++x, out += 4) {
        const QRgb p = in[x];
        out[0] = float(int((p >> 16) & 0xff)) * byteScale;
        out[1] = float(int((p >> 8) & 0xff)) * byteScale;
        out[2] = float(int(p & 0xff)) * byteScale;
        out[3] = float(int(p >> 24)) * byteScale;
    }
}

void floatRowToBytes(const float *in, QRgb *out, int count)
{
    int x = 0;
#ifdef VASK_ROWS_AVX2
    if (lanes::haveAvx2()) {
        x = floatRowToBytesAvx2(in, out, count);
        in += std::size_t(x) * 4;
    }
#endif
#ifdef __SSE2__
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), full = _mm_set1_ps(255.0f),
                 half = _mm_set1_ps(0.5f);
    for (; x + 4 <= count; x += 4, in += 16) {
        __m128i ints[4];
        for (int i = 0; i < 4; ++i) {
            // MAXPS gives its second operand for NaN: NaN becomes 0 as in unitToByte.
            const __m128 t = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(in + i * 4), zero), one);
            // Bytes rise with their value, so the colour limit can be taken before rounding.
            const __m128 limited = _mm_min_ps(t, _mm_shuffle_ps(t, t, _MM_SHUFFLE(3, 3, 3, 3)));
            const __m128 v = _mm_mul_ps(_mm_shuffle_ps(limited, limited, _MM_SHUFFLE(3, 0, 1, 2)), full);
            // floor(v + 0.5) exactly: v - trunc(v) is exact below 2^24.
            const __m128i whole = _mm_cvttps_epi32(v);
            const __m128 fraction = _mm_sub_ps(v, _mm_cvtepi32_ps(whole));
            ints[i] = _mm_sub_epi32(whole, _mm_castps_si128(_mm_cmpge_ps(fraction, half)));
        }
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(ints[0], ints[1]), _mm_packs_epi32(ints[2], ints[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), packed);
    }
#endif
    for (; x < count; ++x, in += 4) {
        const int a = unitToByte(in[3]);
        const int r = std::min(unitToByte(in[0]), a);
        const int g = std::min(unitToByte(in[1]), a);
        const int b = std::min(unitToByte(in[2]), a);
        out[x] = (uint(a) << 24) | (uint(r) << 16) | (uint(g) << 8) | uint(b);
    }
}

} // namespace kelm::video
