#include "core/xmlescape.h"

#include <array>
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

void appendXmlEscaped(QString &out, QStringView text)
{
    // The characters below 0xD800 that go out unchanged, by their low seven bits' table for
    // ASCII: one look-up in the loop that every character of a long document passes.
    static constexpr auto plainAscii = [] {
        std::array<bool, 128> plain{};
        for (int c = 0x20; c < 128; ++c)
            plain[size_t(c)] = c != '"' && c != '&' && c != '\'' && c != '<' && c != '>';
        return plain;
    }();
    const char16_t *const data = reinterpret_cast<const char16_t *>(text.data());
    const qsizetype n = text.size();
    qsizetype run = 0; // start of the characters that go out unchanged
    const auto flush = [&](qsizetype end) {
        if (end > run)
            out.append(reinterpret_cast<const QChar *>(data) + run, end - run);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i];
        if (c < 128 ? plainAscii[c] : c < 0xD800)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(data[i + 1])) {
            ++i;
            continue;
        }
        if (c >= 0xE000 && c != 0xFFFE && c != 0xFFFF)
            continue;
        flush(i);
        run = i + 1;
        switch (c) {
        case '"': out += QStringView(u"&quot;"); break;
        case '&': out += QStringView(u"&amp;"); break;
        case '\'': out += QStringView(u"&apos;"); break;
        case '<': out += QStringView(u"&lt;"); break;
        case '>': out += QStringView(u"&gt;"); break;
        default:
            if (xmlTextAllowsCodePoint(c)) // lone surrogates are dropped here too
                out += QChar(c);
        }
    }
    flush(n);
}

QString xmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    appendXmlEscaped(out, text);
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
