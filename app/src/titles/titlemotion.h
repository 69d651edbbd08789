// How an element stands at one moment of its title's entrance or exit: faded, moved, wiped or
// scaled. A pure function of the element, the phase, its start and the time. Any thread.
#pragma once

#include "titles/titletemplate.h"

#include <QPointF>
#include <QRectF>

namespace kelm::titles {

struct ElementMotion
{
    double opacity = 1.0;
    QPointF offset;    // canvas pixels
    QRectF clip;       // canvas pixels; null: no clip
    double scaleX = 1.0;
    double scaleY = 1.0;
    QPointF origin;    // the fixed point of the scaling
    bool hidden = false;
};

// phase: 0 at rest, 1 entrance, any other value exit; phaseStartMs and nowMs on the engine clock.
ElementMotion elementMotion(const TitleElement &element, int phase, qint64 phaseStartMs, qint64 nowMs);

} // namespace kelm::titles
