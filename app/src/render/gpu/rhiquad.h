// Vertices of one quad for the GPU compositor's quad shader: clip position x, y, z, w, then u, v.
#pragma once

#include "render/video/drawlist.h"

namespace kelm::video {

struct QuadVertex
{
    float x, y, z, w, u, v;
};
static_assert(sizeof(QuadVertex) == 24);

// A colour quad covering r (output fractions), no input, invalid colour.
Quad quadFromRect(const QRectF &r);

// Triangle-strip order: top-left, top-right, bottom-left, bottom-right. flipV turns the source
// rectangle upside down, for textures rendered on a device whose framebuffer has Y up.
void writeQuadVertices(const Quad &quad, bool flipV, QuadVertex out[4]);

} // namespace kelm::video
