#include "core/titles/titlevalues.h"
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

bool applyNumericStep(const QString &fieldText, const QString &value, QString *result, QString *error)
{
    const QString t = value.trimmed();
    const bool up = t.startsWith(QLatin1String("+="));
    if (!up && !t.startsWith(QLatin1String("-=")))
        return false;
    double step = 0;
    if (!parseNumber(t.mid(2).trimmed(), &step)) {
        *error = QStringLiteral("Value must be +=<number> or -=<number>.");
        return true;
    }
    const QString current = fieldText.trimmed();
    double number = 0;
    if (!current.isEmpty() && !parseNumber(current, &number)) {
        *error = QStringLiteral("The field text \"%1\" is not a number.").arg(fieldText);
        return true;
    }
    *result = QString::number(up ? number + step : number - step, 'g', 15);
    return true;
}

bool parseTimeToMs(const QString &text, qint64 *ms)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() > 3)
        return false;
    double total = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        const bool last = i == parts.size() - 1;
        if (part.isEmpty() || part.startsWith(QLatin1Char('-')) || part.startsWith(QLatin1Char('+')))
            return false;
        double v = 0;
        int whole = 0;
        if (last ? !parseNumber(part, &v) : !parseInteger(part, &whole))
            return false;
        total = total * 60 + (last ? v : whole);
    }
    if (!std::isfinite(total) || total > 1e12)
        return false;
    *ms = qRound64(total * 1000.0);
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
    if (text == field.text)
        return;
    field.text = text;
    if (!field.tickerType)
        field.textChangedMs = nowMs;
}

} // namespace kelm
