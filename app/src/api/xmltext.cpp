#include "api/xmltext.h"

#include "core/inputitem.h"

#include <QtMath>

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

QString xmlGText(double value, int digits)
{
    QString text = QString::asprintf("%.*g", digits, value);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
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

QString faderText(double volume)
{
    const float x = float(qBound(0.0, volume, 100.0) / 100.0);
    const float curve = x * x * x * x * 100.0f;
    return xmlGText(double(curve), 7);
}

QString meterText(float level)
{
    if (!(level > 0.0000001f))
        return QStringLiteral("0");
    return xmlGText(double(level), 7);
}

QString decimalText6(double value)
{
    return xmlGText(value, 6);
}

bool isMediaInputKind(int kind)
{
    // Video, VideoList, Photos, ImageSequence, PowerPoint, Replay, ReplayPreview, YouTube
    switch (kind) {
    case 3: case 8: case 9: case 10: case 14: case 18: case 19: case 25:
        return true;
    default:
        return false;
    }
}

QString inputStateName(const InputItem &input)
{
    static const QString running = QStringLiteral("Running");
    static const QString paused = QStringLiteral("Paused");
    switch (input.type) {
    case 4: case 5: case 11: case 12: case 13: case 15: case 20: case 24: case 29:
        return running;
    case 6:
        for (const TitleField &field : input.titleFields) {
            if (field.countdown.mode == 1)
                return running;
        }
        return paused;
    case 22: // the chat connection state is not kept in the engine yet
        return paused;
    default:
        break;
    }
    if (isMediaInputKind(input.type)) {
        if (input.playing)
            return running;
        return input.completed ? QStringLiteral("Completed") : paused;
    }
    return paused;
}

} // namespace kelm
