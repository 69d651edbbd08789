// The ordered quads of a scene that both compositors draw: the main transition, the overlays
// with their borders, mirrored inputs, fade to black. Points are homogeneous output fractions.
#pragma once

#include "core/scene.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUuid>
#include <array>
#include <optional>

namespace kelm::video {

struct DrawItem
{
    QUuid input;                    // null: fill with colour
    QColor colour;                  // an invalid colour fills opaque black
    std::array<float, 12> points{}; // top-left, top-right, bottom-right, bottom-left; X, Y, W each
    QRectF source = QRectF(0, 0, 1, 1); // picture fractions
    float opacity = 1.0f;
    int mode = 0;                   // 0 source over, 1 additive (premultiplied, scaled by opacity)
    QRectF clip;                    // output fractions; null: no clip
};
using Quad = DrawItem;

QList<DrawItem> buildDrawList(const Scene &scene, double aspect);
inline QList<Quad> sceneQuads(const Scene &scene, double aspect) { return buildDrawList(scene, aspect); }

// kind is a transition effect name; case matters, "Stinger…" counts as "Cut", unknown as "Fade".
QList<DrawItem> transitionItems(const QString &kind, double position, const QUuid &from, const QUuid &to,
                                const QRectF &destination, const QRectF &crop, double aspect);
DrawItem makeDrawItem(const QUuid &input, const float points[12], double opacity, int mode, const QRectF &clip);
QPointF projectDrawPoint(const float *point, QSizeF size);
inline QPointF projectCorner(const float *point, QSizeF size) { return projectDrawPoint(point, size); }
// The projective map of the unit square onto a quadrilateral; nothing when it has no area.
std::optional<std::array<float, 12>> squareToQuadWeights(const std::array<QPointF, 4> &corners);

} // namespace kelm::video
