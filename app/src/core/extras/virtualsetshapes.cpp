/*
 * Holds the built-in sets and turns a camera into output positions. A camera is first brought into
 * range, then each rectangle of the set is scaled by the zoom and shifted by its distance from the
 * view's centre. The set's picture and its layers go through the same calculation, which keeps
 * them aligned during a move. The shapes live in one static list, and lookups hand out pointers
 * into it.
 */
#include "core/extras/virtualsetshapes.h"

#include <algorithm>
#include <cmath>

namespace kelm {

namespace {

// The layer rectangles are those the set pictures are drawn with.
const QList<VirtualSetShape> &builtInShapes()
{
    static const QList<VirtualSetShape> shapes = {
        {QStringLiteral("vask.newsroom"),
         QStringLiteral("Newsroom"),
         {{QStringLiteral("floor"), QRectF(0, 0.72, 1, 0.28), false},
          {QStringLiteral("screen"), QRectF(0.56, 0.12, 0.36, 0.4), true},
          {QStringLiteral("desk"), QRectF(0.12, 0.66, 0.5, 0.2), false}},
         {{QStringLiteral("Wide"), 0.5, 0.5, 1.0},
          {QStringLiteral("Desk"), 0.37, 0.62, 1.8},
          {QStringLiteral("Screen"), 0.74, 0.32, 2.2},
          {QStringLiteral("Close"), 0.37, 0.55, 2.8}}},
        {QStringLiteral("vask.studio"),
         QStringLiteral("Studio"),
         {{QStringLiteral("floor"), QRectF(0, 0.7, 1, 0.3), false},
          {QStringLiteral("screen"), QRectF(0.08, 0.1, 0.84, 0.52), true}},
         {{QStringLiteral("Wide"), 0.5, 0.5, 1.0},
          {QStringLiteral("Screen"), 0.5, 0.36, 1.6},
          {QStringLiteral("Left"), 0.3, 0.5, 1.5},
          {QStringLiteral("Right"), 0.7, 0.5, 1.5}}},
    };
    return shapes;
}

} // namespace

QStringList VirtualSetShape::inputLayerNames() const
{
    QStringList names;
    for (const VirtualSetShapeLayer &layer : layers) {
        if (layer.takesInput)
            names << layer.name;
    }
    return names;
}

const VirtualSetShape *findVirtualSetShape(const QString &id)
{
    const QString wanted = id.trimmed();
    for (const VirtualSetShape &shape : builtInShapes()) {
        if (shape.id == wanted)
            return &shape;
    }
    return nullptr;
}

VirtualSetCamera normaliseVirtualSetCamera(const VirtualSetCamera &camera)
{
    VirtualSetCamera c = camera;
    // The zoom comes first because the limits of the centre depend on it. NaN would pass through
    // clamp, hence the separate test.
    c.zoom = std::isfinite(c.zoom) ? std::clamp(c.zoom, 1.0, 5.0) : 1.0;
    // Half the width of the view. At zoom 2 it is 0.25, so the centre may lie between 0.25 and
    // 0.75; at zoom 1 only 0.5 is left.
    const double half = 0.5 / c.zoom;
    c.x = std::isfinite(c.x) ? std::clamp(c.x, half, 1.0 - half) : 0.5;
    c.y = std::isfinite(c.y) ? std::clamp(c.y, half, 1.0 - half) : 0.5;
    return c;
}

VirtualSetCamera interpolateVirtualSetCamera(const VirtualSetCamera &from, const VirtualSetCamera &to, double progress)
{
    double p = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 1.0;
    // Slow at both ends: a progress of 0.25 becomes 0.0625 × 2.5, about 0.156.
    p = p * p * (3.0 - 2.0 * p);
    const VirtualSetCamera a = normaliseVirtualSetCamera(from);
    const VirtualSetCamera b = normaliseVirtualSetCamera(to);
    VirtualSetCamera c;
    c.name = p < 0.5 ? a.name : b.name;
    c.x = a.x + (b.x - a.x) * p;
    c.y = a.y + (b.y - a.y) * p;
    // Interpolating the logarithm makes the zoom change by equal ratios: half way from 1 to 4 is
    // 2, not 2.5. Normalising has made both zooms at least 1, so the logarithms are defined.
    c.zoom = std::exp(std::log(a.zoom) + (std::log(b.zoom) - std::log(a.zoom)) * p);
    return c;
}

int virtualSetSpeedMs(const QString &code)
{
    const QString c = code.trimmed().toUpper();
    if (c == QLatin1String("F"))
        return 1000;
    if (c == QLatin1String("M"))
        return 2000;
    if (c == QLatin1String("S"))
        return 4000;
    if (c == QLatin1String("C"))
        return 0;
    return -1;
}

namespace {

// A rectangle of the set seen through the camera, as an output position.
InputPosition setRectPosition(const QRectF &rect, const VirtualSetCamera &camera, InputPosition p)
{
    const VirtualSetCamera c = normaliseVirtualSetCamera(camera);
    p.zoomX = rect.width() * c.zoom;
    p.zoomY = rect.height() * c.zoom;
    // For the newsroom "screen", centred at 0.74, 0.32, the shot of that name has the same centre,
    // so both pans are 0 and zoomX is 0.36 × 2.2 = 0.792. In the wide shot panX is 2 × 0.24 =
    // 0.48.
    p.panX = 2.0 * c.zoom * (rect.center().x() - c.x);
    p.panY = 2.0 * c.zoom * (c.y - rect.center().y()); // up is positive
    return p;
}

} // namespace

InputPosition virtualSetBackgroundPosition(const VirtualSetCamera &camera)
{
    return setRectPosition(QRectF(0, 0, 1, 1), camera, InputPosition());
}

InputPosition virtualSetLayerPosition(const VirtualSetShapeLayer &layer, const VirtualSetCamera &camera)
{
    return setRectPosition(layer.rect, camera, defaultLayerPosition());
}

} // namespace kelm
