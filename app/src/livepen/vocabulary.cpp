/*
 * Translates between the words users type or read and the values the pen works with. Tools and
 * colours are positions in fixed tables, so the order of entries matters to typed numbers, aliases
 * and display names alike. Word matching trims the text and ignores case, and the tool and colour
 * parsers write their result only on success. Display texts are looked up through Qt's translator
 * and fall back to the Korean source text.
 */
#include "livepen/vocabulary.h"

#include "core/valueparsing.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kelm::livepen {
namespace {

// Indexed by tool number, so the order has to agree with toolNames() and with the aliases in
// parseTool(). The "LivePen" context must equal the one passed to translate(), or no translation
// is found.
const char *const kToolDisplayNames[] = {
    QT_TRANSLATE_NOOP("LivePen", "펜"),       QT_TRANSLATE_NOOP("LivePen", "형광펜"),
    QT_TRANSLATE_NOOP("LivePen", "화살표"),   QT_TRANSLATE_NOOP("LivePen", "직선"),
    QT_TRANSLATE_NOOP("LivePen", "타원"),     QT_TRANSLATE_NOOP("LivePen", "사각형"),
    QT_TRANSLATE_NOOP("LivePen", "지우개 (획 단위)"), QT_TRANSLATE_NOOP("LivePen", "레이저 포인터"),
};

// The English word is what parseColour() matches; the Korean one is the source text for display.
struct PaletteEntry
{
    QRgb rgb;
    const char *english;
    const char *korean;
};

// Position plus one is the number a user types. parseColour() has the upper limit 9 written out,
// so a change in length must be made there too.
const PaletteEntry kPalette[] = {
    {0xFF3B47, "Red", QT_TRANSLATE_NOOP("LivePen", "빨강")},
    {0xFF9F1A, "Orange", QT_TRANSLATE_NOOP("LivePen", "주황")},
    {0xFFE62E, "Yellow", QT_TRANSLATE_NOOP("LivePen", "노랑")},
    {0x39FF6A, "Green", QT_TRANSLATE_NOOP("LivePen", "초록")},
    {0x20E6FF, "Cyan", QT_TRANSLATE_NOOP("LivePen", "하늘색")},
    {0x4D7DFF, "Blue", QT_TRANSLATE_NOOP("LivePen", "파랑")},
    {0xFF3DE0, "Magenta", QT_TRANSLATE_NOOP("LivePen", "분홍")},
    {0xFFFFFF, "White", QT_TRANSLATE_NOOP("LivePen", "흰색")},
    {0x000000, "Black", QT_TRANSLATE_NOOP("LivePen", "검정")},
};

} // namespace

QString toolDisplayName(int tool)
{
    if (tool < 0 || tool >= int(std::size(kToolDisplayNames)))
        return QString();
    return QCoreApplication::translate("LivePen", kToolDisplayNames[tool]);
}

bool parseTool(const QString &text, int &tool)
{
    const QString word = text.trimmed();
    const QStringList &names = toolNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (word.compare(names.at(i), Qt::CaseInsensitive) == 0) {
            tool = int(i);
            return true;
        }
    }
    // Extra words, tried after the regular names. The values are tool numbers: 4 is the ellipse, 5
    // the rectangle.
    static const std::pair<const char *, int> aliases[] = {{"Circle", 4}, {"Square", 5}, {"Rect", 5}};
    for (const auto &[alias, value] : aliases) {
        if (word.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) {
            tool = value;
            return true;
        }
    }
    return false;
}

// Built on the first call and kept for the life of the program, so the reference stays valid.
// QColor::fromRgb() ignores the alpha byte, which makes the colours opaque.
const QList<QColor> &palette()
{
    static const QList<QColor> colours = [] {
        QList<QColor> list;
        for (const PaletteEntry &entry : kPalette)
            list.append(QColor::fromRgb(entry.rgb));
        return list;
    }();
    return colours;
}

QString paletteName(int index)
{
    if (index < 0 || index >= int(std::size(kPalette)))
        return QString();
    return QCoreApplication::translate("LivePen", kPalette[index].korean);
}

bool parseColour(const QString &text, QColor &colour)
{
    QString word = text.trimmed();
    if (word.isEmpty())
        return false;
    int number = 0;
    // Limited to two characters so that a hex value of digits only, such as 123456, is not read as
    // a palette number. "3" picks entry 2, yellow, while "0" and "12" fail at once.
    if (word.size() <= 2 && parseInteger(word, &number)) {
        if (number < 1 || number > 9)
            return false;
        colour = palette().at(number - 1);
        return true;
    }
    for (qsizetype i = 0; i < qsizetype(std::size(kPalette)); ++i) {
        if (word.compare(QLatin1String(kPalette[i].english), Qt::CaseInsensitive) == 0) {
            colour = palette().at(i);
            return true;
        }
    }
    // Hex digits may come without '#'. With eight digits Qt reads the first pair as alpha.
    static const QRegularExpression bareHex(QStringLiteral("^([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    if (bareHex.match(word).hasMatch())
        word.prepend(QLatin1Char('#'));
    // QColor::fromString() also knows colour names such as "pink"; requiring '#' keeps those out.
    if (!word.startsWith(QLatin1Char('#')))
        return false;
    const QColor parsed = QColor::fromString(word);
    if (!parsed.isValid())
        return false;
    colour = parsed;
    return true;
}

const QList<int> &fadeChoices()
{
    static const QList<int> choices = {0, 3, 5, 10};
    return choices;
}

QString displayName()
{
    return QCoreApplication::translate("LivePen", "라이브 펜");
}

bool isTelestratorTypeName(const QString &text)
{
    const QString word = text.trimmed();
    return word.compare(QLatin1String("Telestrator"), Qt::CaseInsensitive) == 0
           || word.compare(QLatin1String("LivePen"), Qt::CaseInsensitive) == 0;
}

// Empty text means toggle, so a current value of true becomes false. With any other text `current`
// plays no part.
bool parseSwitchValue(const QString &text, bool current, bool &value)
{
    if (text.trimmed().isEmpty()) {
        value = !current;
        return true;
    }
    return parseBoolValue(text, &value);
}

} // namespace kelm::livepen
