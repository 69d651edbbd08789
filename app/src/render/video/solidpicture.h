// Pictures of one colour over their whole size (Colour and Blank inputs, inputs still without a
// picture) are kept as a 2x2 stand-in instead of a full output-size picture. These draw and
// expand a stand-in to exactly the pixels of the picture it stands for. Any thread.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace kelm::video {

QImage solidStandIn(const QColor &colour);
// The full picture a stand-in stands for.
QImage expandSolid(const QImage &standIn, QSize size);

// QPainter::drawImage(source, picture, source) with the painter's transform, where source is in
// pixels of a picture of pictureSize. solid: picture is a stand-in for a picture of that size.
void drawPicturePart(QPainter &painter, const QImage &picture, QSize solid, const QRectF &source);

} // namespace kelm::video
