// Places a picture on the output from an InputPosition: the CPU pipeline draws with it and the
// GPU pipeline builds its vertices from it, so both agree to the pixel. Output and picture
// coordinates are fractions, (0, 0) top-left, y downward; a corner (X, Y, W) stands for (X/W, Y/W).
#pragma once

#include "core/inputposition.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <array>

class QPainter;

namespace kelm::video {

struct PositionCorners
{
    // Top-left, top-right, bottom-right, bottom-left of the shown part, X, Y, W each.
    std::array<float, 12> points{};
    QRectF source = QRectF(0, 0, 1, 1); // picture fractions
};

// aspect: output width / height; content: the useful part of the picture; box: the part of the
// output the unpositioned picture fills.
PositionCorners positionCorners(const InputPosition &p, double aspect, bool applySourceRotation,
                                const QRectF &content, const QRectF &box);

// Draws the picture with its position; only layers (isOwnPicture false) get rounded corners and a
// border, measured in pixels of referenceSize. solid: picture is a stand-in for a uniform
// picture of that size (render/video/solidpicture.h).
void drawPositioned(QPainter &painter, const QImage &picture, const InputPosition &p, bool isOwnPicture,
                    bool mirror, QSizeF outputSize, QSize referenceSize, const QRectF &content,
                    const QRectF &box, QSize solid = QSize());

// The centred 4:3 (mode 1) or 16:9 (modes 2, 3) box; the whole output otherwise.
QRectF aspectBox(int aspectMode, double aspect);

} // namespace kelm::video
