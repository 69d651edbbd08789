#include "render/video/floatimage.h"

#include "render/video/pixelrows.h"
#include "render/video/rowbands.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <immintrin.h>
#endif
#include <cstdint>

namespace kelm::video {

namespace {

// Rows per band of the row passes handed to one pool thread.
constexpr int blurMinBand = 16;
// Rows whose running sums advance side by side: each sum is a chain of dependent additions,
// and independent chains keep the adder busy.
constexpr int blurRowGroup = 4;
// Widest column strip (pixels) of the column passes, and the most its two row rings may take.
// A power of two.
constexpr int blurStripPixels = 64;
constexpr std::size_t blurRingBytes = 256 * 1024;
// Floats after each row of a strip's rings: rows a power of two apart would make the loads of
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
    // Past the caches, for results that are not read again soon; p 16-byte aligned.
    void stream(float *p) const { _mm_stream_ps(p, v); }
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
    void stream(float *p) const { store(p); }
    static void endStreams() {}
    BlurQuad operator+(BlurQuad o) const { return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}}; }
    BlurQuad operator-(BlurQuad o) const { return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}}; }
    BlurQuad operator*(BlurQuad o) const { return {{v[0] * o.v[0], v[1] * o.v[1], v[2] * o.v[2], v[3] * o.v[3]}}; }
    static BlurQuad splat(float s) { return {{s, s, s, s}}; }
};
#endif

// One sliding-sum box pass over N rows of n four-float pixels at once. The arithmetic per pixel
// is the plain one (start sum, out = sum x scale, sum += (entering - leaving)), in the same
// order; the edge clamps are taken out of the middle stretch so that stretch is a simple loop.
// Where a row pass puts pixel x of its row j: in rows of their own, or dealt out to the column
// strips of the layout below (strips of 2^shift pixels, `span` floats apart).
template<int N>
struct RowsOut
{
    float *row[N];
    void put(int j, std::size_t x, BlurQuad v) const { v.store(row[j] + x * 4); }
};
// Streamed past the caches: the column passes read the strips only once the whole picture is
// through the row passes, long after they would have left the caches anyway.
template<int N>
struct StripsOut
{
    float *row[N]; // in the first strip, 16-byte aligned
    int shift;
    std::size_t span;
    void put(int j, std::size_t x, BlurQuad v) const
    {
        v.stream(row[j] + (x >> shift) * span + (x & ((std::size_t(1) << shift) - 1)) * 4);
    }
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

// Where the row passes leave their result: column strips of stripPixels, each strip's rows one
// after the other, so that the column passes read a strip as one stream.
struct StripLayout
{
    int stripPixels = 0;
    int strips = 0;
    int height = 0;

    std::size_t stride() const { return std::size_t(stripPixels) * 4 + blurRowPadding; }
    std::size_t floats() const { return stride() * height * strips; }
    float *strip(float *base, int s) const { return base + std::size_t(s) * height * stride(); }
    float *row(float *base, int s, int y) const { return strip(base, s) + std::size_t(y) * stride(); }
};

// The three row passes of N rows, through two scratch rows per row; the last pass deals its rows
// out to the strips.
template<int N>
void blurRows(const FloatImage &image, float *rows, const StripLayout &layout, int y, float *scratch, int radius)
{
    const int w = image.width;
    const std::size_t rowFloats = std::size_t(w) * 4;
    const float *src[N];
    RowsOut<N> a, b;
    StripsOut<N> strips;
    strips.shift = 0;
    while ((1 << strips.shift) < layout.stripPixels)
        ++strips.shift;
    strips.span = layout.stride() * layout.height;
    for (int j = 0; j < N; ++j) {
        src[j] = image.pixel(0, y + j);
        a.row[j] = scratch + std::size_t(2 * j) * rowFloats;
        b.row[j] = a.row[j] + rowFloats;
        strips.row[j] = layout.row(rows, 0, y + j);
    }
    boxBlurRowPass<N>(src, a, w, radius);
    boxBlurRowPass<N>(a.row, b, w, radius);
    boxBlurRowPass<N>(b.row, strips, w, radius);
}

// Rows of one float strip: a whole column's rows, or a ring that keeps only the last `ring`.
struct StripRows
{
    float *base = nullptr;
    std::size_t stride = 0; // floats from one row to the next
    int ring = 0;           // 0: every row is kept

