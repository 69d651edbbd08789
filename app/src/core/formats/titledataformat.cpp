/*
 * Turns a bound data value into display text by replacing each placeholder of a pattern with a
 * formatted piece. A named type goes through typedPiece, while the Auto type goes through
 * autoPiece, which works out from the specifier and the value how to read it. Both return the
 * value itself when no reading fits, so callers need no error path.
 */
#include "core/formats/titledataformat.h"

#include "core/numberformat.h"
#include "core/timeformat.h"
#include "core/valueparsing.h"

#include <QLocale>
#include <cmath>

namespace kelm {
namespace {

// Type names match in any case. Text and unknown types fall through to the last line, which
// ignores the specifier.
QString typedPiece(const QString &type, const QString &specifier, const QString &value)
{
    double number = 0;
    const bool isNumber = readDataNumber(value, &number);
    if (type.compare(QLatin1String("Number"), Qt::CaseInsensitive) == 0)
        return isNumber ? formatNumberSpecifier(specifier, number) : value;
    if (type.compare(QLatin1String("Milliseconds"), Qt::CaseInsensitive) == 0) {
        // Rounding comes first because the conversion cuts toward zero: 1999.6 becomes 2000 ms,
        // not 1999.
        const double rounded = std::round(number);
        qint64 ms = 0;
        if (!isNumber || !wholeNumberTowardZero(rounded, &ms))
            return value;
        QString pattern = specifier.isEmpty() ? QStringLiteral("hh:mm:ss") : specifier;
        // Backslashes that escape separators are dropped, so "hh\:mm" is used as "hh:mm".
        pattern.remove(QLatin1Char('\\'));
        return formatDurationPattern(ms, pattern);
    }
    if (type.compare(QLatin1String("DateTime"), Qt::CaseInsensitive) == 0) {
        const QDateTime dt = parseDataDateTime(value);
        if (!dt.isValid())
            return value;
        const QLocale locale;
        // These one-letter specifiers are case-sensitive: "d" is the short date and "D" the long
        // one. They follow the default locale, and longer specifiers are taken as patterns.
        if (specifier.isEmpty() || specifier == QLatin1String("G") || specifier == QLatin1String("g"))
            return locale.toString(dt, QLocale::ShortFormat);
        if (specifier == QLatin1String("d"))
            return locale.toString(dt.date(), QLocale::ShortFormat);
        if (specifier == QLatin1String("D"))
            return locale.toString(dt.date(), QLocale::LongFormat);
        if (specifier == QLatin1String("t"))
            return locale.toString(dt.time(), QLocale::ShortFormat);
        if (specifier == QLatin1String("T"))
            return locale.toString(dt.time(), QLocale::LongFormat);
        return formatDateTimePattern(specifier, dt);
    }
    return value;
}

// Clears *served when the letter is no number format or the number does not convert for 'D'; the
// caller then tries other readings. A precision of -1 means none was given: 'F', 'N' and 'P' then
// use two decimals, and 'C' ignores it altogether.
QString autoNumberPiece(QChar letter, int precision, double number, bool *served)
{
    *served = true;
    const int working = precision < 0 ? 2 : precision;
    qint64 whole = 0;
    switch (letter.unicode()) {
    case 'C':
        return QLocale().toCurrencyString(number);
    case 'D':
        if (wholeNumberTowardZero(number, &whole))
            return zeroPadded(whole, precision);
        break;
    case 'F':
        // Plain digits with a point in every locale, whereas 'N' below follows the default
        // locale's separators.
        return QString::number(number, 'f', working);
    case 'N':
        return QLocale().toString(number, 'f', working);
    case 'P':
        // The value is a fraction: 0.256 with precision 1 gives "25.6 %".
        return QString::number(number * 100.0, 'f', working) + QStringLiteral(" %");
    }
    *served = false;
    return QString();
}

QString autoPiece(const QString &specifier, const QString &value)
{
    if (specifier.isEmpty())
        return value;
    const QString trimmed = value.trimmed();
    double number = 0;
    const bool isNumber = parseNumber(trimmed, &number);
    // Only the first letter picks the number format, in either case, so a numeric value with
    // "dd.MM" is served as 'D' and never reaches the date readings.
    const QChar letter = specifier.at(0).toUpper();
    int precision = -1;
    // Text after the letter that is not an integer counts as precision 0, while a lone letter
    // keeps -1.
    if (specifier.size() >= 2 && !parseInteger(specifier.mid(1), &precision))
        precision = 0;
    if (isNumber) {
        bool served = false;
        QString piece = autoNumberPiece(letter, precision, number, &served);
        if (served)
            return piece;
    }
    QDateTime dt = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dt.isValid())
        return formatDateTimePattern(specifier, dt);
    // Reached by numbers whose specifier is no number format: 90000 with "mm:ss" starts with 'M',
    // is no date, and so is formatted as 90000 ms.
    qint64 ms = 0;
    if (isNumber && (specifier.contains(QLatin1Char('m')) || specifier.contains(QLatin1Char('s')))
        && wholeNumberTowardZero(number, &ms))
        return formatDurationPattern(ms, specifier);
    return value;
}

} // namespace

const QStringList &titleDataFormatTypes()
{
    // This spelling is what the binding stores. A new type also needs a branch in typedPiece, or
    // its values show unformatted.
    static const QStringList types{QStringLiteral("Text"), QStringLiteral("Number"), QStringLiteral("Milliseconds"),
                                   QStringLiteral("DateTime")};
    return types;
}

const QRegularExpression &valuePlaceholderExpression()
{
    // The specifier cannot contain braces, and "{0:}" matches with an empty one, just like "{0}".
    static const QRegularExpression expression(QStringLiteral("\\{0(?::([^{}]*))?\\}"));
    return expression;
}

QString formatTitleDataValue(const QString &pattern, const QString &formatType, const QString &value)
{
    // The bare placeholder of the Auto and Text types shows the value as it is: most bound fields
    // take this road on every data change, so it skips the placeholder search.
    if ((pattern.isEmpty() || pattern == QLatin1String("{0}")) && (formatType.isEmpty() || formatType == QLatin1String("Text")))
        return value;
    // Types that missed the shortcut above, such as "text" or one with blanks around it, still
    // work because the type is trimmed here and compared without case.
    const QString type = formatType.trimmed();
    if (type.isEmpty() || type.compare(QLatin1String("Auto"), Qt::CaseInsensitive) == 0)
        return formatAutoValue(pattern, value);
    return replaceValuePlaceholders(pattern.isEmpty() ? QStringLiteral("{0}") : pattern,
                                    [&](const QString &specifier) { return typedPiece(type, specifier, value); });
}

QString formatAutoValue(const QString &pattern, const QString &value)
{
    return replaceValuePlaceholders(pattern.isEmpty() ? QStringLiteral("{0}") : pattern,
                                    [&](const QString &specifier) { return autoPiece(specifier, value); });
}

} // namespace kelm
