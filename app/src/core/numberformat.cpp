/*
 * Turns numbers into text for a specifier and reads numbers back from text. formatNumberSpecifier
 * splits the work: a letter with up to two digits goes to standardNumber, other non-empty text to
 * formatNumberPattern, which takes the pattern apart and assembles the digits itself. Conversions
 * to a 64-bit integer first test the size against one shared limit and report failure instead of
 * overflowing. The default locale is consulted for currency and for the second attempt in
 * readDataNumber.
 */
#include "core/numberformat.h"

#include "core/valueparsing.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace kelm {
namespace {

// Past 2^63 a double has no exact 64-bit integer; such numbers keep the "g" form.
constexpr double kNumberWholeLimit = 9.2e18;

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The negated comparison also turns
// NaN away, which a plain >= test would let through to the cast.
bool roundedWhole(double number, qint64 *whole)
{
    const double r = std::round(number);
    if (!(std::fabs(r) < kNumberWholeLimit))
        return false;
    *whole = qint64(r);
    return true;
}

// "1.23e+03" -> mantissa with the exponent signed and at least three digits.
QString exponentForm(double number, int decimals, QChar letter)
{
    const QString raw = QString::number(number, 'e', decimals);
    const qsizetype e = raw.indexOf(QLatin1Char('e'));
    if (e < 0)
        return raw;
    QString digits = raw.mid(e + 1);
    QChar sign = QLatin1Char('+');
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        sign = digits.at(0);
        digits.remove(0, 1);
    }
    while (digits.size() < 3)
        digits.prepend(QLatin1Char('0'));
    return raw.left(e) + letter + sign + digits;
}

QString groupedFixed(double number, int decimals)
{
    // The C locale leaves out group separators by default; resetting the options brings them back,
    // so 1234.5 with two decimals gives "1,234.50".
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toString(number, 'f', decimals);
}

QString standardNumber(QChar letter, int precision, double number)
{
    // A precision of -1 means none was given. The fallback depends on the letter: 2 here, 6 for E,
    // 15 for G.
    const int working = precision < 0 ? 2 : precision;
    const QChar upper = letter.toUpper();
    qint64 whole = 0;
    switch (upper.unicode()) {
    case 'C':
        return QLocale().toCurrencyString(number, QString(), working);
    case 'D':
        if (!roundedWhole(number, &whole))
            break;
        return zeroPadded(whole, precision);
    case 'E':
        return exponentForm(number, precision < 0 ? 6 : precision, letter == upper ? QLatin1Char('E') : QLatin1Char('e'));
    case 'F':
        return QString::number(number, 'f', working);
    case 'N':
        return groupedFixed(number, working);
    case 'P':
        return QString::number(number * 100.0, 'f', working) + QStringLiteral(" %");
    case 'X': {
        if (!roundedWhole(number, &whole))
            break;
        QString hex = QString::number(whole, 16);
        if (letter == upper)
            hex = hex.toUpper();
        return hex.rightJustified(precision, QLatin1Char('0'));
    }
    case 'G':
        return QString::number(number, 'g', precision < 1 ? 15 : precision);
    }
    // D and X end up here when the number is too large for a 64-bit integer or not finite.
    return QString::number(number, 'g', 15);
}

} // namespace

