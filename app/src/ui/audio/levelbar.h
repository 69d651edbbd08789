// The level bars of the meters: a linear level on a -60 dB to 0 dB scale, drawn in coloured
// segments. GUI thread (or whoever owns the painter).
#pragma once

#include <QRect>

class QPainter;

namespace kelm::ui {

// 0 for a level of 0 or less, else (20·log10(level) + 60) / 60 clamped to 0-1.
double meterFraction(float level);
// Fills rect dark, then the bottom fraction: blue when muted, else green to red by height.
void paintLevelBar(QPainter &painter, const QRect &rect, double fraction, bool muted);

} // namespace kelm::ui
