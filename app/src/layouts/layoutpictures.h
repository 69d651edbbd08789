// The pictures of the layout layers, drawn on the 1920x1080 design canvas scaled to the output.
// Any thread that may paint (no widgets involved).
#pragma once

#include "layouts/layoutframe.h"
#include "news/newstheme.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

class QPainter;

namespace kelm::news {

// Kind 1 (graphic) or 4 (solid). A solid background without dividers is a 16x9 picture that the
// compositors stretch; everything else has the output size.
QImage renderLayoutBackground(int kind, const NewsTheme &theme, QSize outputSize, const QList<QRectF> &boxRects,
                              bool dividers);
// 16x9, backdropA at 0.55 of its alpha: laid over a blurred background.
QImage renderBlurTint(const NewsTheme &theme);
// Covers only the tag area; null without tags or with an invalid tag area. *pixelRect, when
// given, receives the covered output pixels.
QImage renderNameTags(const LayoutFrameState &state, const NewsTheme &theme, QSize outputSize,
                      QRect *pixelRect = nullptr);
// A transparent picture of the output size with the framing guides of every person box.
QImage renderFramingGuides(const LayoutFrameState &state, const NewsTheme &theme, QSize outputSize);

// One name tag on a painter in canvas units: bar, stripe and texts by their reveal progresses.
void paintNameTag(QPainter &painter, const LayoutTag &tag, const NewsTheme &theme);
// The framing guides of every person box on a painter in canvas units.
void paintFramingGuides(QPainter &painter, const LayoutFrameState &state);

// One guide label at a baseline point in the news font (22, bold), outlined in black: flags 4
// centre it on x, 2 end it on x, anything else starts it there.
void drawOutlinedText(QPainter &painter, const QString &text, QPointF baseline, const QColor &fill, int flags);

// Divider lines in the gaps (at most 32 units) between boxes that face each other over more
// than 40 units.
QList<QLineF> boxGapLines(const QList<QRectF> &boxRects);

} // namespace kelm::news
