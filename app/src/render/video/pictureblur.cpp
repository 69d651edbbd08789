#include "render/video/pictureblur.h"

#include "render/video/pictureblur_avx2.h"
#include "render/video/picturememory.h"
#include "render/video/pixelrows.h"
#include "render/video/rowbands.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#ifdef __SSE2__
#include <immintrin.h>
#endif
#include <cstdint>
#include <vector>

namespace kelm::video {

namespace blurdetail {

std::atomic<bool> portableOnly{false};

void usePortableFormsOnly(bool on)
{
    portableOnly = on;
}

} // namespace blurdetail

namespace {

// Rows per band of the row passes handed to one pool thread.
constexpr int blurMinBand = 16;
// Rows whose running sums advance side by side: each sum is a chain of dependent additions,
// and independent chains keep the adder busy.
constexpr int blurRowGroup = blurdetail::blurAvx2Rows;
// Widest column strip (pixels) of the column passes, and the most its two row rings may take.
// A power of two.
constexpr int blurStripPixels = 64;
constexpr std::size_t blurRingBytes = 256 * 1024;
// Values after each row of a strip and of its rings: rows a power of two apart would make the loads of
// one row wait on the stores to another (they look alike to the store buffer).
constexpr std::size_t blurRowPadding = 16;

// Four floats (one pixel, or four floats of a column strip) handled as one value. With SSE2
// every lane gets exactly the float operation the scalar code would do, in the same order.
#ifdef __SSE2__
struct BlurQuad
{
    __m128 v;
    static BlurQuad load(const float *p) { return {_mm_loadu_ps(p)}; }
    static BlurQuad zero() { return {_mm_setzero_ps()}; }
    void store(float *p) const { _mm_storeu_ps(p, v); }
    // After streaming stores, before others may read what they wrote.
    static void endStreams() { _mm_sfence(); }
    BlurQuad operator+(BlurQuad o) const { return {_mm_add_ps(v, o.v)}; }
    BlurQuad operator-(BlurQuad o) const { return {_mm_sub_ps(v, o.v)}; }
    BlurQuad operator*(BlurQuad o) const { return {_mm_mul_ps(v, o.v)}; }
    static BlurQuad splat(float s) { return {_mm_set1_ps(s)}; }
};
#else
struct BlurQuad
{
    float v[4];
    static BlurQuad load(const float *p) { return {{p[0], p[1], p[2], p[3]}}; }
    static BlurQuad zero() { return {{0, 0, 0, 0}}; }
    void store(float *p) const { std::copy(v, v + 4, p); }
    static void endStreams() {}
    BlurQuad operator+(BlurQuad o) const { return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}}; }
    BlurQuad operator-(BlurQuad o) const { return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}}; }
    BlurQuad operator*(BlurQuad o) const { return {{v[0] * o.v[0], v[1] * o.v[1], v[2] * o.v[2], v[3] * o.v[3]}}; }
    static BlurQuad splat(float s) { return {{s, s, s, s}}; }
};
#endif

#if defined(__SSE2__) && defined(__x86_64__)
#define VASK_BLUR_AVX2 1
// The AVX2 forms of the blur's conversions and of its first column pass, chosen at run time.
bool blurAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have && !blurdetail::portableOnly.load(std::memory_order_relaxed);
}

// Bytes to floats, eight values (two pixels) at a time; returns how many values it did.
__attribute__((target("avx2"))) int bytesToBlurRowAvx2(const uchar *bytes, float *out, int values)
{
    int i = 0;
    for (; i + 8 <= values; i += 8)
        _mm256_storeu_ps(out + i, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(
                                      _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes + i)))));
    return i;
}

// Floats to 16-bit strip values, sixteen at a time into a 32-byte aligned strip row.
__attribute__((target("avx2"))) int dealToStripAvx2(const float *in, std::int16_t *out, int values, float steps)
{
    const __m256 k = _mm256_set1_ps(steps);
    int i = 0;
    for (; i + 16 <= values; i += 16) {
        const __m256i low = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_loadu_ps(in + i), k));
        const __m256i high = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_loadu_ps(in + i + 8), k));
        // packs works within each 128-bit lane: put the four 64-bit quarters back in order.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(low, high), _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_stream_si256(reinterpret_cast<__m256i *>(out + i), packed);
    }
    return i;
}

