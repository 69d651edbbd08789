// Paints strokes of a drawing with the look of each tool, fading and the laser glow, into any
// QPainter target. The painter's state is the same on return. Any thread that owns its painter.
#pragma once

#include "livepen/document.h"

#include <QRectF>

class QPainter;

namespace kelm::livepen {

// An empty clip paints the whole stroke; otherwise parts that cannot touch it are skipped.
void paintStroke(QPainter &painter, const Stroke &stroke, const Geometry &geometry, qint64 nowMs,
                 const QRectF &clip = QRectF());

} // namespace kelm::livepen
