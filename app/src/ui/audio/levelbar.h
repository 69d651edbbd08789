// The level bars of the meters: a linear level on a -60 dB to 0 dB scale, drawn in coloured
// bands. GUI thread (or whoever owns the painter).
#pragma once

#include <QRect>

class QPainter;

namespace kelm::ui {

// 0 for a level of 0 or less, else (20·log10(level) + 60) / 60 clamped to 0-1.
double meterFraction(float level);
// One horizontal bar filled from the left on the panel's track colour: blue when muted, else
// green to red by length.
void paintLevelBar(QPainter &painter, const QRect &rect, double fraction, bool muted);
// One vertical bar filled from the bottom on a near-black track, in the same bands.
void paintVerticalLevelBar(QPainter &painter, const QRect &rect, double fraction, bool muted);

} // namespace kelm::ui
