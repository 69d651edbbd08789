// Lays the blue slices of a LUT strip picture out in rows so that the picture fits a texture
// of at most maxSide pixels a side; a strip that fits stays one row, the layout the shader expects.
#pragma once

#include <QImage>

namespace kelm::video {

struct LutGrid
{
    QImage image;        // null when the table cannot fit at all
    int tilesPerRow = 0; // slices side by side
    int rows = 0;
};

// strip: N x N wide, N high (blue slice b at columns b x N .. b x N + N - 1).
LutGrid lutGridImage(const QImage &strip, int n, int maxSide);

} // namespace kelm::video
