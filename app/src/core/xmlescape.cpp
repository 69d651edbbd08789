#include "core/xmlescape.h"

#include <cmath>

namespace kelm {

namespace {

bool xmlTextAllowsCodePoint(char32_t c)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    return c != 0xFFFE && c != 0xFFFF;
}

} // namespace

QString xmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += ch;
            out += text.at(++i);
            continue;
        }
        switch (ch.unicode()) {
        case '"': out += QLatin1String("&quot;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default:
            if (xmlTextAllowsCodePoint(ch.unicode())) // lone surrogates are dropped here too
                out += ch;
        }
    }
    return out;
}

QString xmlAttrEscaped(const QString &text)
{
    QString out = xmlEscaped(text);
    out.replace(QLatin1String("&apos;"), QLatin1String("'"));
    return out;
}

QString newsXmlEscaped(const QString &text)
{
    QString out = xmlAttrEscaped(text);
    out.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    return out;
}

QString roundedDecimalText(double value, int decimals, int digits)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale; // std::round goes half away from zero
    QString text = QString::asprintf("%.*g", digits, rounded == 0.0 ? 0.0 : rounded);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace kelm
