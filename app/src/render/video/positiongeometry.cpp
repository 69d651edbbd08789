/*
 * Places a picture in the output in two stages: its crop becomes four corners, rotated about a
 * pivot and put in perspective, then a painter transform maps the source rectangle onto them. Box
 * and corner positions are fractions of the output, content and source rectangles are fractions of
 * the picture, and drawing turns both into pixels. Both stages rely on one corner order: top left,
 * top right, bottom right, bottom left.
 */
#include "render/video/positiongeometry.h"

#include "render/video/solidpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace kelm::video {

PositionCorners positionCorners(const InputPosition &p, double aspect, bool applySourceRotation,
                                const QRectF &content, const QRectF &box)
{
    PositionCorners result;
    const QRectF crop = positionCropRect(p);
    result.source = QRectF(content.x() + content.width() * crop.x(), content.y() + content.height() * crop.y(),
                           content.width() * crop.width(), content.height() * crop.height());

    double e = 1.0, d = 0.0, fit = 1.0;
    if (applySourceRotation) {
        // C++ % keeps the sign, so -90 is brought to 270 and the quarter-turn test below sees it.
        const int t = ((p.sourceRotation % 360) + 360) % 360;
        const double radians = t * M_PI / 180.0;
        e = std::cos(radians);
        d = std::sin(radians);
        // A quarter turn swaps the sides, so the picture is shrunk to fit again: at 16:9 the 1.78
        // wide side turns upright and 0.5625 brings it to the full height of 1.
        if (t == 90 || t == 270)
            fit = std::min(aspect, 1.0 / aspect);
    }
    const double zx = p.zoomX, zy = p.zoomY;
    const double cx = 0.5 + p.panX / 2, cy = 0.5 - p.panY / 2;
    // Eye distance in output heights for a 45 degree vertical view, about 1.207; at depth 0 w is
    // 1, so an untilted picture keeps its size.
    const double f = 0.5 / std::tan(M_PI / 8);
    const double az = -p.rotateZ * M_PI / 180.0, ay = p.rotateY * M_PI / 180.0, ax = -p.rotateX * M_PI / 180.0;
    // The pivot scales with the zoom and so stays on the same spot of the picture. It is
    // subtracted before the turns and added back before the perspective division.
    const double ox = -zx * p.rotateOriginX * aspect / 2, oy = zy * p.rotateOriginY / 2;

    const double us[4] = {crop.left(), crop.right(), crop.right(), crop.left()};
    const double vs[4] = {crop.top(), crop.top(), crop.bottom(), crop.bottom()};
    for (int i = 0; i < 4; ++i) {
        const double u = box.x() + box.width() * us[i];
        const double v = box.y() + box.height() * vs[i];
        // Units of output height on both axes, or turning would skew the picture; the division by
        // aspect further down undoes it.
        const double m = (u - 0.5) * aspect, n = v - 0.5;
        const double px = zx * (m * e - n * d) * fit - ox;
        const double py = zy * (n * e + m * d) * fit - oy;
        const double sx = px * std::cos(az) - py * std::sin(az);
        const double sy = py * std::cos(az) + px * std::sin(az);
        const double x2 = sx * std::cos(ay);
        const double z1 = -sx * std::sin(ay);
        const double y3 = sy * std::cos(ax) - z1 * std::sin(ax);
        const double z2 = z1 * std::cos(ax) + sy * std::sin(ax);
        // The floor keeps corners at or behind the eye from dividing by zero or flipping over.
        const double w = std::max((z2 + f) / f, 0.05);
        const double x = (x2 + ox) / (w * aspect) + cx;
        const double y = (y3 + oy) / w + cy;
        // Stored multiplied by w, so a reader must divide by the third value to get the position.
        result.points[i * 3] = float(x * w);
        result.points[i * 3 + 1] = float(y * w);
        result.points[i * 3 + 2] = float(w);
    }
    return result;
}

void drawPositioned(QPainter &painter, const QImage &picture, const InputPosition &p, bool isOwnPicture,
                    bool mirror, QSizeF outputSize, QSize referenceSize, const QRectF &content,
                    const QRectF &box, QSize solid)
{
    if (picture.isNull())
        return;
    const QSize pictureSize = solid.isEmpty() ? picture.size() : solid;
    const double aspect = outputSize.width() / std::max(outputSize.height(), 1.0);
    const PositionCorners corners = positionCorners(p, aspect, isOwnPicture, content, box);
    QPolygonF target;
    for (int i = 0; i < 4; ++i) {
        const double w = corners.points[i * 3 + 2] == 0.0f ? 1.0 : corners.points[i * 3 + 2];
        target << QPointF(outputSize.width() * corners.points[i * 3] / w,
                          outputSize.height() * corners.points[i * 3 + 1] / w);
    }
    const QRectF src(corners.source.x() * pictureSize.width(), corners.source.y() * pictureSize.height(),
                     corners.source.width() * pictureSize.width(), corners.source.height() * pictureSize.height());
    if (src.width() <= 0 || src.height() <= 0)
        return;
    QPolygonF sourceQuad;
    // Only the source corners swap sides, so the outline on the output stays put while its content
    // flips.
    if (mirror)
        sourceQuad << src.topRight() << src.topLeft() << src.bottomLeft() << src.bottomRight();
    else
        sourceQuad << src.topLeft() << src.topRight() << src.bottomRight() << src.bottomLeft();
    QTransform transform;
    // Fails when no transform joins the quads, as when a zoom of 0 collapses the target; nothing
    // is drawn then.
    if (!QTransform::quadToQuad(sourceQuad, target, transform))
        return;
    painter.save();
    painter.setTransform(transform);
    if (!isOwnPicture && p.border && (p.borderThickness > 0 || p.borderRadius > 0)) {
        // Border sizes are in reference pixels, but the painter now works in picture pixels: a
        // picture half the reference size halves them.
        const double sx = pictureSize.width() / double(std::max(referenceSize.width(), 1));
        const double sy = pictureSize.height() / double(std::max(referenceSize.height(), 1));
        QPainterPath path;
        path.addRoundedRect(src, sx * p.borderRadius, sy * p.borderRadius, Qt::AbsoluteSize);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipPath(path);
        drawPicturePart(painter, picture, solid, src);
        if (p.borderThickness > 0) {
            painter.setBrush(Qt::NoBrush);
            // Twice the thickness at the mean scale, because the clip hides the outer half of the
            // stroke: thickness 4 at scale 1 gives a pen of 8 with 4 showing.
            painter.setPen(QPen(p.borderColour, p.borderThickness * (sx + sy), Qt::SolidLine, Qt::SquareCap,
                                Qt::BevelJoin));
            painter.drawPath(path);
        }
    } else {
        drawPicturePart(painter, picture, solid, src);
    }
    painter.restore();
}

QRectF aspectBox(int aspectMode, double aspect)
{
    if (aspectMode < 1 || aspect <= 0)
        return QRectF(0, 0, 1, 1);
    // Share of the output's width at full height: 4:3 in 16:9 gives 0.75, centred at x 0.125.
    // Above 1 the box takes the full width and loses height instead.
    double s = (aspectMode == 1 ? 4.0 / 3.0 : 16.0 / 9.0) / aspect;
    double h = 1.0;
    if (s > 1) {
        h = 1 / s;
        s = 1;
    }
    return QRectF((1 - s) / 2, (1 - h) / 2, s, h);
}

} // namespace kelm::video
