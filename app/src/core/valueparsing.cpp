/*
 * Reads the texts that functions take as values. parseInteger and parseNumber do the basic
 * reading, and the range, millisecond, list and decimal comma forms build on them. A parser with a
 * target returns whether it could read the text and leaves the target alone if not, so a caller
 * may set a default first; splitPropertyValue is the exception and fills its target either way.
 */
#include "core/valueparsing.h"

#include <QtNumeric>
#include <cctype>

namespace kelm {
namespace {

// The cast is needed because isxdigit is undefined for negative values, and the 0x7f test keeps
// the answer to ASCII in any locale. Empty text passes, so the caller checks the length.
bool isHexText(const QString &t)
{
    for (QChar c : t) {
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7f)
            return false;
    }
    return true;
}

} // namespace

// Spaces around the number are allowed; "12.5", empty text and values beyond int are refused.
bool parseInteger(const QString &text, int *value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10); // C locale
    if (ok)
        *value = v;
    return ok;
}

bool parseNumber(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // C locale; takes "inf" and "nan"
    // NaN must stop here: it is neither below nor above a bound, so it would pass the range checks
    // of the callers.
    if (!ok || !qIsFinite(v))
        return false;
    *value = v;
    return true;
}

bool parseMilliseconds(const QString &text, int *ms)
{
    int v = 0;
    if (!parseInteger(text, &v) || v < 0)
        return false;
    *ms = v;
    return true;
}

// Empty text succeeds without writing *ms, so the caller must have set it.
bool parseOptionalMilliseconds(const QString &text, int *ms)
{
    return text.trimmed().isEmpty() || parseMilliseconds(text, ms);
}

bool parseBoolean(const QString &text, bool *value, BooleanDigits digits)
{
    const QString t = text.trimmed();
    const bool withDigits = digits == BooleanDigits::Accepted;
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || (withDigits && t == QLatin1String("1"))) {
        *value = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || (withDigits && t == QLatin1String("0"))) {
        *value = false;
        return true;
    }
    return false;
}

// Takes On and Off besides what parseBoolean reads with digits.
bool parseBoolValue(const QString &text, bool *value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("On"), Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (t.compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    return parseBoolean(t, value, BooleanDigits::Accepted);
}

// Text that cannot be read counts as false.
bool isTrueText(const QString &text)
{
    bool value = false;
    return parseBoolean(text, &value) && value;
}

// Eight digits start with the alpha: "80FF0000" is a half transparent red. Other text gives an
// invalid colour, which the caller has to test for.
QColor parseColourText(const QString &text)
{
    QString t = text.trimmed();
    // Only hexadecimal text gets the "#": six-letter names such as "yellow" stay names.
    if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')) && (t.size() == 6 || t.size() == 8) && isHexText(t))
        t.prepend(QLatin1Char('#'));
    return QColor::fromString(t);
}

bool parseDecimal(const QString &text, double *value)
{
    QString t = text.trimmed();
    // One comma without a point is a decimal comma, so "1,5" is 1.5 and "1,234" is 1.234, not a
    // thousand. "1,234.5" is left as it is and refused.
    if (t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    return parseNumber(t, value);
}

bool parseNumberList(const QString &text, int count, QList<double> *values)
{
    // Empty pieces are kept so that "1,,3" counts as three and fails on the middle one, instead of
    // passing as a list of two.
    const QStringList pieces = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (pieces.size() != count)
        return false;
    QList<double> out;
    out.reserve(count);
    for (const QString &piece : pieces) {
        double v = 0;
        if (!parseNumber(piece, &v))
            return false;
        out << v;
    }
    *values = out;
    return true;
}

bool parseIntInRange(const QString &text, int lo, int hi, int *value)
{
    int v = 0;
    if (!parseInteger(text, &v) || v < lo || v > hi)
        return false;
    *value = v;
    return true;
}

// Both bounds are allowed values.
bool parseNumberInRange(const QString &text, double lo, double hi, double *value, DecimalComma comma)
{
    double v = 0;
    const bool read = comma == DecimalComma::Accepted ? parseDecimal(text, &v) : parseNumber(text, &v);
    if (!read || v < lo || v > hi)
        return false;
    *value = v;
    return true;
}

bool splitPropertyValue(const QString &text, PropertyValue *out)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Without a comma the whole text becomes the name and the value is empty, though the result is
    // false.
    out->name = (comma < 0 ? text : text.left(comma)).trimmed();
    out->value = comma < 0 ? QString() : text.mid(comma + 1).trimmed();
    return comma >= 0;
}

bool findNameIgnoringCase(const QString &name, const QStringList &names, QString *found)
{
    for (const QString &candidate : names) {
        // The list's own spelling is handed back, and the first match wins if names differ only in
        // case.
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
            *found = candidate;
            return true;
        }
    }
    return false;
}

} // namespace kelm
