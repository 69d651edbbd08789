/*
 * Keeps the operator's category names in one process-wide list and falls back to the translated
 * defaults where an entry is empty. New names pass through cleanName before they are stored, so
 * readers can use the entries as they are. Only categories 1 to 6 have an entry, with category n
 * at index n - 1. The width rules here also serve callers that check a name while it is being
 * typed.
 */
#include "ui/inputbar/categories.h"

#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <algorithm>

namespace kelm::ui {

namespace {

QStringList &storedNames()
{
    // Empty until the first setUserNames, so readers must cope with a short list, through value()
    // or padded().
    static QStringList names;
    return names;
}

QStringList padded(QStringList names)
{
    names = names.mid(0, Categories::count);
    while (names.size() < Categories::count)
        names << QString();
    return names;
}

bool isWide(char16_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Hangul:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Han:
        return true;
    default:
        break;
    }
    // Fullwidth Latin letters and most CJK punctuation carry other scripts (Latin, Common), so
    // they are matched by code range.
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

int unitWidth(QChar c)
{
    // A surrogate pair is counted through its high half alone, so its two units add up to 1.
    if (c.isLowSurrogate())
        return 0;
    return isWide(c.unicode()) ? 2 : 1;
}

double contrast(double a, double b)
{
    // The lighter value goes on top, so the order of the arguments does not matter: luminances 1.0
    // and 0.0 give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

QString Categories::defaultName(int n)
{
    switch (n) {
    case 0: return QCoreApplication::translate("kelm::ui::Categories", "전체", "category chip: every input");
    case 1: return QCoreApplication::translate("kelm::ui::Categories", "카메라", "category chip default name");
    case 2: return QCoreApplication::translate("kelm::ui::Categories", "영상", "category chip default name: video clips");
    case 3: return QCoreApplication::translate("kelm::ui::Categories", "그래픽", "category chip default name: stills / logos / graphics");
    case 4: return QCoreApplication::translate("kelm::ui::Categories", "자막", "category chip default name: titles / lower thirds");
    case 5: return QCoreApplication::translate("kelm::ui::Categories", "오디오", "category chip default name");
    case 6: return QCoreApplication::translate("kelm::ui::Categories", "원격", "category chip default name: remote sources (calls, NDI, SRT)");
    case 7: return QCoreApplication::translate("kelm::ui::Categories", "AI트랙", "fixed category chip for inputs made by the AI features");
    default: return QString();
    }
}

QString Categories::name(int n)
{
    // hasUserName also proves that the entry exists, which keeps at() in range.
    if (hasUserName(n))
        return storedNames().at(n - 1);
    return defaultName(n);
}

bool Categories::isRenamable(int n)
{
    return n >= 1 && n <= count;
}

bool Categories::hasUserName(int n)
{
    return isRenamable(n) && !storedNames().value(n - 1).isEmpty();
}

bool Categories::anyUserName()
{
    return std::any_of(storedNames().cbegin(), storedNames().cend(), [](const QString &s) { return !s.isEmpty(); });
}

QList<int> Categories::displayOrder()
{
    // Category 7 sits second, so from position 1 on a chip's position differs from its category
    // number: position 2 holds category 1. Convert with at() and indexOf().
    return {0, 7, 1, 2, 3, 4, 5, 6};
}

QColor Categories::colour(int n)
{
    return categoryColour(n);
}

QStringList Categories::userNames()
{
    return padded(storedNames());
}

QStringList Categories::withUserName(int n, const QString &text)
{
    QStringList names = userNames();
    if (isRenamable(n))
        names[n - 1] = cleanName(n, text);
    return names;
}

void Categories::setUserNames(const QStringList &names)
{
    QStringList cleaned;
    // value() yields an empty string past the end, so a short or empty list resets the remaining
    // names.
    for (int n = 1; n <= count; ++n)
        cleaned << cleanName(n, names.value(n - 1));
    storedNames() = cleaned;
}

QString Categories::cleanName(int n, const QString &text)
{
    QString kept;
    // White space is simplified before controls are dropped, so a tab between two words becomes a
    // space instead of joining them.
    for (const QChar c : text.simplified()) {
        if (c.isNonCharacter() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        kept += c;
    }
    QString result;
    int width = 0;
    // Stops at the first character that would pass the limit: five Hangul syllables need 10 units,
    // so four remain.
    for (const QChar c : std::as_const(kept)) {
        width += unitWidth(c);
        if (width > widthLimit)
            break;
        result += c;
    }
    // A cut between the halves of a pair would leave half a character behind.
    if (!result.isEmpty() && result.back().isHighSurrogate())
        result.chop(1);
    // The cut can leave a space at the end: ABCDEFG HI is cut after the eighth unit, which is the
    // space.
    result = result.trimmed();
    // A name equal to the default is stored as empty, so the chip goes on following the
    // translation.
    return result == defaultName(n) ? QString() : result;
}

int Categories::displayWidth(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += unitWidth(c);
    return width;
}

QColor textColourOn(const QColor &fill)
{
    const double l = relativeLuminance(fill);
    const QColor nearBlack(11, 13, 15);
    // On a fill of luminance 0.5 white reaches only 1.05 / 0.55, about 1.9, so the near-black is
    // chosen.
    return contrast(1.0, l) >= contrast(relativeLuminance(nearBlack), l) ? QColor(Qt::white) : nearBlack;
}

} // namespace kelm::ui
