// Numbers that change every second drawn so that their width does not: every digit takes the
// advance of the widest one. GUI thread.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

class QPainter;

namespace kelm::ui {

// The 12 px regular UI font for figures. Qt 6.4 cannot switch on the font's own tabular digits
// (tnum), so the two functions below place the digits in equal cells themselves.
QFont tabularDigitsFont();
// The text's width with every digit 0-9 as wide as the widest digit.
int tabularTextWidth(const QFontMetrics &metrics, const QString &text);
// Draws the text right-aligned to the rectangle's right edge, each digit centred in a cell of the
// widest digit's advance, vertically centred, in the painter's font and pen.
void drawTabularText(QPainter &painter, const QRect &rect, const QString &text);

} // namespace kelm::ui
