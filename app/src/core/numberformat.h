// Numbers of title data values: standard specifiers ("N2", "P1", "X4" ...) and custom patterns
// ("#,##0.00", "0%"). Reentrant; reads only its arguments and, for currency, the default locale.
#pragma once

#include <QString>

namespace kelm {

// The number in base 10 with its digits left-filled with "0" to `width`; a minus sign goes in front.
QString zeroPadded(qint64 number, int width);
// An empty specifier gives 15 significant digits; a letter with up to two digits is a standard specifier;
// anything else is a custom pattern.
QString formatNumberSpecifier(const QString &specifier, double number);
// "0" and "#" digits with "," grouping and "." point; text around the first digit run is kept;
// a "%" anywhere shows the number times 100. A pattern without "0" or "#" is returned as is.
QString formatNumberPattern(const QString &pattern, double number);

// The trimmed text as a finite number in the C locale, else in the default locale.
bool readDataNumber(const QString &text, double *number);
// The number cut toward zero, when it fits a 64-bit integer.
bool wholeNumberTowardZero(double number, qint64 *whole);

} // namespace kelm
