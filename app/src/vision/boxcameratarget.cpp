#include "vision/boxcameratarget.h"

#include <QRectF>
#include <algorithm>

namespace kelm::vision {

BoxCameraTarget boxCameraTarget(const InputPosition &slot, QSizeF output, double eyeY, double head, double faceX,
                                double lookRoom)
{
    const double w = std::max(output.width(), 1.0);
    const double h = std::max(output.height(), 1.0);
    // The kept part of the picture, in output fractions.
    const QRectF whole = positionDestination(slot);
    const QRectF crop = positionCropRect(slot);
    const double rx = whole.x() + crop.x() * whole.width();
    const double ry = whole.y() + crop.y() * whole.height();
    const double rw = std::max(crop.width() * whole.width(), 1e-6);
    const double rh = std::max(crop.height() * whole.height(), 1e-6);
    BoxCameraTarget t;
    t.head = std::clamp(head / h / rh, 0.02, 0.9);
    t.eyeLine = std::clamp((eyeY / h - ry) / rh, 0.0, 0.95);
    t.centreX = std::clamp((faceX / w - rx) / rw, 0.05, 0.95);
    t.lookRoom = std::clamp(lookRoom / w / rw, 0.0, 0.3);
    // A box left of the frame's centre leaves the room on its right.
    const double centre = rx + rw / 2;
    t.lookSide = t.lookRoom > 0 ? (centre < 0.5 ? 1 : centre > 0.5 ? -1 : 0) : 0;
    return t;
}

} // namespace kelm::vision