// sum += enter - leave on 32-bit sums, and the sums times scale as floats; eight at a time.
__attribute__((target("avx2"))) int slideStripAvx2(std::int32_t *sum, const std::int16_t *enter,
                                                   const std::int16_t *leave, float *o, int values, float scale)
{
    const __m256 k = _mm256_set1_ps(scale);
    int i = 0;
    for (; i + 8 <= values; i += 8) {
        const __m256i e = _mm256_cvtepi16_epi32(_mm_load_si128(reinterpret_cast<const __m128i *>(enter + i)));
        const __m256i l = _mm256_cvtepi16_epi32(_mm_load_si128(reinterpret_cast<const __m128i *>(leave + i)));
        auto *at = reinterpret_cast<__m256i *>(sum + i);
        const __m256i total = _mm256_add_epi32(_mm256_loadu_si256(at), _mm256_sub_epi32(e, l));
        _mm256_storeu_si256(at, total);
        _mm256_storeu_ps(o + i, _mm256_mul_ps(_mm256_cvtepi32_ps(total), k));
    }
    return i;
}

// Floats to bytes rounded to the nearest, colour within alpha, into the picture; eight pixels at
// a time. The caller ends the streams.
__attribute__((target("avx2"))) int blurRowToBytesAvx2(const float *in, QRgb *out, int count)
{
    const bool aligned = (reinterpret_cast<std::uintptr_t>(out) & 31) == 0;
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i alphaBytes = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3, 3, 3, 3,
                                                7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    int x = 0;
    for (; x + 8 <= count; x += 8, in += 32) {
        const __m256i a = _mm256_cvtps_epi32(_mm256_loadu_ps(in));
        const __m256i b = _mm256_cvtps_epi32(_mm256_loadu_ps(in + 8));
        const __m256i c = _mm256_cvtps_epi32(_mm256_loadu_ps(in + 16));
        const __m256i d = _mm256_cvtps_epi32(_mm256_loadu_ps(in + 24));
        // Within each lane: pixels 0, 2, 4, 6 in the low one and 1, 3, 5, 7 in the high one.
        const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(a, b), _mm256_packs_epi32(c, d));
        const __m256i pixels = _mm256_permutevar8x32_epi32(bytes, order);
        const __m256i limited = _mm256_min_epu8(pixels, _mm256_shuffle_epi8(pixels, alphaBytes));
        // Streamed past the caches where the row allows: a strip's rows lie a picture row apart,
        // and storing them through the cache would read every line in first.
        if (aligned)
            _mm256_stream_si256(reinterpret_cast<__m256i *>(out + x), limited);
        else
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), limited);
    }
    return x;
}
#endif

