// The news font, the design canvas of the news pictures and the keys they are published under.
#pragma once

#include <QFont>
#include <QSize>
#include <QUuid>

class QPainter;

namespace kelm::news {

// The news font "Noto Sans KR" at a pixel size (at least 1) and weight 100-900; tracking adds
// that percent of letter spacing.
QFont newsFont(int pixelSize, int weight, double tracking = 0.0);
// Loads the Korean news fonts once per process when a GUI application exists.
void ensureNewsFonts();
// Smooth drawing in 1920x1080 design units on a picture of the output size.
void useDesignCanvas(QPainter &painter, QSize outputSize);

// Key of an input's source credit layer.
QUuid newsLabelId(const QUuid &input);
// Fixed key of the news guides overlay.
QUuid newsGuidesLayerId();

} // namespace kelm::news
