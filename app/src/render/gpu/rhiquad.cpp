/*
 * Maps quad corners from output fractions, y down, to clip space, y up, and pairs them with the
 * source rectangle's texture coordinates in strip order.
 */
#include "render/gpu/rhiquad.h"

namespace kelm::video {

namespace {

QuadVertex quadCornerVertex(const float *corner, float u, float v)
{
    // x and y already carry the factor w: corner (1, 0, 1) gives clip position (1, 1, 0.5, 1).
    const float x = corner[0], y = corner[1], w = corner[2];
    return QuadVertex{2.0f * x - w, w - 2.0f * y, 0.5f * w, w, u, v};
}

} // namespace

Quad quadFromRect(const QRectF &r)
{
    Quad q;
    const float l = float(r.left()), t = float(r.top()), rt = float(r.right()), b = float(r.bottom());
    q.points = {l, t, 1, rt, t, 1, rt, b, 1, l, b, 1};
    return q;
}

void writeQuadVertices(const Quad &quad, bool flipV, QuadVertex out[4])
{
    const float left = float(quad.source.left()), right = float(quad.source.right());
    float top = float(quad.source.top()), bottom = float(quad.source.bottom());
    if (flipV) {
        top = 1.0f - top;
        bottom = 1.0f - bottom;
    }
    const float *p = quad.points.data();
    out[0] = quadCornerVertex(p + 0, left, top);
    out[1] = quadCornerVertex(p + 3, right, top);
    // The points run clockwise, so the strip's third vertex takes the fourth point.
    out[2] = quadCornerVertex(p + 9, left, bottom);
    out[3] = quadCornerVertex(p + 6, right, bottom);
}

} // namespace kelm::video
