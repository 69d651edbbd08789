#include "render/video/solidpicture.h"

#include <QPainter>
#include <QTransform>

namespace kelm::video {
namespace {

// Qt fills a source rectangle inside one pixel as a flat colour with other rounding than a
// picture; a rectangle across the middle of a 2x2 picture is always drawn as a picture.
const QRectF kStandInSource(0.5, 0.5, 1.0, 1.0);

QRgb standInPixel(const QImage &standIn)
{
    return reinterpret_cast<const QRgb *>(standIn.constScanLine(0))[0];
}

// For the few ways of drawing whose edges Qt rounds from the picture itself (antialiased, or
// unscaled from a fractional source): a picture only as large as the part drawn. A source
// reaching off the picture is clipped by Qt against the picture's edges: the whole one then.
void drawFromPart(QPainter &painter, const QImage &standIn, QSize solid, const QRectF &source, bool inside)
{
    const QRect part = inside ? source.toAlignedRect() : QRect(QPoint(0, 0), solid);
    if (part.isEmpty())
        return;
    painter.drawImage(source, expandSolid(standIn, part.size()), source.translated(-part.topLeft()));
}

} // namespace

QImage solidStandIn(const QColor &colour)
{
    QImage standIn(2, 2, QImage::Format_ARGB32_Premultiplied);
    standIn.fill(colour);
    return standIn;
}

QImage expandSolid(const QImage &standIn, QSize size)
{
    QImage full(size, QImage::Format_ARGB32_Premultiplied);
    full.fill(standInPixel(standIn));
    return full;
}

void drawPicturePart(QPainter &painter, const QImage &picture, QSize solid, const QRectF &source)
{
    if (solid.isEmpty()) {
        painter.drawImage(source, picture, source);
        return;
    }
    const QTransform transform = painter.transform();
    const bool scaled = transform.type() > QTransform::TxTranslate;
    const bool inside = QRectF(QPointF(0, 0), QSizeF(solid)).contains(source);
    if (!inside || painter.testRenderHint(QPainter::Antialiasing)
        || !painter.testRenderHint(QPainter::SmoothPixmapTransform) || (!scaled && QRectF(source.toRect()) != source)) {
        drawFromPart(painter, picture, solid, source, inside);
        return;
    }
    if (scaled) {
        // Edges come from the source rectangle and the transform alone, and every sample of a
        // uniform picture is its one colour.
        painter.drawImage(source, picture, kStandInSource);
        return;
    }
    // Unscaled, Qt copies whole pixels from the rounded top-left corner on.
    const QRect whole = source.toRect();
    const QRect covered(qRound(source.left() + transform.dx()), qRound(source.top() + transform.dy()), whole.width(),
                        whole.height());
    painter.resetTransform();
    painter.drawImage(QRectF(covered), picture, kStandInSource);
    painter.setTransform(transform);
}

} // namespace kelm::video
