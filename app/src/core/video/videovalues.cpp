#include "core/video/videovalues.h"
#include "core/valueparsing.h"

#include <array>

namespace kelm {

bool sameName(const QString &name, const char *candidate)
{
    return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
}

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

bool parseIntInRange(const QString &text, int lo, int hi, int *value)
{
    int v = 0;
    if (!parseInteger(text, &v) || v < lo || v > hi)
        return false;
    *value = v;
    return true;
}

QString valueInRange(const QString &value, const QString &name, double lo, double hi, double *out)
{
    double v = 0;
    if (parseDecimal(value, &v) && v >= lo && v <= hi) {
        if (out)
            *out = v;
        return QString();
    }
    return QStringLiteral("%1 must be %2 to %3.").arg(name, QString::number(lo, 'g', 6), QString::number(hi, 'g', 6));
}

bool parseEffectName(const QString &text, int *type)
{
    QString name = text.trimmed();
    name.removeIf([](QChar c) { return c.isSpace(); });
    static const struct {
        const char *word;
        int type;
    } names[] = {{"GaussianBlur", 0}, {"Blur", 0}, {"LUT", 1}, {"AlphaMask", 2}, {"Mask", 2}};
    for (const auto &entry : names) {
        if (name.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0) {
            *type = entry.type;
            return true;
        }
    }
    return false;
}

QString effectDisplayName(int type)
{
    static const std::array<const char *, 3> names{"Gaussian Blur", "LUT", "Alpha Mask"};
    return QLatin1String(type >= 0 && type < int(names.size()) ? names[size_t(type)] : names[0]);
}

} // namespace kelm
