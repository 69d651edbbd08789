/*
 * Lays out text in cells, with digits sharing one width, so a changing figure does not shift.
 * Measuring and drawing use the same cell widths, which keeps the reserved space and the painted
 * text in agreement.
 */
#include "ui/statusbar/tabulartext.h"

#include "ui/theme/fonts.h"

#include <QPainter>

namespace kelm::ui {

namespace {

int widestDigit(const QFontMetrics &metrics)
{
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

int cellWidth(const QFontMetrics &metrics, int digitWidth, QChar c)
{
    // Only ASCII digits get the common width; isDigit() alone also accepts other scripts' digits,
    // which widestDigit() never measured.
    return c.isDigit() && c.unicode() < 128 ? digitWidth : metrics.horizontalAdvance(c);
}

} // namespace

QFont tabularDigitsFont()
{
    return uiFont(12);
}

int tabularTextWidth(const QFontMetrics &metrics, const QString &text)
{
    const int digit = widestDigit(metrics);
    int width = 0;
    for (QChar c : text)
        width += cellWidth(metrics, digit, c);
    return width;
}

void drawTabularText(QPainter &painter, const QRect &rect, const QString &text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int digit = widestDigit(metrics);
    // QRect::right() is left + width - 1, hence the + 1 to reach the true edge.
    int x = rect.right() + 1 - tabularTextWidth(metrics, text);
    for (QChar c : text) {
        const int cell = cellWidth(metrics, digit, c);
        painter.drawText(QRect(x, rect.top(), cell, rect.height()), Qt::AlignCenter, QString(c));
        x += cell;
    }
}

} // namespace kelm::ui
