#include "render/video/floatimage.h"

#include "render/video/pixelrows.h"
#include "render/video/rowbands.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kelm::video {

namespace {

// Rows (or column strips) per band handed to one pool thread.
constexpr int blurMinBand = 16;
// Pixels per column strip of the column passes: a strip's three passes stay in the cache.
constexpr int blurStripPixels = 64;

// Four floats (one pixel, or four floats of a column strip) handled as one value. With SSE2
// every lane gets exactly the float operation the scalar code would do, in the same order.
#ifdef __SSE2__
struct Quad
{
    __m128 v;
    static Quad load(const float *p) { return {_mm_loadu_ps(p)}; }
    static Quad zero() { return {_mm_setzero_ps()}; }
    void store(float *p) const { _mm_storeu_ps(p, v); }
    Quad operator+(Quad o) const { return {_mm_add_ps(v, o.v)}; }
    Quad operator-(Quad o) const { return {_mm_sub_ps(v, o.v)}; }
    Quad operator*(float s) const { return {_mm_mul_ps(v, _mm_set1_ps(s))}; }
};
#else
struct Quad
{
    float v[4];
    static Quad load(const float *p) { return {{p[0], p[1], p[2], p[3]}}; }
    static Quad zero() { return {{0, 0, 0, 0}}; }
    void store(float *p) const { std::copy(v, v + 4, p); }
    Quad operator+(Quad o) const { return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}}; }
    Quad operator-(Quad o) const { return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}}; }
    Quad operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }
};
#endif

// One sliding-sum box pass over a row of n four-float pixels. The arithmetic per pixel is the
// plain one (start sum, out = sum x scale, sum += (entering - leaving)), in the same order; the
// edge clamps are taken out of the middle stretch so that stretch is a simple loop.
void boxBlurRowPass(const float *src, float *dst, int n, int radius)
{
    const float scale = 1.0f / float(2 * radius + 1);
    Quad sum = Quad::zero();
    for (int k = -radius; k <= radius; ++k)
        sum = sum + Quad::load(src + std::size_t(std::clamp(k, 0, n - 1)) * 4);
    const float *last = src + std::size_t(n - 1) * 4;
    int x = 0;
    // Left edge: the leaving pixel is the first one.
    for (; x < n && x - radius <= 0; ++x) {
        (sum * scale).store(dst + std::size_t(x) * 4);
        const float *enter = x + radius + 1 < n ? src + std::size_t(x + radius + 1) * 4 : last;
        sum = sum + (Quad::load(enter) - Quad::load(src));
    }
    // Middle: both neighbours inside the row.
    for (; x + radius + 1 < n; ++x) {
        (sum * scale).store(dst + std::size_t(x) * 4);
        sum = sum + (Quad::load(src + std::size_t(x + radius + 1) * 4) - Quad::load(src + std::size_t(x - radius) * 4));
    }
    // Right edge: the entering pixel is the last one.
    for (; x < n; ++x) {
        (sum * scale).store(dst + std::size_t(x) * 4);
        sum = sum + (Quad::load(last) - Quad::load(src + std::size_t(x - radius) * 4));
    }
}

// One sliding-sum box pass down the columns of a strip `floats` wide (a multiple of 4); rows
// are `srcStride` and `dstStride` floats apart. One running sum per float, as in the row pass.
void boxBlurColumnPass(const float *src, std::size_t srcStride, float *dst, std::size_t dstStride, int floats,
                       int h, int radius, float *sums)
{
    const float scale = 1.0f / float(2 * radius + 1);
    std::fill(sums, sums + floats, 0.0f);
    for (int k = -radius; k <= radius; ++k) {
        const float *row = src + std::size_t(std::clamp(k, 0, h - 1)) * srcStride;
        for (int i = 0; i < floats; i += 4)
            (Quad::load(sums + i) + Quad::load(row + i)).store(sums + i);
    }
    for (int y = 0; y < h; ++y) {
        float *out = dst + std::size_t(y) * dstStride;
        const float *enter = src + std::size_t(std::min(y + radius + 1, h - 1)) * srcStride;
        const float *leave = src + std::size_t(std::max(y - radius, 0)) * srcStride;
        for (int i = 0; i < floats; i += 4) {
            const Quad sum = Quad::load(sums + i);
            (sum * scale).store(out + i);
            (sum + (Quad::load(enter + i) - Quad::load(leave + i))).store(sums + i);
        }
    }
}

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
    FloatImage rows;
    rows.width = w;
    rows.height = h;
    rows.pixels.resize(image.pixels.size());
    // Three row passes per row while the row is in the cache.
    forEachBand(h, blurMinBand, [&](int begin, int end) {
        std::vector<float> a(rowFloats), b(rowFloats);
        for (int y = begin; y < end; ++y) {
            boxBlurRowPass(image.pixel(0, y), a.data(), w, radius);
            boxBlurRowPass(a.data(), b.data(), w, radius);
            boxBlurRowPass(b.data(), rows.pixel(0, y), w, radius);
        }
    });
    FloatImage result;
    result.width = w;
    result.height = h;
    result.pixels.resize(image.pixels.size());
    // Three column passes per strip of columns; each column's sums run as in a whole-width pass.
    const int strips = (w + blurStripPixels - 1) / blurStripPixels;
    forEachBand(strips, 1, [&](int begin, int end) {
        const std::size_t stripFloats = std::size_t(blurStripPixels) * 4;
        std::vector<float> a(stripFloats * h), b(stripFloats * h), sums(stripFloats);
        for (int s = begin; s < end; ++s) {
            const int x0 = s * blurStripPixels;
            const int floats = (std::min(x0 + blurStripPixels, w) - x0) * 4;
            boxBlurColumnPass(rows.pixel(x0, 0), rowFloats, a.data(), stripFloats, floats, h, radius, sums.data());
            boxBlurColumnPass(a.data(), stripFloats, b.data(), stripFloats, floats, h, radius, sums.data());
            boxBlurColumnPass(b.data(), stripFloats, result.pixel(x0, 0), rowFloats, floats, h, radius, sums.data());
        }
    });
    return result;
}

double blurSigma(double strength, int pictureHeight)
{
    return std::clamp(strength, 0.0, 1.0) * 60.0 * pictureHeight / 1080.0;
}

} // namespace kelm::video
