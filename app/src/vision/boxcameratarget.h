// Where the AI camera puts a person so that the picture, placed in a layout box, shows them at
// the box's framing anchor. Pure function, any thread.
#pragma once

#include "core/inputposition.h"

#include <QSizeF>

namespace kelm::vision {

struct BoxCameraTarget
{
    double head = 0.3;     // head height, of the picture height
    double eyeLine = 0.36; // of the picture height, from the top
    double centreX = 0.5;  // of the picture width
    double lookRoom = 0.0; // of the picture width
    int lookSide = 0;      // 1 room to the right, -1 to the left, 0 none
};

// `slot` places the picture on an output of `output` pixels; eyeY, head, faceX and lookRoom are
// output pixels of the box's anchor.
BoxCameraTarget boxCameraTarget(const InputPosition &slot, QSizeF output, double eyeY, double head, double faceX,
                                double lookRoom);

} // namespace kelm::vision
