// Text forms and escaping of the API documents. Pure functions, any thread.
#pragma once

#include "core/xmlescape.h"

#include <QString>

namespace kelm {

struct InputItem;

// Volume 0..100 through the fader curve (x^4 in single precision), %g with 7 digits.
QString faderText(double volume);
// A peak level, %g with 7 digits; 1e-7 and less give "0".
QString meterText(float level);
// %g with 6 significant digits (decibels, balance).
QString decimalText6(double value);
QString inputStateName(const InputItem &input);
bool isMediaInputKind(int kind);

} // namespace kelm
