// The scrolling ticker of a title: one line to the left or right, or a wrapped paragraph up or
// down, its position a pure function of the time since its field last changed.
#pragma once

#include "titles/titletemplate.h"

class QPainter;

namespace kelm::titles {

// The distance scrolled, canvas pixels: time since the change, in frames, times the speed.
double tickerDistance(const TitleField *field, qint64 nowMs, double fps);
// text is already resolved; fps above 1.
void drawTicker(QPainter &painter, const TitleElement &element, const TitleField *field, const QString &text,
                qint64 nowMs, double fps);

} // namespace kelm::titles
