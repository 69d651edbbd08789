// The text primitives of every news picture: one line at a baseline point, and a text already
// fitted into lines. Sizes and points are in the painter's units (the 1920x1080 design canvas).
#pragma once

#include "news/textfit.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace kelm::news {

// Alignment flags of the text primitives: centre on x wins over ending on x; anything else
// starts the text at x.
enum NewsTextFlags { newsTextStart = 1, newsTextEnd = 2, newsTextCentre = 4 };

// One line in the news font with its baseline at `baseline`; the advance is scaled by hScale
// before the alignment is worked out. No clipping, eliding or outline.
void drawTextAt(QPainter &painter, const QString &text, const QPointF &baseline, int pixelSize, int weight,
                const QColor &colour, double tracking, double hScale, int flags);
// Every line of the text in `box`: from its top, or centred vertically; x at the box's left,
// right or centre by flags.
void drawFittedText(QPainter &painter, const FittedText &text, const QRectF &box, const QColor &colour, int flags,
                    bool centreVertically);

} // namespace kelm::news
