/*
 * Fills an image with four rows of flat patches taken from tables, then draws the grey ramp column
 * by column. An eighth of the width goes to each side column and seven equal bars share the rest.
 * All rows convert positions through the same edge function, so patches that share a position meet
 * without gap or overlap.
 */
#include "titles/colourbars.h"

#include <algorithm>
#include <cmath>

namespace kelm::titles {
namespace {

// Positions count bars from the first bar's left edge, and fractions cut a bar: 1.5 to 3.5 is two
// bars wide.
struct Patch
{
    double from; // bar positions: -1 is the left edge, 8 the right edge
    double to;
    QRgb colour;
};

constexpr double kLeftEdge = -1;
constexpr double kRightEdge = 8;

const Patch kRow1[] = {
    {kLeftEdge, 0, qRgb(102, 102, 102)}, {0, 1, qRgb(191, 191, 191)}, {1, 2, qRgb(191, 191, 0)},
    {2, 3, qRgb(0, 191, 191)},           {3, 4, qRgb(0, 191, 0)},     {4, 5, qRgb(191, 0, 191)},
    {5, 6, qRgb(191, 0, 0)},             {6, 7, qRgb(0, 0, 191)},     {7, kRightEdge, qRgb(102, 102, 102)},
};
const Patch kRow2[] = {
    {kLeftEdge, 0, qRgb(0, 255, 255)}, {0, 1, qRgb(0, 33, 77)}, {1, 7, qRgb(191, 191, 191)},
    {7, kRightEdge, qRgb(0, 0, 255)},
};
// Row 3's middle is the grey ramp, drawn apart.
const Patch kRow3[] = {
    {kLeftEdge, 0, qRgb(255, 255, 0)}, {0, 1, qRgb(50, 0, 106)}, {7, kRightEdge, qRgb(255, 0, 0)},
};
// What row 4 does not name stays black.
const Patch kRow4[] = {
    {kLeftEdge, 0, qRgb(38, 38, 38)},  {1.5, 3.5, qRgb(255, 255, 255)}, {5, 5 + 1.0 / 3, qRgb(5, 5, 5)},
    {5 + 2.0 / 3, 6, qRgb(10, 10, 10)}, {7, kRightEdge, qRgb(38, 38, 38)},
};

// End coordinates are exclusive. Values outside the image are cut off, and a reversed range fills
// nothing.
void fill(QImage &image, int x0, int x1, int y0, int y1, QRgb colour)
{
    x0 = std::clamp(x0, 0, image.width());
    x1 = std::clamp(x1, 0, image.width());
    for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line + x0, line + std::max(x0, x1), colour);
    }
}

} // namespace

QImage colourBars(QSize size)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const int w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return image;
    const double side = w / 8.0;
    // At width 1920 side is 240 and bar about 205.71, so edge(1) is 446 and edge(7) is 1680.
    const double bar = (w - 2 * side) / 7;
    // The small subtraction keeps edges that are whole numbers from rounding up.
    const auto edge = [&](double k) {
        // The outer edges are pinned, as the side columns are wider than a bar and the formula
        // would miss 0 and w. Exact comparison works because the tables hold these same constants.
        if (k == kLeftEdge)
            return 0;
        if (k == kRightEdge)
            return w;
        return int(std::ceil(k * bar + side - 1e-9));
    };
    // At height 1080 the rows start at 0, 630, 720 and 810.
    const int rows[5] = {0, int(std::lround(7.0 * h / 12)), int(std::lround(8.0 * h / 12)),
                         int(std::lround(9.0 * h / 12)), h};
    const auto paintRow = [&](int row, const auto &patches) {
        for (const Patch &patch : patches)
            fill(image, edge(patch.from), edge(patch.to), rows[row], rows[row + 1], patch.colour);
    };
    paintRow(0, kRow1);
    paintRow(1, kRow2);
    paintRow(2, kRow3);
    paintRow(3, kRow4);
    const int rampFrom = edge(1), rampTo = edge(7);
    const int span = std::max(1, rampTo - rampFrom);
    for (int x = rampFrom; x < rampTo; ++x) {
        // Rises from 0 at the first column: with a span of 1234 the last one gets 254.8, rounded
        // to 255.
        const int g = int(std::lround((x - rampFrom) * 255.0 / span));
        fill(image, x, x + 1, rows[2], rows[3], qRgb(g, g, g));
    }
    return image;
}

} // namespace kelm::titles
