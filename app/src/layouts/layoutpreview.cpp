/*
 * Paints a preset in 1920x1080 canvas coordinates and lets the painter's transform shrink the
 * result to the target. The background goes down first, then the boxes in list order, so a later
 * box covers an earlier one where they overlap. For each box the picture callback decides between
 * a real picture and a grey placeholder; the border and the name-tag placeholder follow on top.
 * The painter's state is saved and restored around the whole drawing.
 */
#include "layouts/layoutpreview.h"

#include "core/inputposition.h"
#include "layouts/boxframing.h"
#include "layouts/layoutpresets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

namespace kelm::news {
namespace {

QColor previewAlphaTimes(QColor colour, double factor)
{
    colour.setAlphaF(float(std::clamp(colour.alphaF() * factor, 0.0, 1.0)));
    return colour;
}

void paintPreviewBackground(QPainter &painter, int kind, const NewsTheme &theme)
{
    const QRectF canvas(0, 0, 1920, 1080);
    if (kind == 0) {
        painter.fillRect(canvas, QColor(16, 18, 22));
    } else if (kind == 4) {
        painter.fillRect(canvas, theme.surface2);
    } else {
        // Kinds 2 and 3, which take their picture from other inputs in a real scene, also get the
        // gradient here.
        QLinearGradient gradient(0, 0, 1920, 1080);
        gradient.setColorAt(0, theme.backdropA);
        gradient.setColorAt(1, theme.backdropB);
        painter.fillRect(canvas, gradient);
    }
}

// A grey stand-in: a picture frame for a material box, a head and shoulders for a person.
void paintPreviewPlaceholder(QPainter &painter, const LayoutBox &box, const QPainterPath &path,
                             const NewsTheme &theme)
{
    const QRectF &r = box.rect;
    painter.fillPath(path, box.role == 1 ? theme.surface.lighter(150) : theme.surface);
    painter.setPen(Qt::NoPen);
    painter.setBrush(previewAlphaTimes(theme.ink2, 0.55));
    if (box.role == 1) {
        const QSizeF size(r.width() * 0.28, r.height() * 0.24);
        painter.drawRect(QRectF(r.center() - QPointF(size.width() / 2, size.height() / 2), size));
        return;
    }
    // Head and shoulders are sized from the shorter side, so they keep their proportions in any
    // box: 960x1080 gives s = 211.2 and a head centre 453.6 below the top.
    const double s = 0.22 * std::min(r.width(), r.height());
    const QPointF head(r.center().x(), std::min(r.top() + 0.42 * r.height(), r.bottom() - 1.4 * s));
    painter.drawEllipse(head, 0.42 * s, 0.5 * s);
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(head.x() - s, head.y() + 0.62 * s, 2 * s, 1.1 * s), 0.5 * s, 0.5 * s);
    painter.drawPath(shoulders.intersected(path));
}

void paintPreviewPicture(QPainter &painter, const LayoutBox &box, const QPainterPath &path, const QImage &image,
                         int style, int boxCount)
{
    painter.save();
    // Intersecting keeps the clip to the thumbnail's target in force; replacing it would let the
    // picture paint outside. The restore below lifts the box clip again before the border is
    // drawn, whose 12-pixel pen reaches 6 pixels beyond the path.
    painter.setClipPath(path, Qt::IntersectClip);
    const FramingGuide anchor = nameTagGeometry(box.role, box.rect, style, 0, boxCount);
    // A person is placed by the eye line, shifted away from the side the person looks to by the
    // look room; other boxes aim at their centre.
    const QPointF target = anchor.isPerson
                               ? QPointF(anchor.centreX - anchor.lookSide * anchor.lookRoom, anchor.eyeLine)
                               : box.rect.center();
    const QRectF place = positionDestination(boxPicturePosition(box.rect, box.fit, effectiveFocus(box), target));
    // The placement is a fraction of the canvas, hence the factors 1920 and 1080.
    painter.drawImage(QRectF(place.x() * 1920, place.y() * 1080, place.width() * 1920, place.height() * 1080),
                      image);
    painter.restore();
}

void paintPreviewTagPlaceholder(QPainter &painter, const LayoutBox &box, int style, const NewsTheme &theme)
{
    const QRectF &r = box.rect;
    const double w = std::min(380.0, r.width() - 48);
    QPointF at;
    // The tag is 60 high, so bottom - 76 leaves 16 pixels below it, while bottom - 60 sits on the
    // box's edge. In the bleed style a box reaching down to 1080 is treated as ending at 1012,
    // which puts the tag at 936 to 996.
    if (style == 1 || box.role == 2)
        at = QPointF(r.left() + 16, r.bottom() - 76);
    else if (style == 2)
        at = QPointF(std::max(96.0, r.left() + 24), r.bottom() - 60);
    else
        at = QPointF(std::max(96.0, r.left() + 24), std::min(1012.0, r.bottom()) - 76);
    painter.fillRect(QRectF(at, QSizeF(w, 60)), previewAlphaTimes(theme.surface, 0.95));
    painter.fillRect(QRectF(at, QSizeF(std::min(6.0, std::max(w, 0.0)), 60)), theme.accent);
}

} // namespace

void paintLayoutPreview(QPainter &painter, const QRectF &target, const QString &presetId, int style, int gap,
                        const NewsTheme &theme, const LayoutPreviewPicture &picture, const int *backgroundKind,
                        int marginsProfile)
{
    const LayoutPreset *preset = findLayoutPreset(presetId);
    if (!preset || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Set before the transform, because the target is given in the caller's coordinates.
    painter.setClipRect(target, Qt::ReplaceClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / 1920.0, target.height() / 1080.0);
    paintPreviewBackground(painter, backgroundKind ? *backgroundKind : preset->background, theme);

    const QList<LayoutBox> boxes = presetBoxes(preset->id, style, gap, marginsProfile);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const LayoutBox &box = boxes.at(i);
        // Rounded corners have a radius of at least 6: a theme radius of 0 counts as 2, a radius
        // of 4 gives 12.
        const double radius = (style == 1 || box.border) ? std::max(2.0, theme.radius) * 3 : 0.0;
        QPainterPath path;
        path.addRoundedRect(box.rect, radius, radius);
        const QImage image = picture ? picture(int(i)) : QImage();
        if (image.isNull())
            paintPreviewPlaceholder(painter, box, path, theme);
        else
            paintPreviewPicture(painter, box, path, image, style, int(boxes.size()));
        if (box.border) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(theme.accent, 12, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawPath(path);
        }
        if (box.role != 1 && box.nameTag)
            paintPreviewTagPlaceholder(painter, box, style, theme);
    }
    painter.restore();
}

} // namespace kelm::news
