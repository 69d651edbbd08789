// The pictures of the news layers: a source credit label and the news guides overlay, drawn on
// the 1920x1080 design canvas scaled to the output, and the keys they are published under.
#pragma once

#include "news/newsbarlayout.h"
#include "news/newstheme.h"
#include "news/sourcecredit.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QUuid>

class QPainter;

namespace kelm::news {

// The news font "Noto Sans KR" at a pixel size (at least 1) and weight 100-900.
QFont newsFont(int pixelSize, int weight);
// Loads the Korean news fonts once per process when a GUI application exists.
void ensureNewsFonts();
// Smooth drawing in 1920x1080 design units on a picture of the output size.
void useDesignCanvas(QPainter &painter, QSize outputSize);

// Key of an input's source credit layer.
QUuid newsLabelId(const QUuid &input);
// Fixed key of the news guides overlay.
QUuid newsGuidesLayerId();

// A picture just the size of the credit box scaled to the output (rounded up, at least 1x1);
// null when both lines are empty or the output size is empty.
QImage renderGuideOverlay(const SourceCreditLayout &credit, const NewsTheme &theme, QSize outputSize);
// A transparent picture of the output size showing the listed placeholder regions (slot names
// of newsBarSlots, or "boxes", "boxNameTags", "boxChips") with their labels.
QImage renderNewsGuides(const NewsBarLayout &layout, const NewsTheme &theme, QSize outputSize,
                        const QStringList &placeholders);

} // namespace kelm::news
