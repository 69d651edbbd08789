// The blur's row passes for processors with AVX2, built with -mavx2: two picture rows side by
// side in each 256-bit register (pixel x of the upper row, then pixel x of the lower one), so
// every load, sum and store serves two rows. Each lane gets the float operations of the
// four-lane form in pictureblur.cpp, in the same order and without fused multiply-adds.
#include "render/video/pictureblur_avx2.h"

#ifdef __AVX2__
#include <immintrin.h>

#include <algorithm>
#include <cmath>

namespace kelm::video::blurdetail {

namespace {

constexpr int pairs = blurAvx2Rows / 2;

// Rows 2p and 2p + 1 of the group as floats of 0..255, interleaved pixel by pixel.
void bytesToPair(const uchar *upper, const uchar *lower, float *out, int width)
{
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(upper + std::size_t(x) * 4));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lower + std::size_t(x) * 4));
        const __m128i first = _mm_unpacklo_epi32(a, b), second = _mm_unpackhi_epi32(a, b);
        float *o = out + std::size_t(x) * 8;
        _mm256_storeu_ps(o, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(first)));
        _mm256_storeu_ps(o + 8, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_srli_si128(first, 8))));
        _mm256_storeu_ps(o + 16, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(second)));
        _mm256_storeu_ps(o + 24, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_srli_si128(second, 8))));
    }
    for (; x < width; ++x)
        for (int c = 0; c < 4; ++c) {
            out[std::size_t(x) * 8 + c] = float(upper[std::size_t(x) * 4 + c]);
            out[std::size_t(x) * 8 + 4 + c] = float(lower[std::size_t(x) * 4 + c]);
        }
}

// One sliding-sum box pass over the pairs: start sum, out = sum x scale, sum += (entering -
// leaving), with the edge clamps taken out of the middle stretch.
void pairPass(const float *const *in, float *const *out, int n, int radius)
{
    const float *src[pairs];
    float *dst[pairs];
    for (int p = 0; p < pairs; ++p) {
        src[p] = in[p];
        dst[p] = out[p];
    }
    const __m256 scale = _mm256_set1_ps(1.0f / float(2 * radius + 1));
    __m256 sum[pairs];
    for (int p = 0; p < pairs; ++p)
        sum[p] = _mm256_setzero_ps();
    for (int k = -radius; k <= radius; ++k)
        for (int p = 0; p < pairs; ++p)
            sum[p] = _mm256_add_ps(sum[p], _mm256_loadu_ps(src[p] + std::size_t(std::clamp(k, 0, n - 1)) * 8));
    const std::size_t last = std::size_t(n - 1) * 8;
    const auto step = [&](int x, std::size_t enter, std::size_t leave) {
        for (int p = 0; p < pairs; ++p) {
            _mm256_storeu_ps(dst[p] + std::size_t(x) * 8, _mm256_mul_ps(sum[p], scale));
            sum[p] = _mm256_add_ps(sum[p], _mm256_sub_ps(_mm256_loadu_ps(src[p] + enter), _mm256_loadu_ps(src[p] + leave)));
        }
    };
    int x = 0;
    for (; x < n && x - radius <= 0; ++x)
        step(x, x + radius + 1 < n ? std::size_t(x + radius + 1) * 8 : last, 0);
    for (; x + radius + 1 < n; ++x)
        step(x, std::size_t(x + radius + 1) * 8, std::size_t(x - radius) * 8);
    for (; x < n; ++x)
        step(x, last, std::size_t(x - radius) * 8);
}

// Deals a pair's finished rows out to the strips in 1/128 steps, two pixels (one 16-byte
// streamed store per row) at a time.
void dealPair(const float *pair, int width, const StripTarget &strips, std::int16_t *upperRow, std::int16_t *lowerRow)
{
    const __m256 steps = _mm256_set1_ps(stripSteps);
    for (int x0 = 0; x0 < width; x0 += strips.stripPixels) {
        const int count = std::min(strips.stripPixels, width - x0);
        const std::size_t at = std::size_t(x0 / strips.stripPixels) * strips.span;
        std::int16_t *upper = upperRow + at, *lower = lowerRow + at;
        const float *in = pair + std::size_t(x0) * 8;
        int i = 0;
        for (; i + 2 <= count; i += 2) {
            const __m256i a = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_loadu_ps(in + std::size_t(i) * 8), steps));
            const __m256i b = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_loadu_ps(in + std::size_t(i) * 8 + 8), steps));
            // Within each lane: pixel i, then pixel i + 1, of one row.
            const __m256i packed = _mm256_packs_epi32(a, b);
            _mm_stream_si128(reinterpret_cast<__m128i *>(upper + i * 4), _mm256_castsi256_si128(packed));
            _mm_stream_si128(reinterpret_cast<__m128i *>(lower + i * 4), _mm256_extracti128_si256(packed, 1));
        }
        for (; i < count; ++i)
            for (int c = 0; c < 4; ++c) {
                const auto value = [&](float v) {
                    return std::int16_t(std::lrint(std::clamp(v * stripSteps, -32768.0f, 32767.0f)));
                };
                upper[i * 4 + c] = value(in[std::size_t(i) * 8 + c]);
                lower[i * 4 + c] = value(in[std::size_t(i) * 8 + 4 + c]);
            }
    }
}

} // namespace

void blurRowsAvx2(const uchar *const rows[blurAvx2Rows], int width, int radius, float *scratch,
                  const StripTarget &strips, std::int16_t *const stripRows[blurAvx2Rows])
{
    const std::size_t pairFloats = std::size_t(width) * 8;
    float *a[pairs], *b[pairs];
    for (int p = 0; p < pairs; ++p) {
        a[p] = scratch + std::size_t(2 * p) * pairFloats;
        b[p] = a[p] + pairFloats;
        bytesToPair(rows[2 * p], rows[2 * p + 1], a[p], width);
    }
    pairPass(a, b, width, radius);
    pairPass(b, a, width, radius);
    pairPass(a, b, width, radius);
    for (int p = 0; p < pairs; ++p)
        dealPair(b[p], width, strips, stripRows[2 * p], stripRows[2 * p + 1]);
}

} // namespace kelm::video::blurdetail
#endif
