#include "render/video/floatimage.h"

#include <algorithm>
#include <cmath>

namespace kelm::video {

namespace {

// One sliding-sum box pass over a line of n four-float pixels, `step` floats apart.
void boxBlurLine(const float *src, float *dst, int n, std::size_t step, int radius)
{
    const float scale = 1.0f / float(2 * radius + 1);
    float sum[4] = {0, 0, 0, 0};
    for (int k = -radius; k <= radius; ++k) {
        const float *p = src + std::size_t(std::clamp(k, 0, n - 1)) * step;
        for (int c = 0; c < 4; ++c)
            sum[c] += p[c];
    }
    for (int x = 0; x < n; ++x) {
        float *out = dst + std::size_t(x) * step;
        for (int c = 0; c < 4; ++c)
            out[c] = sum[c] * scale;
        const float *enter = src + std::size_t(std::min(x + radius + 1, n - 1)) * step;
        const float *leave = src + std::size_t(std::max(x - radius, 0)) * step;
        for (int c = 0; c < 4; ++c)
            sum[c] += enter[c] - leave[c];
    }
}

// The column pass keeps one running sum per pixel of a row, so memory is read row by row.
void boxBlurColumns(const FloatImage &src, FloatImage &dst, int radius)
{
    const int w = src.width, h = src.height;
    const std::size_t rowFloats = std::size_t(w) * 4;
    const float scale = 1.0f / float(2 * radius + 1);
    std::vector<float> sums(rowFloats, 0.0f);
    for (int k = -radius; k <= radius; ++k) {
        const float *row = src.pixel(0, std::clamp(k, 0, h - 1));
        for (std::size_t i = 0; i < rowFloats; ++i)
            sums[i] += row[i];
    }
    for (int y = 0; y < h; ++y) {
        float *out = dst.pixel(0, y);
        for (std::size_t i = 0; i < rowFloats; ++i)
            out[i] = sums[i] * scale;
        const float *enter = src.pixel(0, std::min(y + radius + 1, h - 1));
        const float *leave = src.pixel(0, std::max(y - radius, 0));
        for (std::size_t i = 0; i < rowFloats; ++i)
            sums[i] += enter[i] - leave[i];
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
    constexpr float inv = 1.0f / 255.0f;
    for (int y = 0; y < result.height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        float *out = result.pixel(0, y);
        for (int x = 0; x < result.width; ++x, out += 4) {
            out[0] = qRed(line[x]) * inv;
            out[1] = qGreen(line[x]) * inv;
            out[2] = qBlue(line[x]) * inv;
            out[3] = qAlpha(line[x]) * inv;
        }
    }
    return result;
}

QImage toQImage(const FloatImage &image)
{
    QImage result(image.width, image.height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    const auto toByte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < image.height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const float *in = image.pixel(0, y);
        for (int x = 0; x < image.width; ++x, in += 4) {
            const int a = toByte(in[3]);
            line[x] = qRgba(std::min(toByte(in[0]), a), std::min(toByte(in[1]), a), std::min(toByte(in[2]), a), a);
        }
    }
    return result;
}

FloatImage gaussianBlur(const FloatImage &image, double sigma)
{
    if (image.width <= 0 || image.height <= 0)
        return image;
    const int radius = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    FloatImage a = image;
    FloatImage b;
    b.width = image.width;
    b.height = image.height;
    b.pixels.resize(image.pixels.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < a.height; ++y)
            boxBlurLine(a.pixel(0, y), b.pixel(0, y), a.width, 4, radius);
        std::swap(a, b);
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurColumns(a, b, radius);
        std::swap(a, b);
    }
    return a;
}

double blurSigma(double strength, int pictureHeight)
{
    return std::clamp(strength, 0.0, 1.0) * 60.0 * pictureHeight / 1080.0;
}

} // namespace kelm::video
