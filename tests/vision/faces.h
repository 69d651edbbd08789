// A tracked subject with a face for the framing tests: the face box head height / 1.4 high (the
// tracker's measure) centred on centreX, the eyes 0.4 down it, a person box below. Test thread.
#pragma once

#include "vision/tracker.h"

namespace kelm::testing {

inline vision::Subject faceSubject(int id, double centreX, double eyeLine, double headHeight, int missed = 0)
{
    vision::Subject s;
    s.id = id;
    s.hasFace = true;
    s.headHeight = headHeight;
    const double side = headHeight / 1.4;
    s.face = QRectF(centreX - side / 2, eyeLine - 0.4 * side, side, side);
    s.person = QRectF(centreX - 0.1, eyeLine - 0.05, 0.2, 0.6);
    s.eyeLine = eyeLine;
    s.centreX = centreX;
    s.missed = missed;
    return s;
}

} // namespace kelm::testing
