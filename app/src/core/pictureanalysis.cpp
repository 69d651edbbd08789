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
    if (image.isNull())
        return h;
    const int w = image.width();
    const int step = std::max(1, std::min(w, image.height()) / 270);
    // Only the sampled rows are converted, so a large picture costs a few hundred short rows.
    const bool direct = image.format() == QImage::Format_ARGB32_Premultiplied;
    const QList<QRgb> colours = image.colorTable();
    QImage row;
    for (int y = 0; y < image.height(); y += step) {
        const QRgb *line = nullptr;
        if (direct) {
            line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        } else {
            QImage view(image.constScanLine(y), w, 1, image.bytesPerLine(), image.format());
            if (!colours.isEmpty())
                view.setColorTable(colours);
            row = view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            line = reinterpret_cast<const QRgb *>(row.constScanLine(0));
        }
        for (int x = 0; x < w; x += step) {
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
