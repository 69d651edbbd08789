// The source credit of an input as the state document shows it: its keys, whether it goes on
// air and its two lines against the production's news date.
#include "news/newsstatecredit.h"
#include "news/sourcecredit.h"
#include "news/sourceinfo.h"

namespace kelm {

QString creditKindKey(int kind)
{
    return news::sourceKindKey(kind);
}

QString creditDateStyleKey(int style)
{
    return news::dateStyleKey(style);
}

QString creditPartialDateText(const news::PartialDate &date)
{
    return news::partialDateText(date);
}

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
