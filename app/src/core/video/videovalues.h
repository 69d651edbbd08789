// Names in the Values of the picture functions: property names and effect names. Any thread.
#pragma once

#include <QString>

namespace kelm {

// Names, property names and keywords match in any letter case.
bool sameName(const QString &name, const char *candidate);

// Blanks removed, any case: GaussianBlur or Blur 0, LUT 1, AlphaMask or Mask 2.
bool parseEffectName(const QString &text, int *type);
// The name a new effect entry of the type shows: "Gaussian Blur", "LUT" or "Alpha Mask".
QString effectDisplayName(int type);

} // namespace kelm
