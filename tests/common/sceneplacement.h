// Zoom and pan that put a picture or layer at a rectangle of the frame (0-1 units), for tests and
// benchmarks that build scenes by hand.
#pragma once

#include "core/inputposition.h"

#include <QRectF>

namespace kelm::testing {

inline InputPosition placedAt(const QRectF &r)
{
    InputPosition p = defaultLayerPosition();
    p.zoomX = r.width();
    p.zoomY = r.height();
    p.panX = (r.center().x() - 0.5) * 2;
    p.panY = (0.5 - r.center().y()) * 2;
    return p;
}

} // namespace kelm::testing