// One sliding-sum box pass over N rows of n four-float pixels at once. The arithmetic per pixel
// is the plain one (start sum, out = sum x scale, sum += (entering - leaving)), in the same
// order; the edge clamps are taken out of the middle stretch so that stretch is a simple loop.
// Where a row pass puts pixel x of its row j.
template<int N>
struct RowsOut
{
    float *row[N];
    void put(int j, std::size_t x, BlurQuad v) const { v.store(row[j] + x * 4); }
};
template<int N, class Out>
void boxBlurRowPass(const float *const *rowsIn, const Out &rowsOut, int n, int radius)
{
    // Local copies: the compiler cannot tell that the stores below leave the pointer arrays alone.
    const float *src[N];
    for (int j = 0; j < N; ++j)
        src[j] = rowsIn[j];
    const Out dst = rowsOut;
    const BlurQuad scale = BlurQuad::splat(1.0f / float(2 * radius + 1));
    BlurQuad sum[N];
    for (int j = 0; j < N; ++j)
        sum[j] = BlurQuad::zero();
    for (int k = -radius; k <= radius; ++k)
#pragma GCC unroll 8
        for (int j = 0; j < N; ++j)
            sum[j] = sum[j] + BlurQuad::load(src[j] + std::size_t(std::clamp(k, 0, n - 1)) * 4);
    const std::size_t last = std::size_t(n - 1) * 4;
    int x = 0;
    // Left edge: the leaving pixel is the first one.
    for (; x < n && x - radius <= 0; ++x) {
        const std::size_t at = std::size_t(x);
        const std::size_t enter = x + radius + 1 < n ? std::size_t(x + radius + 1) * 4 : last;
#pragma GCC unroll 8
        for (int j = 0; j < N; ++j) {
            dst.put(j, at, sum[j] * scale);
            sum[j] = sum[j] + (BlurQuad::load(src[j] + enter) - BlurQuad::load(src[j]));
        }
    }
    // Middle: both neighbours inside the row.
    for (; x + radius + 1 < n; ++x) {
        const std::size_t at = std::size_t(x);
        const std::size_t enter = std::size_t(x + radius + 1) * 4, leave = std::size_t(x - radius) * 4;
#pragma GCC unroll 8
        for (int j = 0; j < N; ++j) {
            dst.put(j, at, sum[j] * scale);
            sum[j] = sum[j] + (BlurQuad::load(src[j] + enter) - BlurQuad::load(src[j] + leave));
        }
    }
    // Right edge: the entering pixel is the last one.
    for (; x < n; ++x) {
        const std::size_t at = std::size_t(x), leave = std::size_t(x - radius) * 4;
#pragma GCC unroll 8
        for (int j = 0; j < N; ++j) {
            dst.put(j, at, sum[j] * scale);
            sum[j] = sum[j] + (BlurQuad::load(src[j] + last) - BlurQuad::load(src[j] + leave));
        }
    }
}

// A picture row as the blur keeps it: each byte as a float of 0..255, in memory order (the box
// passes treat every channel alike, so neither the scale to 0..1 nor the channel order matter).
void bytesToBlurRow(const QRgb *in, float *out, int count)
{
    const auto *bytes = reinterpret_cast<const uchar *>(in);
    int i = 0;
#ifdef VASK_BLUR_AVX2
    if (blurAvx2())
        i = bytesToBlurRowAvx2(bytes, out, count * 4);
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= count * 4; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        const __m128i low = _mm_unpacklo_epi8(v, zero), high = _mm_unpackhi_epi8(v, zero);
        _mm_storeu_ps(out + i, _mm_cvtepi32_ps(_mm_unpacklo_epi16(low, zero)));
        _mm_storeu_ps(out + i + 4, _mm_cvtepi32_ps(_mm_unpackhi_epi16(low, zero)));
        _mm_storeu_ps(out + i + 8, _mm_cvtepi32_ps(_mm_unpacklo_epi16(high, zero)));
        _mm_storeu_ps(out + i + 12, _mm_cvtepi32_ps(_mm_unpackhi_epi16(high, zero)));
    }
#endif
    for (; i < count * 4; ++i)
        out[i] = float(bytes[i]);
}

// The blur's floats back to bytes, rounded to the nearest; colour is kept within alpha, which
// the sliding sums' rounding could otherwise pass by one.
void blurRowToBytes(const float *in, QRgb *out, int count)
{
    int x = 0;
#ifdef VASK_BLUR_AVX2
    if (blurAvx2()) {
        x = blurRowToBytesAvx2(in, out, count);
        in += std::size_t(x) * 4;
    }
#endif
#ifdef __SSE2__
    for (; x + 4 <= count; x += 4, in += 16) {
        const __m128i a = _mm_packs_epi32(_mm_cvtps_epi32(_mm_loadu_ps(in)), _mm_cvtps_epi32(_mm_loadu_ps(in + 4)));
        const __m128i b = _mm_packs_epi32(_mm_cvtps_epi32(_mm_loadu_ps(in + 8)), _mm_cvtps_epi32(_mm_loadu_ps(in + 12)));
        const __m128i pixels = _mm_packus_epi16(a, b);
        // Each pixel's alpha byte in all four of its bytes.
        const __m128i alpha = _mm_srli_epi32(pixels, 24);
        const __m128i twice = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 8));
        const __m128i limit = _mm_or_si128(twice, _mm_slli_epi32(twice, 16));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_min_epu8(pixels, limit));
    }
