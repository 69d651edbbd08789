// The source credit of an input painted as a badge: the kind label in the accent text colour,
// then provider and date, on a rounded surface. 1920x1080 design units.
#pragma once

#include "news/newstheme.h"
#include "news/sourcecredit.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace kelm::news {

// Paints the laid-out credit into `box`; nothing when label and text are both empty.
void paintSourceCredit(QPainter &painter, const SourceCreditLayout &credit, const NewsTheme &theme,
                       const QRectF &box);
// The badge alone at the pixel size it has on an output of outputSize, rounded up; null when
// the credit is empty or the size is.
QImage renderSourceCreditBadge(const SourceCreditLayout &credit, const NewsTheme &theme, QSize outputSize);

} // namespace kelm::news
