/*
 * Cuts the strip into its n square slices and copies them, left to right and row by row, into a
 * narrower picture, or returns the strip unchanged when it already fits.
 */
#include "render/gpu/videolutgrid.h"

#include <algorithm>
#include <cstring>

namespace kelm::video {

LutGrid lutGridImage(const QImage &strip, int n, int maxSide)
{
    LutGrid grid;
    if (strip.isNull() || n < 1 || strip.width() != n * n || strip.height() != n || maxSide < n)
        return grid;
    // With n = 33 and maxSide = 512, 15 slices fit side by side and 3 rows are needed.
    const int perRow = std::min(n, maxSide / n);
    const int rows = (n + perRow - 1) / perRow;
    if (rows * n > maxSide)
        return grid;
    grid.tilesPerRow = perRow;
    grid.rows = rows;
    if (perRow == n) {
        grid.image = strip;
        return grid;
    }
    QImage image(perRow * n, rows * n, strip.format());
    image.fill(Qt::black);
    for (int b = 0; b < n; ++b) {
        const int x = (b % perRow) * n, y = (b / perRow) * n;
        for (int row = 0; row < n; ++row)
            std::memcpy(image.scanLine(y + row) + qsizetype(x) * 4, strip.constScanLine(row) + qsizetype(b) * n * 4,
                        size_t(n) * 4);
    }
    grid.image = image;
    return grid;
}

} // namespace kelm::video