#endif
    for (; x < count; ++x, in += 4) {
        int v[4];
        for (int c = 0; c < 4; ++c)
            v[c] = int(std::lrint(std::clamp(in[c], 0.0f, 255.0f)));
        // In memory order: blue, green, red, alpha.
        out[x] = (uint(v[3]) << 24) | (uint(std::min(v[2], v[3])) << 16) | (uint(std::min(v[1], v[3])) << 8)
                 | uint(std::min(v[0], v[3]));
    }
}

// count pixels into a picture row, streamed past the caches where the row allows (see
// blurRowToBytesAvx2). The caller ends the streams.
void storePixels(const QRgb *in, QRgb *out, int count)
{
    int x = 0;
#ifdef __SSE2__
    if ((reinterpret_cast<std::uintptr_t>(out) & 15) == 0)
        for (; x + 4 <= count; x += 4)
            _mm_stream_si128(reinterpret_cast<__m128i *>(out + x),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x)));
#endif
    std::copy(in + x, in + count, out + x);
}

// The rows of an ARGB32 premultiplied picture.
struct PictureRows
{
    const uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;

    const QRgb *row(int y) const { return reinterpret_cast<const QRgb *>(bits + y * bytesPerLine); }
};

// The row passes' results in the strips (pictureblur_avx2.h).
using StripValue = std::int16_t;
using blurdetail::stripSteps;

// Where the row passes leave their result: column strips of stripPixels (even), each strip's rows
// one after the other, so that the column passes read a strip as one stream.
struct StripLayout
{
    int stripPixels = 0;
    int strips = 0;
    int height = 0;

    std::size_t stride() const { return std::size_t(stripPixels) * 4 + blurRowPadding; }
    std::size_t values() const { return stride() * height * strips; }
    StripValue *strip(StripValue *base, int s) const { return base + std::size_t(s) * height * stride(); }
    StripValue *row(StripValue *base, int s, int y) const { return strip(base, s) + std::size_t(y) * stride(); }
};

// Deals a finished row of w pixels out to the strips, streamed past the caches: the column passes
// read the strips only once the whole picture is through the row passes.
void dealToStrips(const float *row, int w, const StripLayout &layout, StripValue *base, int y)
{
    for (int s = 0; s < layout.strips; ++s) {
        const int x0 = s * layout.stripPixels, values = std::min(layout.stripPixels, w - x0) * 4;
        const float *in = row + std::size_t(x0) * 4;
        StripValue *out = layout.row(base, s, y); // 32-byte aligned
        int i = 0;
#ifdef VASK_BLUR_AVX2
        if (blurAvx2())
            i = dealToStripAvx2(in, out, values, stripSteps);
#endif
#ifdef __SSE2__
        const __m128 steps = _mm_set1_ps(stripSteps);
        for (; i + 8 <= values; i += 8) {
            const __m128i low = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(in + i), steps));
            const __m128i high = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(in + i + 4), steps));
            _mm_stream_si128(reinterpret_cast<__m128i *>(out + i), _mm_packs_epi32(low, high));
        }
#endif
        for (; i < values; ++i)
            out[i] = StripValue(std::lrint(std::clamp(in[i] * stripSteps, -32768.0f, 32767.0f)));
    }
}

