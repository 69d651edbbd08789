// The source credit of an input as the state document shows it: its keys, whether it goes on
// air and its two lines against the production's news date.
#include "api/statexml_credit.h"
#include "news/sourcecredit.h"

#include <array>

namespace kelm {

namespace {

// The position in the table is the numeric kind, so the order of the keys must not change; 1 gives
// "footage", 8 gives "viewer".
constexpr std::array<const char *, 9> kCreditKindKeys{
    "none", "footage", "courtesy", "source", "reenactment", "staged", "ai", "cctv", "viewer"};
constexpr std::array<const char *, 4> kCreditDateStyleKeys{"absolute", "relative", "hidden", "custom"};

// Kind 0 counts as not known, which still reads as "none" because the fallback slot is also 0.
bool creditKindKnown(int kind)
{
    return kind > 0 && kind < int(kCreditKindKeys.size());
}

} // namespace

QString creditKindKey(int kind)
{
    return QLatin1String(kCreditKindKeys[creditKindKnown(kind) ? size_t(kind) : 0]);
}

// A style outside 0 to 3 falls back to "absolute"; the bound 4 is the length of the table and must
// grow with it.
QString creditDateStyleKey(int style)
{
    return QLatin1String(kCreditDateStyleKeys[style >= 0 && style < 4 ? size_t(style) : 0]);
}

// Writes only as much as is known: year 2024 with month 3 and no day gives "2024-03". Without a
// year the text is empty, and a day without a month is dropped.
QString creditPartialDateText(const news::PartialDate &date)
{
    if (date.year <= 0)
        return {};
    QString text = QStringLiteral("%1").arg(date.year, 4, 10, QLatin1Char('0'));
    if (date.month > 0) {
        text += QStringLiteral("-%1").arg(date.month, 2, 10, QLatin1Char('0'));
        if (date.day > 0)
            text += QStringLiteral("-%1").arg(date.day, 2, 10, QLatin1Char('0'));
    }
    return text;
}

// Empty means equal to a default-constructed record, so a change in any compared field makes the
// credit count as set.
bool creditIsEmpty(const news::SourceInfo &info)
{
    static const news::SourceInfo empty;
    return info == empty;
}

bool creditIsShown(const news::SourceInfo &info)
{
    return news::sourceCreditShown(info);
}

QString creditOnAirText(const news::SourceInfo &info, const QDate &today)
{
    const news::SourceCreditText text = news::sourceCreditText(info, today);
    if (text.first.isEmpty())
        return text.second;
    if (text.second.isEmpty())
        return text.first;
    return text.first + QLatin1Char(' ') + text.second;
}

} // namespace kelm
