// Value texts of function calls: numbers, milliseconds, switches, colours, number lists, names.
// Every number is read from trimmed text in the C locale; "inf" and "nan" are no numbers. Any thread.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

// A base-10 whole number; a leading sign is allowed.
bool parseInteger(const QString &text, int *value);
// A finite decimal with a point; "1e3" reads, "1,5" does not.
bool parseNumber(const QString &text, double *value);
// A whole count of milliseconds, at least 0.
bool parseMilliseconds(const QString &text, int *ms);
// As parseMilliseconds, but blank text keeps *ms (the caller's default) and reads as valid.
bool parseOptionalMilliseconds(const QString &text, int *ms);

// Whether a switch may also be written "1" or "0".
enum class BooleanDigits { Refused, Accepted };
// "True" or "False" in any case.
bool parseBoolean(const QString &text, bool *value, BooleanDigits digits = BooleanDigits::Refused);
// "True" or "On" in any case, or "1", and "False" or "Off" in any case, or "0": the truth words of
// function values. Any other text, also an empty one, leaves *value alone.
bool parseBoolValue(const QString &text, bool *value);
// "True" in any case; every other text, valid or not, reads as false.
bool isTrueText(const QString &text);

// Whether a lone comma may stand for the decimal point ("1,5"), as parseDecimal reads it.
enum class DecimalComma { Refused, Accepted };
// A whole number as parseInteger reads it with lo <= value <= hi; *value untouched otherwise.
bool parseIntInRange(const QString &text, int lo, int hi, int *value);
// A finite number with lo <= value <= hi; *value untouched otherwise.
bool parseNumberInRange(const QString &text, double lo, double hi, double *value,
                        DecimalComma comma = DecimalComma::Refused);

// A "<Property>,<value>" text split at its first comma, both parts trimmed.
struct PropertyValue
{
    QString name;
    QString value;
};
// False without a comma; then the whole trimmed text is the name and the value is empty.
bool splitPropertyValue(const QString &text, PropertyValue *out);

// A colour name ("red", "yellow") or hexadecimal text with or without "#"; invalid otherwise.
QColor parseColourText(const QString &text);
// A finite decimal; "1,5" reads as 1.5 when the comma is the only separator.
bool parseDecimal(const QString &text, double *value);
// Exactly `count` comma-separated finite numbers.
bool parseNumberList(const QString &text, int count, QList<double> *values);
// The list's spelling of the first entry equal to `name` ignoring case.
bool findNameIgnoringCase(const QString &name, const QStringList &names, QString *found);

} // namespace kelm