// The three row passes of N picture rows from y, through two scratch rows per row (the first
// holds the row's floats to begin with), dealt out to the strips.
template<int N>
void blurRows(const QRgb *const *rows, int w, StripValue *strips, const StripLayout &layout, int y, float *scratch,
              int radius)
{
    const std::size_t rowFloats = std::size_t(w) * 4;
    RowsOut<N> a, b;
    for (int j = 0; j < N; ++j) {
        b.row[j] = scratch + std::size_t(2 * j) * rowFloats;
        a.row[j] = b.row[j] + rowFloats;
        bytesToBlurRow(rows[j], b.row[j], w);
    }
    boxBlurRowPass<N>(b.row, a, w, radius);
    boxBlurRowPass<N>(a.row, b, w, radius);
    boxBlurRowPass<N>(b.row, a, w, radius);
    for (int j = 0; j < N; ++j)
        dealToStrips(a.row[j], w, layout, strips, y + j);
}

// Rows of one float strip kept in a ring of a power of two rows: only the last ones live.
struct StripRows
{
    float *base = nullptr;
    std::size_t stride = 0; // floats from one row to the next
    int mask = 0;           // rows in the ring, less one

    float *row(int y) const { return base + std::size_t(y & mask) * stride; }
};

// One sliding-sum box pass down a strip of columns, `floats` wide (a multiple of 4), made one
// row at a time as the next pass asks for it. Row y follows from the sum of row y - 1 with
// (input row min(y + radius, h - 1) - input row max(y - 1 - radius, 0)): the same additions in
// the same order as a pass that finishes each row's sum before it moves on.
struct ColumnPass
{
    StripRows in, out;
    float *sums = nullptr;
    int next = 0; // the next row to make
    // Rows made as the steps after the blur take them: four floats of 0..1 per pixel, red first
    // (the sums are in memory order, blue first, of 0..255). scale then holds 1 / (2 x radius + 1) / 255.
    bool unitRgba = false;

    // A made value as the row takes it.
    BlurQuad outValue(BlurQuad v, BlurQuad scale) const
    {
        const BlurQuad scaled = v * scale;
        if (!unitRgba)
            return scaled;
#ifdef __SSE2__
        return {_mm_shuffle_ps(scaled.v, scaled.v, _MM_SHUFFLE(3, 0, 1, 2))};
#else
        return {{scaled.v[2], scaled.v[1], scaled.v[0], scaled.v[3]}};
#endif
    }

    void makeRow(int floats, int h, int radius, BlurQuad scale)
    {
        // Locals, so the stores below are not taken to change the pointers.
        float *const sum = sums;
        const int y = next++;
        float *const o = out.row(y);
        if (y == 0) {
            for (int i = 0; i < floats; i += 4)
                BlurQuad::zero().store(sum + i);
            for (int k = -radius; k <= radius; ++k) {
                const float *row = in.row(std::clamp(k, 0, h - 1));
                for (int i = 0; i < floats; i += 4)
                    (BlurQuad::load(sum + i) + BlurQuad::load(row + i)).store(sum + i);
            }
            for (int i = 0; i < floats; i += 4)
                outValue(BlurQuad::load(sum + i), scale).store(o + i);
            return;
        }
        const float *enter = in.row(std::min(y + radius, h - 1));
        const float *leave = in.row(std::max(y - 1 - radius, 0));
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
        static const bool avx = __builtin_cpu_supports("avx");
        if (avx) {
            if (unitRgba)
                slideAvx<true>(sum, enter, leave, o, floats, scale);
            else
                slideAvx<false>(sum, enter, leave, o, floats, scale);
            return;
        }
#endif
        slide(sum, enter, leave, o, 0, floats, scale);
    }

