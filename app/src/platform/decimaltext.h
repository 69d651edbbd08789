// Decimal numbers as short texts. Pure function, any thread.
#pragma once

#include <QString>

namespace kelm {

// Fixed notation with the given decimals, trailing zeros and a trailing point removed.
QString formatDecimal(double value, int decimals);

} // namespace kelm
