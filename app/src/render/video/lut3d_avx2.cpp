// The LUT effect with AVX2: the table positions of a few groups of eight pixels are found
// first, eight at a time; then each pixel's four entry pairs along red are interpolated along
// green, then blue, and two pixels' results along red together, in one register.
#include "render/video/lut3dlanes.h"

#ifdef __AVX2__
#include <immintrin.h>

namespace kelm::video::lutdetail {

namespace {

constexpr int kGroups = 4; // groups of eight pixels whose positions are found before any entry is read

struct Table
{
    const char *entries;
    int n;
    std::ptrdiff_t greenStep, blueStep; // bytes
};

// Where eight pixels sample the table; the lanes hold the pixels in the order 0 2 4 6 1 3 5 7.
struct Positions
{
    alignas(32) int offset[8]; // bytes from the table's start to the lower corner
    alignas(32) float red[8];  // fractions towards the upper corner
    alignas(32) float green[8];
    alignas(32) float blue[8];
    bool opaque = false; // every alpha is 1
};

void findPositions(const Table &table, const float *p, Positions &out)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 p01 = _mm256_loadu_ps(p), p23 = _mm256_loadu_ps(p + 8), p45 = _mm256_loadu_ps(p + 16),
                 p67 = _mm256_loadu_ps(p + 24);
    const __m256 rg0 = _mm256_unpacklo_ps(p01, p23), ba0 = _mm256_unpackhi_ps(p01, p23);
    const __m256 rg1 = _mm256_unpacklo_ps(p45, p67), ba1 = _mm256_unpackhi_ps(p45, p67);
    __m256 c[3] = {_mm256_shuffle_ps(rg0, rg1, 0x44), _mm256_shuffle_ps(rg0, rg1, 0xee),
                   _mm256_shuffle_ps(ba0, ba1, 0x44)};
    const __m256 alpha = _mm256_shuffle_ps(ba0, ba1, 0xee);
    out.opaque = _mm256_movemask_ps(_mm256_cmp_ps(alpha, one, _CMP_EQ_OQ)) == 0xff;
    if (!out.opaque)
        for (__m256 &v : c)
            v = _mm256_div_ps(v, alpha);
    const __m256 scale = _mm256_set1_ps(float(table.n - 1));
    // The lower corner stops at n - 2 (the fraction is then 1 at the top), so its neighbours
    // along each axis are always inside the table.
    const __m256i highest = _mm256_set1_epi32(table.n - 2);
    __m256i lower[3];
    float *fractions[3] = {out.red, out.green, out.blue};
    for (int k = 0; k < 3; ++k) {
        // MAXPS gives its second operand for NaN (0 / 0 where alpha is 0): such lanes sample at 0.
        const __m256 x = _mm256_mul_ps(scale, _mm256_min_ps(_mm256_max_ps(c[k], zero), one));
        lower[k] = _mm256_min_epi32(_mm256_cvttps_epi32(x), highest);
        _mm256_store_ps(fractions[k], _mm256_sub_ps(x, _mm256_cvtepi32_ps(lower[k])));
    }
    const __m256i n = _mm256_set1_epi32(table.n);
    const __m256i index =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(lower[2], n), lower[1]), n), lower[0]);
    _mm256_store_si256(reinterpret_cast<__m256i *>(out.offset), _mm256_slli_epi32(index, 4));
}

// The colour along green and blue at one pixel, as [lower red | upper red]; entry points at
// the lower corner, whose red neighbour follows it.
inline __m256 alongGreenAndBlue(const char *entry, std::ptrdiff_t greenStep, std::ptrdiff_t blueStep, float fg,
                                float fb)
{
    const __m256 e00 = _mm256_loadu_ps(reinterpret_cast<const float *>(entry));
    const __m256 e10 = _mm256_loadu_ps(reinterpret_cast<const float *>(entry + greenStep));
    const __m256 e01 = _mm256_loadu_ps(reinterpret_cast<const float *>(entry + blueStep));
    const __m256 e11 = _mm256_loadu_ps(reinterpret_cast<const float *>(entry + greenStep + blueStep));
    const __m256 g = _mm256_set1_ps(fg);
    const __m256 nearBlue = _mm256_fmadd_ps(g, _mm256_sub_ps(e10, e00), e00);
    const __m256 farBlue = _mm256_fmadd_ps(g, _mm256_sub_ps(e11, e01), e01);
    return _mm256_fmadd_ps(_mm256_set1_ps(fb), _mm256_sub_ps(farBlue, nearBlue), nearBlue);
}

