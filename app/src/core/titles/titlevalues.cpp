/*
 * Converts the value texts of title functions and writes them into fields. Reading numbers and
 * colours is left to the shared parsers. Text that cannot be read leaves the result or the field
 * as it was.
 */
#include "core/titles/titlevalues.h"

#include "core/namelimits.h"
#include "core/valueparsing.h"

#include <cmath>

namespace kelm {

QString titleFieldKindName(int kind)
{
    switch (kind) {
    case TitleFieldText:
        return QStringLiteral("text");
    case TitleFieldImage:
        return QStringLiteral("image");
    case TitleFieldColour:
        return QStringLiteral("colour");
    }
    return QString();
}

// The return value says whether the Value was a step, not whether it worked: "+=x" returns true
// with *error set and *result untouched. Results carry 15 significant digits, which hides binary
// rounding: 0.1 with "+=0.2" gives 0.3.
bool applyNumberAdjustment(const QString &fieldText, const QString &value, QString *result, QString *error)
{
    const QString t = value.trimmed();
    const bool up = t.startsWith(QLatin1String("+="));
    if (!up && !t.startsWith(QLatin1String("-=")))
        return false;
    double step = 0;
    if (!parseNumber(t.mid(2).trimmed(), &step)) {
        if (error)
            *error = QStringLiteral("Value must be +=<number> or -=<number>.");
        return true;
    }
    const QString current = fieldText.trimmed();
    // An empty field counts as 0, so "-=5" gives -5.
    double number = 0;
    if (!current.isEmpty() && !parseNumber(current, &number)) {
        if (error)
            *error = QStringLiteral("The field text \"%1\" is not a number.").arg(fieldText);
        return true;
    }
    *result = QString::number(up ? number + step : number - step, 'g', 15);
    return true;
}

// Each part multiplies the sum so far by 60: "1:02:03.5" goes 1, 62, 3723 and ends as 3723500.
// Parts are not held below 60, so "90:00" is 5400 seconds.
bool parseTimeToMs(const QString &text, qint64 *ms)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() > 3)
        return false;
    qint64 total = 0; // whole seconds
    double fraction = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        // parseNumber would take a sign, so signs are refused here.
        if (part.isEmpty() || part.startsWith(QLatin1Char('-')) || part.startsWith(QLatin1Char('+')))
            return false;
        double v = 0;
        // 1e12 s is past any show and keeps the sum far from overflow.
        if (!parseNumber(part, &v) || v > 1e12)
            return false;
        const double whole = std::floor(v);
        total = total * 60 + qint64(whole);
        if (total > qint64(1e12))
            return false;
        if (i == parts.size() - 1)
            fraction = v - whole; // fractions of the parts before the last are dropped
    }
    *ms = total * 1000 + qRound64(fraction * 1000.0);
    return true;
}

void setTitleFieldValue(TitleField &field, const QString &text, qint64 nowMs)
{
    if (field.kind == TitleFieldColour) {
        const QColor c = parseColourText(text);
        if (c.isValid())
            field.colour = c;
        return;
    }
    // Every road into a field's text passes here; a caller past the bound gets the text cut.
    const QString kept = cappedTitleText(text);
    // Compared after the cut, so sending the same overlong text again is no change and sets no new
    // stamp.
    if (kept == field.text)
        return;
    field.text = kept;
    if (!field.tickerType)
        field.textChangedMs = nowMs;
}

} // namespace kelm
