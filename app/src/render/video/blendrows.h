// Row kernels for pictures drawn at their own size into a premultiplied ARGB32 target, giving
// the same pixels as Qt's raster blending for the same opacity.
#pragma once

#include <QtGlobal>

namespace kelm::video {

// The 0..255 constant alpha Qt's raster engine blends with for a painter opacity.
int rasterConstAlpha(double opacity);

// target[i] = target[i] + source[i] * constAlpha / 255 per channel, saturated (additive
// blending of a premultiplied source at an opacity). An opaque source has no alpha channel
// (32-bit RGB): its alpha byte is taken as 255.
void addScaledRow(quint32 *target, const quint32 *source, int count, int constAlpha, bool opaqueSource);

// target[i] = source[i] at constAlpha laid over opaque black (SourceOver of an opaque picture
// at an opacity onto a black target): the colour scaled, alpha 255.
void scaleOverBlackRow(quint32 *target, const quint32 *source, int count, int constAlpha);

} // namespace kelm::video
