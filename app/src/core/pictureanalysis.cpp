#include "core/pictureanalysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelm {
namespace {

QImage asPremultiplied(const QImage &image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied
               ? image
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int unpremultiply(int channel, int alpha)
{
    return std::min(255, channel * 255 / alpha);
}

int medianOf(std::vector<int> &values)
{
    const auto mid = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

} // namespace

PictureHistogram pictureHistogram(const QImage &image)
{
    PictureHistogram h;
    const QImage img = asPremultiplied(image);
    if (img.isNull())
        return h;
    const int step = std::max(1, std::min(img.width(), img.height()) / 270);
    for (int y = 0; y < img.height(); y += step) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); x += step) {
            const int a = qAlpha(line[x]);
            if (a < 128)
                continue;
            const int r = unpremultiply(qRed(line[x]), a);
            const int g = unpremultiply(qGreen(line[x]), a);
            const int b = unpremultiply(qBlue(line[x]), a);
            const int l = std::clamp(int(std::lround(0.2126 * r + 0.7152 * g + 0.0722 * b)), 0, 255);
            ++h.red[size_t(r)];
            ++h.green[size_t(g)];
            ++h.blue[size_t(b)];
            ++h.luma[size_t(l)];
            h.sumRed += r;
            h.sumGreen += g;
            h.sumBlue += b;
            ++h.samples;
        }
    }
    return h;
}

QColor borderKeyColour(const QImage &image)
{
    const QImage img = asPremultiplied(image);
    std::vector<int> reds, greens, blues;
    const int w = img.width(), hgt = img.height();
    const int step = std::max(1, hgt / 135);
    const int band = std::max(1, hgt / 20);
    for (int y = 0; y < hgt; y += step) {
        const bool edgeRow = y < band || y >= hgt - band;
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; x += step) {
            if (!edgeRow && x >= band && x < w - band)
                continue;
            const int a = qAlpha(line[x]);
            if (a < 200)
                continue;
            reds.push_back(unpremultiply(qRed(line[x]), a));
            greens.push_back(unpremultiply(qGreen(line[x]), a));
            blues.push_back(unpremultiply(qBlue(line[x]), a));
        }
    }
    if (reds.empty())
        return QColor(0, 255, 0);
    return QColor(medianOf(reds), medianOf(greens), medianOf(blues));
}

} // namespace kelm
