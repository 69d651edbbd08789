// Value texts of the picture functions: switches, whole numbers in a range, layer and effect
// numbers, effect names. Any thread.
#pragma once

#include <QString>

namespace kelm {

// Names, property names and keywords match in any letter case.
bool sameName(const QString &name, const char *candidate);

// "True", "On" or "1" and "False", "Off" or "0"; the words in any letter case.
bool parseBoolValue(const QString &text, bool *value);
// A trimmed base-10 whole number within lo..hi.
bool parseIntInRange(const QString &text, int lo, int hi, int *value);
// Empty when the decimal Value lies in lo..hi, else "<name> must be <lo> to <hi>.".
QString valueInRange(const QString &value, const QString &name, double lo, double hi, double *out = nullptr);

// Blanks removed, any case: GaussianBlur or Blur 0, LUT 1, AlphaMask or Mask 2.
bool parseEffectName(const QString &text, int *type);
// The name a new effect entry of the type shows: "Gaussian Blur", "LUT" or "Alpha Mask".
QString effectDisplayName(int type);

} // namespace kelm
