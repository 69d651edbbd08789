// The source credit of an input as the state document shows it: its keys, whether it goes on
// air and its two lines against the production's news date.
#include "api/statexml_credit.h"

#include <array>

namespace kelm {

namespace {

constexpr std::array<const char *, 9> kCreditKindKeys{
    "none", "footage", "courtesy", "source", "reenactment", "staged", "ai", "cctv", "viewer"};
constexpr std::array<const char *, 4> kCreditDateStyleKeys{"absolute", "relative", "hidden", "custom"};
constexpr int kCreditKindAi = 6;
constexpr int kCreditLabelAuto = 0;
constexpr int kCreditLabelShow = 1;
constexpr int kCreditLabelHide = 2;

bool creditKindKnown(int kind)
{
    return kind > 0 && kind < int(kCreditKindKeys.size());
}

QString creditKindWord(int kind)
{
    static const QString words[] = {QString(),
                                    QStringLiteral("자료화면"),
                                    QStringLiteral("화면제공"),
                                    QStringLiteral("출처"),
                                    QStringLiteral("재연"),
                                    QStringLiteral("연출"),
                                    QStringLiteral("AI 생성"),
                                    QStringLiteral("CCTV"),
                                    QStringLiteral("시청자 제공")};
    return creditKindKnown(kind) ? words[kind] : QString();
}

QString creditAbsoluteDate(const news::PartialDate &date)
{
    if (date.year <= 0)
        return {};
    if (date.month <= 0)
        return QStringLiteral("%1년").arg(date.year);
    if (date.day <= 0)
        return QStringLiteral("%1. %2.").arg(date.year).arg(date.month);
    return QStringLiteral("%1. %2. %3.").arg(date.year).arg(date.month).arg(date.day);
}

QString creditRelativeDate(const news::PartialDate &date, const QDate &today)
{
    if (date.year < 1 || !today.isValid())
        return creditAbsoluteDate(date);
    const int ty = today.year();
    const int tm = today.month();
    const QDate monthBefore = today.addMonths(-1);
    if (date.month <= 0) {
        if (date.year > ty)
            return creditAbsoluteDate(date);
        if (date.year == ty)
            return QStringLiteral("올해");
        if (date.year == ty - 1)
            return QStringLiteral("지난해");
        return QStringLiteral("%1년").arg(date.year);
    }
    if (date.day <= 0) {
        if (date.year > ty || (date.year == ty && date.month > tm))
            return creditAbsoluteDate(date);
        if (date.year == ty && date.month == tm)
            return QStringLiteral("이달");
        if (date.year == monthBefore.year() && date.month == monthBefore.month())
            return QStringLiteral("지난달");
        if (date.year == ty)
            return QStringLiteral("지난 %1월").arg(date.month);
        if (date.year == ty - 1)
            return QStringLiteral("지난해 %1월").arg(date.month);
        return QStringLiteral("%1년 %2월").arg(date.year).arg(date.month);
    }
    const QDate day(date.year, date.month, date.day);
    if (!day.isValid() || day > today)
        return creditAbsoluteDate(date);
    if (day == today)
        return QStringLiteral("오늘");
    if (day == today.addDays(-1))
        return QStringLiteral("어제");
    if (day.year() == ty && day.month() == tm)
        return QStringLiteral("지난 %1일").arg(day.day());
    if (day.year() == monthBefore.year() && day.month() == monthBefore.month())
        return QStringLiteral("지난달 %1일").arg(day.day());
    if (day.year() == ty)
        return QStringLiteral("지난 %1월").arg(day.month());
    if (day.year() == ty - 1)
        return QStringLiteral("지난해 %1월").arg(day.month());
    return QStringLiteral("%1년 %2월").arg(day.year()).arg(day.month());
}

} // namespace

QString creditKindKey(int kind)
{
    return QLatin1String(kCreditKindKeys[creditKindKnown(kind) ? size_t(kind) : 0]);
}

QString creditDateStyleKey(int style)
{
    return QLatin1String(kCreditDateStyleKeys[style >= 0 && style < 4 ? size_t(style) : 0]);
}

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

bool creditIsEmpty(const news::SourceInfo &info)
{
    static const news::SourceInfo empty;
    return info == empty;
}

bool creditIsShown(const news::SourceInfo &info)
{
    const int kind = creditKindKnown(info.kind) ? info.kind : 0;
    if (kind == kCreditKindAi)
        return !(info.label == kCreditLabelHide && info.aiHideConfirmed);
    if (info.label == kCreditLabelAuto)
        return kind != 0;
    if (info.label == kCreditLabelShow)
        return !(kind == 0 && info.provider.isEmpty() && info.date.year == 0 && info.dateText.isEmpty());
    return false;
}

QString creditOnAirText(const news::SourceInfo &info, const QDate &today)
{
    if (!creditIsShown(info))
        return {};
    const QString first = creditKindWord(info.kind);
    QString datePart;
    switch (info.dateStyle) {
    case 0: datePart = creditAbsoluteDate(info.date); break;
    case 1: datePart = creditRelativeDate(info.date, today); break;
    case 3: datePart = info.dateText.trimmed(); break;
    default: break;
    }
    const QString provider = info.provider.trimmed();
    QString second;
    if (datePart.isEmpty())
        second = provider;
    else if (provider.isEmpty())
        second = QStringLiteral("· ") + datePart;
    else
        second = provider + QStringLiteral(" · ") + datePart;
    if (first.isEmpty() && second.startsWith(QLatin1String("· ")))
        second.remove(0, 2);
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char(' ') + second;
}

} // namespace kelm