    void slide(float *sum, const float *enter, const float *leave, float *o, int from, int floats,
               BlurQuad scale) const
    {
        for (int i = from; i < floats; i += 4) {
            const BlurQuad moved = BlurQuad::load(sum + i) + (BlurQuad::load(enter + i) - BlurQuad::load(leave + i));
            moved.store(sum + i);
            outValue(moved, scale).store(o + i);
        }
    }

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
    // Eight lanes at a time, each with the float operations of the four-lane form.
    template<bool Unit>
    __attribute__((target("avx"))) void slideAvx(float *sum, const float *enter, const float *leave, float *o,
                                                 int floats, BlurQuad scale) const
    {
        const __m256 k = _mm256_set1_ps(_mm_cvtss_f32(scale.v));
        int i = 0;
        for (; i + 8 <= floats; i += 8) {
            const __m256 moved =
                _mm256_add_ps(_mm256_loadu_ps(sum + i), _mm256_sub_ps(_mm256_loadu_ps(enter + i), _mm256_loadu_ps(leave + i)));
            _mm256_storeu_ps(sum + i, moved);
            const __m256 scaled = _mm256_mul_ps(moved, k);
            _mm256_storeu_ps(o + i, Unit ? _mm256_permute_ps(scaled, _MM_SHUFFLE(3, 0, 1, 2)) : scaled);
        }
        slide(sum, enter, leave, o, i, floats, scale);
    }
#endif
};

// The first column pass, down the 16-bit strip: its sums are exact integers, and only its
// results are scaled back to floats (by 1 / (2 x radius + 1) / 128).
struct FirstColumnPass
{
    const StripValue *in = nullptr;
    std::size_t inStride = 0; // values from one strip row to the next
    StripRows out;
    std::int32_t *sums = nullptr;
    int next = 0;

    void makeRow(int values, int h, int radius, float scale)
    {
        std::int32_t *const sum = sums;
        const int y = next++;
        float *const o = out.row(y);
        const auto row = [&](int at) { return in + std::size_t(at) * inStride; };
        int i = 0;
        if (y == 0) {
            std::fill(sum, sum + values, 0);
            for (int k = -radius; k <= radius; ++k) {
                const StripValue *r = row(std::clamp(k, 0, h - 1));
                for (int v = 0; v < values; ++v)
                    sum[v] += r[v];
            }
        } else {
            const StripValue *enter = row(std::min(y + radius, h - 1));
#ifdef __SSE2__
            // The strip rows come from memory (the row passes streamed them past the caches): the
            // one four rows on is asked for now.
            const char *ahead = reinterpret_cast<const char *>(row(std::min(y + radius + 4, h - 1)));
            for (int b = 0; b < values * int(sizeof(StripValue)); b += 64)
                _mm_prefetch(ahead + b, _MM_HINT_T0);
#endif
            const StripValue *leave = row(std::max(y - 1 - radius, 0));
#ifdef VASK_BLUR_AVX2
            if (blurAvx2())
                i = slideStripAvx2(sum, enter, leave, o, values, scale);
#endif
#ifdef __SSE2__
            for (; i + 8 <= values; i += 8) {
                const __m128i e = _mm_load_si128(reinterpret_cast<const __m128i *>(enter + i));
                const __m128i l = _mm_load_si128(reinterpret_cast<const __m128i *>(leave + i));
                // Sign-extended to 32 bits: the value in the high half of each lane, shifted down.
                const __m128i moved[2] = {_mm_sub_epi32(_mm_srai_epi32(_mm_unpacklo_epi16(e, e), 16),
                                                        _mm_srai_epi32(_mm_unpacklo_epi16(l, l), 16)),
                                          _mm_sub_epi32(_mm_srai_epi32(_mm_unpackhi_epi16(e, e), 16),
                                                        _mm_srai_epi32(_mm_unpackhi_epi16(l, l), 16))};
                for (int half = 0; half < 2; ++half) {
                    auto *at = reinterpret_cast<__m128i *>(sum + i + 4 * half);
                    const __m128i total = _mm_add_epi32(_mm_loadu_si128(at), moved[half]);
                    _mm_storeu_si128(at, total);
                    _mm_storeu_ps(o + i + 4 * half, _mm_mul_ps(_mm_cvtepi32_ps(total), _mm_set1_ps(scale)));
                }
            }
#endif
            for (int v = i; v < values; ++v)
                sum[v] += enter[v] - leave[v];
        }
        for (; i < values; ++i)
            o[i] = float(sum[i]) * scale;
    }
};

