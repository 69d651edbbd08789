#include "core/valueparsing.h"

#include <cmath>

namespace kelm {
namespace {

bool isHexText(const QString &t)
{
    for (QChar c : t) {
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7f)
            return false;
    }
    return true;
}

bool readFinite(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok); // C locale
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

} // namespace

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
    if (t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    return readFinite(t, value);
}

bool parseNumberList(const QString &text, int count, QList<double> *values)
{
    const QStringList pieces = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (pieces.size() != count)
        return false;
    QList<double> out;
    out.reserve(count);
    for (const QString &piece : pieces) {
        double v = 0;
        if (!readFinite(piece.trimmed(), &v))
            return false;
        out << v;
    }
    *values = out;
    return true;
}

bool findNameIgnoringCase(const QString &name, const QStringList &names, QString *found)
{
    for (const QString &candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
            *found = candidate;
            return true;
        }
    }
    return false;
}

} // namespace kelm
