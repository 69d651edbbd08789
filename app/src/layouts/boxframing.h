// Where a person is framed in a layout box and how a source picture is placed to show it there.
// Pure functions, any thread; rectangles and points are pixels of the 1920x1080 frame unless
// said otherwise.
#pragma once

#include "core/inputnewsgraphics.h"
#include "core/inputposition.h"
#include "layouts/layoutframe.h"

#include <QPointF>
#include <QRectF>

namespace kelm::news {

// The framing anchor of a box: eye line, head size, face centre and look room.
FramingGuide nameTagGeometry(int role, const QRectF &rect, int style, int framing, int boxCount);
// The box's focus in picture units: centre, the custom point, or the face point.
QPointF effectiveFocus(const LayoutBox &box);
// Cover: the picture covers the box with `focus` on `target` as far as covering allows;
// contain: the whole picture centred in the box. Square units: the picture has the frame's shape.
InputPosition boxPicturePosition(const QRectF &rect, int fit, QPointF focus, QPointF target);
// Moves r just off the nearest frame edge (left, right, top, bottom: the first of equals).
QPointF edgeSlideOffset(const QRectF &r);
// The position moved by a pixel offset.
InputPosition shiftedByPixels(const InputPosition &p, QPointF offset);
// The visible part of a position in frame pixels, cut to the frame.
QRectF positionPixelBox(const InputPosition &p);

} // namespace kelm::news