// Pixels 2m and 2m + 1 of a group whose positions are found. Opaque: every alpha is 1;
// full: the amount is 1.
template<bool Opaque, bool Full>
inline void blendPair(const Table &table, const Positions &at, int m, float *p, __m256 amount)
{
    const __m256 pixel = _mm256_loadu_ps(p);
    const __m256 alpha = _mm256_permute_ps(pixel, 0xff);
    __m256 visible = _mm256_setzero_ps();
    if (!Opaque) {
        visible = _mm256_cmp_ps(alpha, _mm256_setzero_ps(), _CMP_GT_OQ);
        if (_mm256_movemask_ps(visible) == 0)
            return;
    }
    // c / 1 is c, so opaque pixels need no division.
    const __m256 c = Opaque ? pixel : _mm256_div_ps(pixel, alpha);
    const __m256 first = alongGreenAndBlue(table.entries + at.offset[m], table.greenStep, table.blueStep,
                                           at.green[m], at.blue[m]);
    const __m256 second = alongGreenAndBlue(table.entries + at.offset[m + 4], table.greenStep, table.blueStep,
                                            at.green[m + 4], at.blue[m + 4]);
    const __m256 lowerRed = _mm256_permute2f128_ps(first, second, 0x20);
    const __m256 upperRed = _mm256_permute2f128_ps(first, second, 0x31);
    const __m256 red = _mm256_blend_ps(_mm256_set1_ps(at.red[m]), _mm256_set1_ps(at.red[m + 4]), 0xf0);
    const __m256 sampled = _mm256_fmadd_ps(red, _mm256_sub_ps(upperRed, lowerRed), lowerRed);
    __m256 out = Full ? sampled : _mm256_fmadd_ps(_mm256_sub_ps(sampled, c), amount, c);
    if (!Opaque)
        out = _mm256_mul_ps(out, alpha);
    // Alpha stays, and so do pixels without it.
    out = _mm256_blend_ps(out, pixel, 0x88);
    if (!Opaque)
        out = _mm256_blendv_ps(pixel, out, visible);
    _mm256_storeu_ps(p, out);
}

template<bool Full>
std::size_t blendGroups(const Table &table, float *pixels, std::size_t count, float t)
{
    const __m256 amount = _mm256_set1_ps(t);
    const std::size_t groups = count / 8;
    Positions at[kGroups];
    for (std::size_t first = 0; first < groups; first += kGroups) {
        const std::size_t inRun = groups - first < std::size_t(kGroups) ? groups - first : std::size_t(kGroups);
        float *run = pixels + first * 32;
        for (std::size_t k = 0; k < inRun; ++k)
            findPositions(table, run + k * 32, at[k]);
        for (std::size_t k = 0; k < inRun; ++k) {
            float *p = run + k * 32;
            if (at[k].opaque)
                for (int m = 0; m < 4; ++m)
                    blendPair<true, Full>(table, at[k], m, p + m * 8, amount);
            else
                for (int m = 0; m < 4; ++m)
                    blendPair<false, Full>(table, at[k], m, p + m * 8, amount);
        }
    }
    return groups * 8;
}

} // namespace

std::size_t blendPremultipliedAvx2(const float *entries, int n, float *pixels, std::size_t count, float t)
{
    const std::ptrdiff_t greenStep = std::ptrdiff_t(n) * 16;
    const Table table{reinterpret_cast<const char *>(entries), n, greenStep, greenStep * n};
    return t == 1.0f ? blendGroups<true>(table, pixels, count, t) : blendGroups<false>(table, pixels, count, t);
}

} // namespace kelm::video::lutdetail
#endif
