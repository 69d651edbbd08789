/*
 * Decides whether an input's source credit is shown, words it and fits it to a width.
 * sourceCreditText asks sourceCreditShown first, then turns the date into text by its style and
 * joins it to the provider. layoutSourceCredit works on finished strings and knows nothing of the
 * record, so a caller passes it the two lines. The functions share no state, and the current day
 * is always a parameter.
 */
#include "news/sourcecredit.h"
#include "news/newspictures.h"
#include "news/sourceinfo.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>

namespace kelm::news {
namespace {

constexpr int creditLabelAuto = 0;
constexpr int creditLabelShow = 1;
constexpr int creditLabelHide = 2;

double creditTextWidth(const QString &text, int pixelSize, int weight)
{
    if (text.isEmpty())
        return 0.0;
    // The estimate is 0.6 of the pixel size per character: 10 characters at size 22 give 132.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return text.size() * pixelSize * 0.6; // no font database without a GUI application
    return QFontMetricsF(newsFont(pixelSize, weight)).horizontalAdvance(text);
}

} // namespace

bool sourceCreditShown(const SourceInfo &info)
{
    // The way through the key and back turns an unknown kind into none: 42 gives "none", which
    // gives 0.
    const int kind = sourceKindFromKey(sourceKindKey(info.kind));
    // An AI source loses its credit only when hiding is both chosen and confirmed; either one
    // alone still shows it.
    if (kind == sourceKindAi)
        return !(info.label == creditLabelHide && info.aiHideConfirmed);
    if (info.label == creditLabelAuto)
        return kind != 0;
    // Without a kind there must be a provider, a year or a date text to show. The author does not
    // count here.
    if (info.label == creditLabelShow)
        return !(kind == 0 && info.provider.isEmpty() && info.date.year == 0 && info.dateText.isEmpty());
    return false;
}

// The first missing part ends the date, so a day without a month is ignored: year 2024, month 0,
// day 5 gives "2024년".
QString formatPartialDate(const PartialDate &date)
{
    if (date.year <= 0)
        return {};
    if (date.month <= 0)
        return QStringLiteral("%1년").arg(date.year);
    if (date.day <= 0)
        return QStringLiteral("%1. %2.").arg(date.year).arg(date.month);
    return QStringLiteral("%1. %2. %3.").arg(date.year).arg(date.month).arg(date.day);
}

QString relativeSourceDate(const PartialDate &date, const QDate &today)
{
    if (date.year < 1 || !today.isValid())
        return formatPartialDate(date);
    const int ty = today.year();
    const int tm = today.month();
    // addMonths crosses the year and shortens the day where needed: from 31 March it gives the
    // last day of February, from January a day in December of the year before.
    const QDate monthBefore = today.addMonths(-1);
    if (date.month <= 0) {
        if (date.year > ty)
            return formatPartialDate(date);
        if (date.year == ty)
            return QStringLiteral("올해");
        if (date.year == ty - 1)
            return QStringLiteral("지난해");
        return QStringLiteral("%1년").arg(date.year);
    }
    if (date.day <= 0) {
        if (date.year > ty || (date.year == ty && date.month > tm))
            return formatPartialDate(date);
        if (date.year == ty && date.month == tm)
            return QStringLiteral("이달");
        // Tested before the year cases, so that in January 2025 the date 2024-12 reads "지난달" and
        // not "지난해 12월".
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
        return formatPartialDate(date);
    if (day == today)
        return QStringLiteral("오늘");
    // Goes before the month cases: on 1 March the last day of February is "어제", not a day of last
    // month.
    if (day == today.addDays(-1))
        return QStringLiteral("어제");
    if (day.year() == ty && day.month() == tm)
        return QStringLiteral("지난 %1일").arg(day.day());
    if (day.year() == monthBefore.year() && day.month() == monthBefore.month())
        return QStringLiteral("지난달 %1일").arg(day.day());
    // Older than last month, the day is dropped: on 2024-07-10 the date 2024-03-05 reads "지난 3월".
    if (day.year() == ty)
        return QStringLiteral("지난 %1월").arg(day.month());
    if (day.year() == ty - 1)
        return QStringLiteral("지난해 %1월").arg(day.month());
    return QStringLiteral("%1년 %2월").arg(day.year()).arg(day.month());
}

SourceCreditText sourceCreditText(const SourceInfo &info, const QDate &today)
{
    if (!sourceCreditShown(info))
        return {};
    QString datePart;
    switch (info.dateStyle) {
    case 0: datePart = formatPartialDate(info.date); break;
    case 1: datePart = relativeSourceDate(info.date, today); break;
    case 3: datePart = info.dateText.trimmed(); break;
    // The hidden style, 2, ends here with no date part, as does any unknown style.
    default: break;
    }
    SourceCreditText text;
    text.first = sourceKindOnAirLabel(info.kind);
    const QString provider = info.provider.trimmed();
    if (datePart.isEmpty())
        text.second = provider;
    else if (provider.isEmpty())
        text.second = QStringLiteral("· ") + datePart;
    else
        text.second = provider + QStringLiteral(" · ") + datePart;
    // With neither kind nor provider the separator would open the line, so "· 2024년" becomes
    // "2024년".
    if (text.first.isEmpty() && text.second.startsWith(QStringLiteral("· ")))
        text.second.remove(0, 2);
    return text;
}

SourceCreditLayout layoutSourceCredit(const QString &label, const QString &text, double maxWidth)
{
    SourceCreditLayout c;
    c.label = label;
    c.text = text;
    if (c.isEmpty())
        return c;
    // Reads the widths at the time of the call, so it has to be called again after each change.
    // The gap counts only between two non-empty parts.
    const auto needed = [&c] {
        const double gap = c.label.isEmpty() || c.text.isEmpty() ? 0.0 : c.gap;
        return c.padStart + c.labelWidth + gap + c.textWidth + c.padEnd;
    };
    for (int size = 22; size >= 18; size -= 2) {
        c.size = size;
        c.labelWidth = creditTextWidth(label, size, 700);
        c.textWidth = creditTextWidth(text, size, 500);
        c.width = needed();
        if (c.width <= maxWidth)
            return c;
    }
    // Reached with the widths of size 18. A label of 100 and a text of 1700 need 1852; of 1728
    // units 1576 remain for the text, a factor of about 0.927. A text of 1800 would need about
    // 0.876, so it stops at 0.92 with overflow set.
    const double available = maxWidth - (c.width - c.textWidth);
    const double factor = c.textWidth > 0.0 ? available / c.textWidth : 0.0;
    c.hScale = std::max(0.92, std::min(1.0, factor));
    c.overflow = factor < 0.92;
    c.textWidth *= c.hScale;
    c.width = needed();
    return c;
}

} // namespace kelm::news