    float *row(int y) const { return base + std::size_t(ring ? y % ring : y) * stride; }
};

// One sliding-sum box pass down a strip of columns, `floats` wide (a multiple of 4), made one
// row at a time as the next pass asks for it. Row y follows from the sum of row y - 1 with
// (input row min(y + radius, h - 1) - input row max(y - 1 - radius, 0)): the same additions in
// the same order as a pass that finishes each row's sum before it moves on.
struct ColumnPass
{
    StripRows in, out;
    float *sums = nullptr;
    bool stream = false; // out is the final picture
    int next = 0;        // the next row to make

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
                put(o + i, BlurQuad::load(sum + i) * scale);
            return;
        }
        const float *enter = in.row(std::min(y + radius, h - 1));
        const float *leave = in.row(std::max(y - 1 - radius, 0));
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
        static const bool avx = __builtin_cpu_supports("avx");
        if (avx) {
            slideAvx(sum, enter, leave, o, floats, scale, stream);
            return;
        }
#endif
        if (stream)
            slide<true>(sum, enter, leave, o, 0, floats, scale);
        else
            slide<false>(sum, enter, leave, o, 0, floats, scale);
    }

    template<bool Stream>
    static void slide(float *sum, const float *enter, const float *leave, float *o, int from, int floats,
                      BlurQuad scale)
    {
        for (int i = from; i < floats; i += 4) {
            const BlurQuad moved = BlurQuad::load(sum + i) + (BlurQuad::load(enter + i) - BlurQuad::load(leave + i));
            moved.store(sum + i);
            if constexpr (Stream)
                (moved * scale).stream(o + i);
            else
                (moved * scale).store(o + i);
        }
    }

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
    // Eight lanes at a time, each with the float operations of the four-lane form; no FMA, so
    // the product and the sums round as there.
    __attribute__((target("avx"))) static void slideAvx(float *sum, const float *enter, const float *leave, float *o,
                                                        int floats, BlurQuad scale, bool stream)
    {
        const __m256 k = _mm256_set1_ps(_mm_cvtss_f32(scale.v));
        // Streaming stores of eight lanes need 32-byte aligned rows (odd picture widths have not).
        const bool wide = !stream || (reinterpret_cast<std::uintptr_t>(o) & 31) == 0;
        int i = 0;
        if (wide) {
            for (; i + 8 <= floats; i += 8) {
                const __m256 moved = _mm256_add_ps(_mm256_loadu_ps(sum + i),
                                                   _mm256_sub_ps(_mm256_loadu_ps(enter + i), _mm256_loadu_ps(leave + i)));
                _mm256_storeu_ps(sum + i, moved);
                if (stream)
                    _mm256_stream_ps(o + i, _mm256_mul_ps(moved, k));
                else
                    _mm256_storeu_ps(o + i, _mm256_mul_ps(moved, k));
            }
        }
        if (stream)
            slide<true>(sum, enter, leave, o, i, floats, scale);
        else
            slide<false>(sum, enter, leave, o, i, floats, scale);
    }
#endif

    void put(float *p, BlurQuad v) const
    {
        if (stream)
            v.stream(p);
        else
            v.store(p);
    }
};

// The three column passes of one strip. The two passes between keep only the rows the next pass
// still reads (2 x radius + 2 of them), so a strip's work stays in the cache.
struct StripPasses
{
    ColumnPass first, second, third;