// The three column passes of one strip. The two passes between keep only the rows the next pass
// still reads (2 x radius + 2 of them), so a strip's work stays in the cache.
struct StripPasses
{
    FirstColumnPass first;
    ColumnPass second, third;

    // Each pass makes a row only when the next one asks for it: that keeps the rings' rows alive.
    // The third pass's rows 0..rows - 1 go to done(y) as they are made.
    template<class Done>
    void run(int floats, int h, int rows, int radius, BlurQuad scale, float firstScale, BlurQuad thirdScale,
             const Done &done)
    {
        while (third.next < rows) {
            const int secondNeeds = std::min(third.next + radius, h - 1);
            while (second.next <= secondNeeds) {
                const int firstNeeds = std::min(second.next + radius, h - 1);
                while (first.next <= firstNeeds)
                    first.makeRow(floats, h, radius, firstScale);
                second.makeRow(floats, h, radius, scale);
            }
            third.makeRow(floats, h, radius, thirdScale);
            done(third.next - 1);
        }
    }
};

} // namespace

void blurPictureInto(const QImage &picture, double sigma, QImage &target, const PixelRegion &region,
                     const BlurRowWork &work)
{
    const int w = picture.width(), h = picture.height();
    const PixelRegion r{std::max(region.x1, 0), std::max(region.y1, 0), std::min(region.x2, w), std::min(region.y2, h)};
    if (r.isEmpty() || target.size() != picture.size())
        return;
    // No copy of the picture is kept here: target.bits() below must not find it shared.
    QImage converted;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        converted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage &source = converted.isNull() ? picture : converted;
    const PictureRows in{source.constBits(), source.bytesPerLine()};
    const int radius = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    const std::size_t rowFloats = std::size_t(w) * 4;
    // Narrower strips for wide radii, so that the rings stay in the cache.
    int stripPixels = blurStripPixels;
    // Each ring keeps the 2 x radius + 2 rows the next pass reads, rounded up to a power of two.
    int ringRows = 1;
    while (ringRows < 2 * radius + 2)
        ringRows *= 2;
    while (stripPixels > 4 && 2 * std::size_t(ringRows) * stripPixels * 16 > blurRingBytes)
        stripPixels /= 2;
    const StripLayout layout{stripPixels, (w + stripPixels - 1) / stripPixels, h};
    // The column passes reach three radii below the region's last row.
    const int rowsIn = int(std::min<qint64>(h, qint64(r.y2) + 3 * qint64(radius)));
    std::vector<StripValue, PictureAllocator<StripValue>> strips(layout.values());
    forEachBand(rowsIn, blurMinBand, [&](int begin, int end) {
        // Kept by each thread from picture to picture: fresh pages every time would cost more.
        thread_local std::vector<float> scratch;
        thread_local std::vector<QRgb> prepared; // the rows as work.before leaves them
        scratch.resize(rowFloats * 2 * blurRowGroup);
        if (work.before)
            prepared.resize(std::size_t(w) * blurRowGroup);
        const auto rowsFrom = [&](int y, int n, const QRgb **rows) {
            for (int j = 0; j < n; ++j) {
                rows[j] = in.row(y + j);
                if (work.before) {
                    work.before(y + j, rows[j], prepared.data() + std::size_t(j) * w);
                    rows[j] = prepared.data() + std::size_t(j) * w;
                }
            }
        };
        const QRgb *rows[blurRowGroup];
        int y = begin;
        for (; y + blurRowGroup <= end; y += blurRowGroup) {
            rowsFrom(y, blurRowGroup, rows);
#ifdef VASK_BLUR_AVX2
            if (blurAvx2()) {
                const uchar *bytes[blurRowGroup];
                StripValue *stripRows[blurRowGroup];
                for (int j = 0; j < blurRowGroup; ++j) {
                    bytes[j] = reinterpret_cast<const uchar *>(rows[j]);
                    stripRows[j] = layout.row(strips.data(), 0, y + j);
                }
                blurdetail::blurRowsAvx2(bytes, w, radius, scratch.data(), {stripPixels, layout.stride() * h},
                                         stripRows);
                continue;
            }
#endif
            blurRows<blurRowGroup>(rows, w, strips.data(), layout, y, scratch.data(), radius);
        }
        for (; y < end; ++y) {
            rowsFrom(y, 1, rows);
            blurRows<1>(rows, w, strips.data(), layout, y, scratch.data(), radius);
        }
        BlurQuad::endStreams(); // before the band counts as done
    });
    // Every read of the picture is done: the target may be the picture itself.
    uchar *outBits = target.bits();
    const qsizetype outStride = target.bytesPerLine();
    const BlurQuad scale = BlurQuad::splat(1.0f / float(2 * radius + 1));
    const float firstScale = 1.0f / float(2 * radius + 1) / stripSteps;
    // With steps after the blur, the third pass makes their floats (see ColumnPass::unitRgba).
    const bool unitAfter = bool(work.after);
    const BlurQuad thirdScale = unitAfter ? BlurQuad::splat(1.0f / float(2 * radius + 1) / 255.0f) : scale;
    const int firstStrip = r.x1 / stripPixels, lastStrip = (r.x2 - 1) / stripPixels;
    // A strip per band: a strip with work after the blur can cost several without.
    forEachBand(lastStrip - firstStrip + 1, 1, [&](int begin, int end) {
        // The rings, sums and the row in the making, used by one strip after the other while
        // they are in the cache.
        // Kept by each thread: every pass writes its rows before it reads them.
        const std::size_t stride = layout.stride();
        thread_local std::vector<float> state;
        thread_local std::vector<std::int32_t> firstSums;
        thread_local std::vector<QRgb> finished; // a strip's row after work.after, in bytes
        state.resize((2 * std::size_t(ringRows) + 3) * stride);
        firstSums.resize(stride);
        if (work.after)
            finished.resize(std::size_t(stripPixels));
        float *ring1 = state.data(), *ring2 = ring1 + ringRows * stride, *sums = ring2 + ringRows * stride;
        float *made = sums + 2 * stride;
        for (int s = firstStrip + begin; s < firstStrip + end; ++s) {
            const int x0 = s * stripPixels, floats = (std::min(x0 + stripPixels, w) - x0) * 4;
            const int from = std::max(x0, r.x1), to = std::min(x0 + stripPixels, r.x2);
            StripPasses p;
            p.first = {layout.strip(strips.data(), s), stride, {ring1, stride, ringRows - 1}, firstSums.data()};
            p.second = {p.first.out, {ring2, stride, ringRows - 1}, sums};
            p.third = {p.second.out, {made, stride, 0}, sums + stride};
            p.third.unitRgba = unitAfter;
            p.run(floats, h, r.y2, radius, scale, firstScale, thirdScale, [&](int y) {
                if (y < r.y1)
                    return;
                QRgb *out = reinterpret_cast<QRgb *>(outBits + y * outStride) + from;
                float *pixels = made + std::size_t(from - x0) * 4;
                if (!work.after) {
                    blurRowToBytes(pixels, out, to - from);
                    return;
                }
                // The third pass's row is its own until it makes the next one: the steps work on
                // it in place.
                work.after(y, from, to - from, pixels);
                floatRowToBytes(pixels, finished.data(), to - from);
                storePixels(finished.data(), out, to - from);
            });
        }
        BlurQuad::endStreams(); // before the band counts as done
    }, lastStrip - firstStrip + 1);
}

QImage blurPicture(const QImage &picture, double sigma, const BlurRowWork &work)
{
    if (picture.isNull())
        return picture;
    QImage result = newPicture(picture.size());
    blurPictureInto(picture, sigma, result, {0, 0, picture.width(), picture.height()}, work);
    return result;
}

double blurSigma(double strength, int pictureHeight)
{
    return std::clamp(strength, 0.0, 1.0) * 60.0 * pictureHeight / 1080.0;
}

} // namespace kelm::video
