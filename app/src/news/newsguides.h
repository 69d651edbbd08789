// The news guides overlay: the safe areas and every region of the news graphics layout with its
// name and level, the regions of the graphics in use filled. 1920x1080 design canvas.
#pragma once

#include "news/newsbarlayout.h"
#include "news/newstheme.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <array>

class QPainter;

namespace kelm::news {

// The colour of a region's level, 0 to 10.
const std::array<QColor, 11> &guideColours();

constexpr QRectF actionSafeRect() { return QRectF(67, 38, 1786, 1004); }
constexpr QRectF titleSafeRect() { return QRectF(96, 54, 1728, 972); }

// On a painter already scaled to the canvas. placeholders: keys of the graphics in use
// ("topic", "bug", "quote", "comment", "nametag", "caption1", "caption2", "livecaption",
// "headline1", "headline2", "ticker"), matched exactly.
void paintNewsGuides(QPainter &painter, const NewsBarLayout &layout, const NewsTheme &theme,
                     const QStringList &placeholders);
// A transparent premultiplied picture of `size` with the overlay; null for an empty size.
QImage renderNewsGuides(const NewsBarLayout &layout, const NewsTheme &theme, QSize size,
                        const QStringList &placeholders);

} // namespace kelm::news