QString zeroPadded(qint64 number, int width)
{
    const bool negative = number < 0;
    // The magnitude of the smallest qint64 does not fit a qint64; go through the unsigned type.
    const quint64 magnitude = negative ? quint64(0) - quint64(number) : quint64(number);
    QString digits = QString::number(magnitude);
    if (width > 0 && digits.size() < width)
        digits = digits.rightJustified(width, QLatin1Char('0'));
    if (negative)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

QString formatNumberSpecifier(const QString &specifier, double number)
{
    if (specifier.isEmpty())
        return QString::number(number, 'g', 15);
    // "N123" has three digits, fails this test and goes on as a pattern.
    static const QRegularExpression standard(QStringLiteral("^([FfNnDdPpCcEeGgXx])(\\d{0,2})$"));
    const QRegularExpressionMatch m = standard.match(specifier);
    if (!m.hasMatch())
        return formatNumberPattern(specifier, number);
    const QString digits = m.captured(2);
    return standardNumber(m.captured(1).at(0), digits.isEmpty() ? -1 : digits.toInt(), number);
}

QString formatNumberPattern(const QString &pattern, double number)
{
    // Scaled once, however many "%" there are, and before any digits are made; the "%" itself
    // stays as literal text.
    if (pattern.contains(QLatin1Char('%')))
        number *= 100.0;
    qsizetype start = -1;
    for (qsizetype i = 0; i < pattern.size() && start < 0; ++i) {
        if (pattern[i] == QLatin1Char('0') || pattern[i] == QLatin1Char('#'))
            start = i;
    }
    if (start < 0)
        return pattern;
    qsizetype end = start;
    while (end < pattern.size() && QStringLiteral("0#,.").contains(pattern[end]))
        ++end;
    const QString run = pattern.mid(start, end - start);
    const qsizetype point = run.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? run : run.left(point);
    const QString fractionPart = point < 0 ? QString() : run.mid(point + 1);

    // In the fraction "0" is a required digit and "#" an optional one: "0.0#" has one of each, so
    // 2.5 is first printed as "2.50" and then trimmed to "2.5".
    const int minDecimals = int(fractionPart.count(QLatin1Char('0')));
    const int decimals = minDecimals + int(fractionPart.count(QLatin1Char('#')));
    const int minInteger = int(integerPart.count(QLatin1Char('0')));
    const bool grouping = integerPart.contains(QLatin1Char(','));

    const QString fixed = QString::number(std::fabs(number), 'f', decimals);
    const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
    QString integerDigits = dot < 0 ? fixed : fixed.left(dot);
    QString fractionDigits = dot < 0 ? QString() : fixed.mid(dot + 1);
    while (fractionDigits.size() > minDecimals && fractionDigits.endsWith(QLatin1Char('0')))
        fractionDigits.chop(1);
    // Without a "0" before the point a lone zero is dropped, so "#.##" shows 0.5 as ".5".
    if (integerDigits == QLatin1String("0") && minInteger == 0)
        integerDigits.clear();
    integerDigits = integerDigits.rightJustified(minInteger, QLatin1Char('0'));
    if (grouping) {
        // Working from the right keeps the remaining positions valid: 1234567 gets its commas at
        // 4, then at 1.
        for (qsizetype i = integerDigits.size() - 3; i > 0; i -= 3)
            integerDigits.insert(i, QLatin1Char(','));
    }
    QString text = integerDigits;
    if (!fractionDigits.isEmpty())
        text += QLatin1Char('.') + fractionDigits;
    if (text.isEmpty())
        text = QStringLiteral("0");
    // The sign is decided after rounding, so -0.001 under "0.00" shows "0.00" and not "-0.00".
    static const QRegularExpression nonZeroDigit(QStringLiteral("[1-9]"));
    if (number < 0 && text.contains(nonZeroDigit))
        text.prepend(QLatin1Char('-'));
    return pattern.left(start) + text + pattern.mid(end);
}

bool readDataNumber(const QString &text, double *number)
{
    const QString t = text.trimmed();
    // This attempt comes first, so a text it accepts is never read by the default locale's rules
    // for points and commas.
    if (parseNumber(t, number))
        return true;
    bool ok = false;
    const double v = QLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *number = v;
    return true;
}

bool wholeNumberTowardZero(double number, qint64 *whole)
{
    // Drops the fraction without rounding: 2.7 gives 2 and -2.7 gives -2. NaN fails the comparison
    // below.
    const double t = std::trunc(number);
    if (!(std::fabs(t) < kNumberWholeLimit))
        return false;
    *whole = qint64(t);
    return true;
}

} // namespace kelm
