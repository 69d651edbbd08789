#include "news/sourcecredit.h"
#include "news/newspictures.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <array>

namespace kelm::news {
namespace {

constexpr int creditKindAi = 6;
constexpr int creditLabelShow = 1;
constexpr int creditLabelHide = 2;

// Labels of the source kinds 0 to 8.
constexpr std::array<const char *, 9> creditKindLabels{"",     "자료화면", "화면제공", "출처",       "재연",
                                                       "연출", "AI 생성",  "CCTV",     "시청자 제공"};

double creditTextWidth(const QString &text, int pixelSize, int weight)
{
    if (text.isEmpty())
        return 0.0;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return text.size() * pixelSize * 0.6; // no font database without a GUI application
    return QFontMetricsF(newsFont(pixelSize, weight)).horizontalAdvance(text);
}

QString creditDateText(const SourceInfo &info, const QDate &newsDate)
{
    const PartialDate &d = info.date;
    switch (info.dateStyle) {
    case 2:
        return QString();
    case 3:
        return info.dateText.trimmed();
    default:
        break;
    }
    if (d.year <= 0)
        return QString();
    if (info.dateStyle == 1 && d.month > 0 && d.day > 0 && newsDate.isValid()) {
        const qint64 days = QDate(d.year, d.month, d.day).daysTo(newsDate);
        if (days == 0)
            return QStringLiteral("오늘");
        if (days == 1)
            return QStringLiteral("어제");
        if (days > 1)
            return QStringLiteral("%1일 전").arg(days);
    }
    QString text = QString::number(d.year).rightJustified(4, QLatin1Char('0'));
    if (d.month > 0) {
        text += QStringLiteral(".%1").arg(d.month, 2, 10, QLatin1Char('0'));
        if (d.day > 0)
            text += QStringLiteral(".%1").arg(d.day, 2, 10, QLatin1Char('0'));
    }
    return text;
}

} // namespace

bool sourceCreditShown(const SourceInfo &info)
{
    if (info.kind == creditKindAi)
        return !(info.label == creditLabelHide && info.aiHideConfirmed);
    if (info.label == creditLabelHide)
        return false;
    if (info.label == creditLabelShow)
        return !(info.kind == 0 && info.provider.isEmpty() && info.date.year <= 0 && info.dateText.isEmpty());
    return info.kind != 0;
}

void sourceCreditLines(const SourceInfo &info, const QDate &newsDate, QString *label, QString *text)
{
    label->clear();
    text->clear();
    if (!sourceCreditShown(info))
        return;
    if (info.kind > 0 && info.kind < int(creditKindLabels.size()))
        *label = QString::fromUtf8(creditKindLabels[size_t(info.kind)]);
    QStringList parts;
    for (const QString &part : {info.provider.trimmed(), creditDateText(info, newsDate), info.author.trimmed()}) {
        if (!part.isEmpty())
            parts << part;
    }
    *text = parts.join(QLatin1Char(' '));
}

SourceCreditLayout layoutSourceCredit(const QString &label, const QString &text, double maxWidth)
{
    SourceCreditLayout c;
    c.label = label;
    c.text = text;
    if (c.isEmpty())
        return c;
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
    const double available = maxWidth - (c.width - c.textWidth);
    const double factor = c.textWidth > 0.0 ? available / c.textWidth : 0.0;
    c.hScale = std::max(0.92, std::min(1.0, factor));
    c.overflow = factor < 0.92;
    c.textWidth *= c.hScale;
    c.width = needed();
    return c;
}

} // namespace kelm::news
