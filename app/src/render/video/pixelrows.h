// One row of pixels between ARGB32 premultiplied bytes and four premultiplied floats per pixel,
// the conversions at both ends of the CPU picture processing. Exact: vector and scalar forms
// give the same values.
#pragma once

#include <QRgb>

namespace kelm::video {

// Each byte / 255, in red, green, blue, alpha order.
void bytesToFloatRow(const QRgb *in, float *out, int count);
// Each channel lround(clamp(v, 0, 1) x 255) (NaN gives 0), and colour never above alpha.
void floatRowToBytes(const float *in, QRgb *out, int count);

} // namespace kelm::video
