/*
 * Samples pictures on a coarse grid, either into histograms or into the median colour of the edge
 * band. Both functions read through PremultipliedRows, which converts just the rows they visit,
 * and undo the premultiplication before counting, so that half-transparent pixels count with their
 * real colour.
 */
#include "core/pictureanalysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelm {
namespace {

// Rows of a picture as premultiplied ARGB. Only the rows asked for are converted, so sampling a
// large picture of another format costs a few hundred short rows, never the whole picture.
class PremultipliedRows
{
public:
    explicit PremultipliedRows(const QImage &image)
        : m_image(image), m_direct(image.format() == QImage::Format_ARGB32_Premultiplied),
          m_colours(image.colorTable())
    {
    }

    // Valid until the next call.
    const QRgb *row(int y)
    {
        if (m_direct)
            return reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        // A one-row view onto the picture's own memory, without a copy. It knows nothing of the
        // picture's palette, so an indexed format needs the colour table set before the
        // conversion.
        QImage view(m_image.constScanLine(y), m_image.width(), 1, m_image.bytesPerLine(), m_image.format());
        if (!m_colours.isEmpty())
            view.setColorTable(m_colours);
        m_row = view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return reinterpret_cast<const QRgb *>(m_row.constScanLine(0));
    }

private:
    // Held by reference: the picture must outlive this object.
    const QImage &m_image;
    bool m_direct;
    QList<QRgb> m_colours;
    // Owns the converted row that row() points into; the next conversion replaces it.
    QImage m_row;
};

int unpremultiply(int channel, int alpha)
{
    // Alpha must not be 0; the callers skip low alpha first. 100 at alpha 200 gives 127, and a
    // channel above its alpha is held at 255.
    return std::min(255, channel * 255 / alpha);
}

int medianOf(std::vector<int> &values)
{
    // Needs at least one value and reorders the vector. With an even count the upper of the two
    // middle values is taken.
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
    // The shorter side sets the step, so portrait pictures are sampled as densely: 1920x1080 gives
    // step 4, and anything below 540 is read pixel by pixel.
    const int step = std::max(1, std::min(w, image.height()) / 270);
    PremultipliedRows rows(image);
    for (int y = 0; y < image.height(); y += step) {
        const QRgb *line = rows.row(y);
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
    std::vector<int> reds, greens, blues;
    if (image.isNull())
        return QColor(0, 255, 0);
    const int w = image.width(), hgt = image.height();
    PremultipliedRows rows(image);
    const int step = std::max(1, hgt / 135);
    // At 1080 lines the band is 54 pixels wide and the step 8.
    const int band = std::max(1, hgt / 20);
    for (int y = 0; y < hgt; y += step) {
        const bool edgeRow = y < band || y >= hgt - band;
        const QRgb *line = rows.row(y);
        for (int x = 0; x < w; x += step) {
            // Rows between the top and bottom bands count only at their left and right ends.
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
    // The three lists grow together, so one check covers them all before the medians.
    if (reds.empty())
        return QColor(0, 255, 0);
    return QColor(medianOf(reds), medianOf(greens), medianOf(blues));
}

} // namespace kelm
