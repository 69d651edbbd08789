// An input position as a rectangle of pixels on the output canvas, and back. Any thread.
#pragma once

#include "core/inputposition.h"

#include <QRectF>

namespace kelm {

// The picture rectangle in pixels on a width x height canvas, each value rounded to 1/1000 pixel.
QRectF pixelRect(const InputPosition &position, int width, int height);
// Writes zoom and pan for the rectangle; nothing when the canvas has no area.
void setFromPixelRect(InputPosition &position, const QRectF &rect, int width, int height);

} // namespace kelm