    // Each pass makes a row only when the next one asks for it: that keeps the rings' rows alive.
    void run(int floats, int h, int radius, BlurQuad scale)
    {
        while (third.next < h) {
            const int secondNeeds = std::min(third.next + radius, h - 1);
            while (second.next <= secondNeeds) {
                const int firstNeeds = std::min(second.next + radius, h - 1);
                while (first.next <= firstNeeds)
                    first.makeRow(floats, h, radius, scale);
                second.makeRow(floats, h, radius, scale);
            }
            third.makeRow(floats, h, radius, scale);
        }
    }
};

} // namespace

FloatImage toFloatImage(const QImage &image)
{
    FloatImage result;
    if (image.isNull())
        return result;
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.width = source.width();
    result.height = source.height();
    result.pixels.resize(std::size_t(result.width) * result.height * 4);
    forEachBand(result.height, 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            bytesToFloatRow(reinterpret_cast<const QRgb *>(source.constScanLine(y)), result.pixel(0, y), result.width);
    });
    return result;
}

QImage toQImage(const FloatImage &image)
{
    QImage result(image.width, image.height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    // scanLine() detaches (and counts detaches) on every call: take the bits once, here.
    uchar *bits = result.bits();
    const qsizetype bytesPerLine = result.bytesPerLine();
    forEachBand(image.height, 32, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            floatRowToBytes(image.pixel(0, y), reinterpret_cast<QRgb *>(bits + y * bytesPerLine), image.width);
    });
    return result;
}

FloatImage gaussianBlur(const FloatImage &image, double sigma)
{
    if (image.width <= 0 || image.height <= 0)
        return image;
    const int radius = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    const int w = image.width, h = image.height;
    const std::size_t rowFloats = std::size_t(w) * 4;
    // Narrower strips for wide radii, so that the rings stay in the cache.
    int stripPixels = blurStripPixels;
    while (stripPixels > 4 && 2 * std::size_t(2 * radius + 2) * stripPixels * 16 > blurRingBytes)
        stripPixels /= 2;
    const StripLayout layout{stripPixels, (w + stripPixels - 1) / stripPixels, h};
    std::vector<float, PictureAllocator<float>> rows(layout.floats());
    forEachBand(h, blurMinBand, [&](int begin, int end) {
        std::vector<float> scratch(rowFloats * 2 * blurRowGroup);
        int y = begin;
        for (; y + blurRowGroup <= end; y += blurRowGroup)
            blurRows<blurRowGroup>(image, rows.data(), layout, y, scratch.data(), radius);
        for (; y < end; ++y)
            blurRows<1>(image, rows.data(), layout, y, scratch.data(), radius);
        BlurQuad::endStreams(); // before the band counts as done
    });
    FloatImage result;
    result.width = w;
    result.height = h;
    result.pixels.resize(image.pixels.size());
    const BlurQuad scale = BlurQuad::splat(1.0f / float(2 * radius + 1));
    forEachBand(layout.strips, 1, [&](int begin, int end) {
        // The rings and sums, used by one strip after the other while they are in the cache.
        const std::size_t stride = layout.stride();
        const int ringRows = 2 * radius + 2;
        std::vector<float> state((2 * std::size_t(ringRows) + 3) * stride);
        float *ring1 = state.data(), *ring2 = ring1 + ringRows * stride, *sums = ring2 + ringRows * stride;
        for (int s = begin; s < end; ++s) {
            const int x0 = s * stripPixels, floats = (std::min(x0 + stripPixels, w) - x0) * 4;
            StripPasses p;
            p.first = {{layout.strip(rows.data(), s), stride, 0}, {ring1, stride, ringRows}, sums};
            p.second = {p.first.out, {ring2, stride, ringRows}, sums + stride};
            p.third = {p.second.out, {result.pixel(x0, 0), rowFloats, 0}, sums + 2 * stride, true};
            p.run(floats, h, radius, scale);
        }
        BlurQuad::endStreams();
    });
    return result;
}

double blurSigma(double strength, int pictureHeight)
{
    return std::clamp(strength, 0.0, 1.0) * 60.0 * pictureHeight / 1080.0;
}

} // namespace kelm::video
