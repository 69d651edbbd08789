/*
 * Paints the backgrounds, name tags and framing guides of a layout into images. The render
 * functions create a premultiplied image, scale a painter from design units to output pixels and
 * hand it to the paint functions, which therefore work in 1920x1080 coordinates at any output
 * size. Plain fills skip the painter and come back as tiny pictures. The paint functions save and
 * restore the painter, so several tags or guides can follow one another on the same one.
 */
#include "layouts/layoutpictures.h"
#include "news/newspictures.h"
#include "news/newstext.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace kelm::news {
namespace {

// The fixed coordinates below are in these units; width and height scale separately, so an output
// that is not 16:9 stretches the drawing.
constexpr double layoutCanvasWidth = 1920.0;
constexpr double layoutCanvasHeight = 1080.0;

// Multiplies the alpha the colour already has: a theme colour at 0.5 with factor 0.5 ends at 0.25.
QColor layoutAlphaTimes(QColor colour, double factor)
{
    colour.setAlphaF(float(std::clamp(colour.alphaF() * factor, 0.0, 1.0)));
    return colour;
}

QImage layoutSmallFill(const QColor &colour)
{
    QImage picture(16, 9, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

double layoutUnit(double v) { return std::clamp(v, 0.0, 1.0); }

} // namespace

void paintNameTag(QPainter &painter, const LayoutTag &t, const NewsTheme &theme)
{
    // One of the two texts is enough for a tag to be drawn.
    if ((t.name.isEmpty() && t.line.isEmpty()) || t.opacity <= 0.0)
        return;
    painter.save();
    painter.setOpacity(t.opacity);
    painter.setPen(Qt::NoPen);
    const QRectF &r = t.rect;
    // Three progresses drive the reveal: inSlow widens the bar from the left, inFast grows the
    // stripe and inLate brings in the texts. They are clamped where used, so values outside 0-1 do
    // no more than hold the end state.
    const QRectF bar(r.left(), r.top(), std::max(r.width() * layoutUnit(t.inSlow), 0.0), r.height());
    painter.fillRect(bar, layoutAlphaTimes(theme.surface, 0.95));
    const double fast = r.height() * layoutUnit(t.inFast);
    // The stripe grows upward from the bottom edge: at inFast 0.5 an 80-unit tag has its lower 40
    // units striped.
    painter.fillRect(QRectF(r.left(), r.bottom() - fast, 6, fast), theme.accent);
    if (t.inLate > 0.0) {
        // The texts uncover with the bar as it grows.
        painter.setClipRect(bar.adjusted(6, 0, 0, 0), Qt::ReplaceClip);
        // setOpacity replaces the earlier value, so the tag's own opacity has to be multiplied in
        // again.
        painter.setOpacity(layoutUnit(t.inLate) * t.opacity);
        // The texts start 8 units low and climb into place; at inLate 0.25 they are still 6 units
        // down.
        const double rise = (1.0 - layoutUnit(t.inLate)) * 8.0;
        const double x = r.left() + 24;
        const auto draw = [&painter, &t](const QString &text, QPointF at, int size, int weight, const QColor &c) {
            drawTextAt(painter, text, at, size, weight, c, 0.0, t.hScale, newsTextStart);
        };
        // Two-line tags stack the texts on separate baselines, with the first raised by 3 units
        // when the name is smaller than 34.
        if (t.twoLines) {
            draw(t.name, QPointF(x, r.top() + (t.nameSize < 34 ? 39 : 42) + rise), t.nameSize, 700, theme.ink);
            draw(t.line, QPointF(x, r.top() + 73 + rise), t.lineSize, 500, theme.ink2);
        } else {
            draw(t.name, QPointF(x, r.top() + 42 + rise), t.nameSize, 700, theme.ink);
            if (!t.line.isEmpty())
                draw(t.line, QPointF(x + (t.nameWidth + 14) * t.hScale, r.top() + 42 + rise), t.lineSize, 500,
                     theme.ink2);
        }
    }
    painter.restore();
}

namespace {

void paintFramingGuide(QPainter &painter, const FramingGuide &g, int guideCount)
{
    const QRectF &R = g.box;
    if (!g.isPerson || R.isEmpty())
        return;
    const QColor guideWhite(255, 255, 255, 170);
    const QColor amber(255, 176, 32);
    painter.save();
    painter.setClipRect(R, Qt::ReplaceClip);
    // Darkens what lies above y 128 and below y 892 inside the box. The max keeps the height from
    // going negative: a box starting at 100 gets a 28-unit band, one starting at 150 gets none.
    if (!g.compact) {
        painter.fillRect(QRectF(R.left(), R.top(), R.width(), std::max(128 - R.top(), 0.0)), QColor(0, 0, 0, 90));
        painter.fillRect(QRectF(R.left(), 892, R.width(), std::max(R.bottom() - 892, 0.0)), QColor(0, 0, 0, 90));
    }
    painter.setPen(QPen(guideWhite, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QLineF(R.left(), g.framing.top(), R.right(), g.framing.top()));
    painter.drawLine(QLineF(R.left(), g.framing.bottom(), R.right(), g.framing.bottom()));
    QPen eye(amber, 3, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    // Dash lengths count in pen widths, so this is 18 units on and 9.9 off before the square caps
    // lengthen the dashes.
    eye.setDashPattern({6, 3.3});
    painter.setPen(eye);
    painter.drawLine(QLineF(R.left(), g.eyeLine, R.right(), g.eyeLine));

    const double h = g.headSize;
    // The head moves away from the side it looks to: lookSide 1 with lookRoom 58 puts it 58 units
    // left of centreX.
    const double cx = g.centreX - g.lookSide * g.lookRoom;
    // The eye line crosses the head 4/7 of the way down: for a 140-unit head the top is 80 units
    // above it.
    const double top = g.eyeLine - h * 4.0 / 7.0;
    QPen head(guideWhite, 2, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    head.setDashPattern({4, 3});
    painter.setPen(head);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(cx - 0.36 * h, top, 0.72 * h, h));
    painter.drawLine(QLineF(cx, top - 16, cx, top + h + 16));
    painter.setPen(QPen(amber, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The bracket spans exactly the head height, the number its label gives.
    QPainterPath bracket;
    bracket.moveTo(cx + h / 2, top);
    bracket.lineTo(cx + h / 2 + 20, top);
    bracket.lineTo(cx + h / 2 + 20, top + h);
    bracket.lineTo(cx + h / 2, top + h);
    painter.drawPath(bracket);

    drawOutlinedText(painter, QCoreApplication::translate("kelm::news::LayoutGuides", "머리 %1 px").arg(std::lround(h)),
                     QPointF(cx + h / 2 + 34, top + h - 6), guideWhite, 1);
    drawOutlinedText(painter,
                     QCoreApplication::translate("kelm::news::LayoutGuides", "눈높이 y %1").arg(std::lround(g.eyeLine)),
                     QPointF(R.left() + 16, g.eyeLine - 12), amber, 1);

    // The arrow sits 64 units below the head but stays 40 above the box bottom, which leaves room
    // for the label 34 units under it before the clip cuts it off.
    const double y = std::min(top + h + 64, R.bottom() - 40);
    painter.setPen(QPen(guideWhite, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QString label;
    if (g.lookSide != 0) {
        // The tip lands at centreX + lookSide * lookRoom, the head's mirror image across centreX.
        const double gx = cx + g.lookSide * 2 * g.lookRoom;
        // The barbs must point back toward the head, so their offset is opposite to the arrow's
        // direction.
        const double e = cx > gx ? 10 : -10;
        painter.drawLine(QLineF(cx, y, gx, y));
        painter.drawLine(QLineF(gx, y, gx + e, y - 7));
        painter.drawLine(QLineF(gx, y, gx + e, y + 7));
        label = g.lookSide < 1 ? QCoreApplication::translate("kelm::news::LayoutGuides", "← 시선 여백 6%")
                               : QCoreApplication::translate("kelm::news::LayoutGuides", "시선 여백 6% →");
    } else if (guideCount > 1) {
        // A guide without a look side is labelled when the list holds several; a lone one stays
        // unlabelled.
        label = QCoreApplication::translate("kelm::news::LayoutGuides", "정면");
    }
    if (!label.isEmpty())
        drawOutlinedText(painter, label, QPointF(cx, y + 34), guideWhite, 4);
    painter.restore();
}

} // namespace

void paintFramingGuides(QPainter &painter, const LayoutFrameState &state)
{
    // The count passed on is the whole list, including entries that paintFramingGuide skips.
    for (const FramingGuide &guide : state.framingGuides)
        paintFramingGuide(painter, guide, int(state.framingGuides.size()));
}

void drawOutlinedText(QPainter &painter, const QString &text, QPointF baseline, const QColor &fill, int flags)
{
    const QFont font = newsFont(22, 700);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    // Flag 4 wins when both 4 and 2 are set.
    const double x = baseline.x() - ((flags & 4) ? advance / 2 : (flags & 2) ? advance : 0.0);
    QPainterPath path;
    path.addText(QPointF(x, baseline.y()), font, text);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The outline goes first and the fill covers its inner half, leaving about 2.5 units of black
    // around the glyphs. In the reverse order the stroke would eat into the letters.
    painter.setPen(QPen(QColor(0, 0, 0, 200), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QList<QLineF> boxGapLines(const QList<QRectF> &boxRects)
{
    QList<QLineF> lines;
    for (qsizetype i = 0; i < boxRects.size(); ++i) {
        // Ordered pairs are tested for "b right of a" and "b below a", so a gap is found from one
        // side and the swapped pair yields a negative distance.
        for (qsizetype j = 0; j < boxRects.size(); ++j) {
            if (i == j)
                continue;
            const QRectF &a = boxRects.at(i);
            const QRectF &b = boxRects.at(j);
            const double dx = b.left() - a.right();
            const double overlapY = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            // A right edge at 768 and a left edge at 800 are 32 apart and still count; if the
            // boxes share y 218 to 794, the line runs there at x 784. Diagonal neighbours in a
            // grid have no overlap and get none.
            if (dx >= 0 && dx <= 32 && overlapY > 40) {
                const double x = a.right() + dx / 2;
                lines.append(QLineF(x, std::max(a.top(), b.top()), x, std::min(a.bottom(), b.bottom())));
            }
            const double dy = b.top() - a.bottom();
            const double overlapX = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
            if (dy >= 0 && dy <= 32 && overlapX > 40) {
                const double y = a.bottom() + dy / 2;
                lines.append(QLineF(std::max(a.left(), b.left()), y, std::min(a.right(), b.right()), y));
            }
        }
    }
    return lines;
}

QImage renderLayoutBackground(int kind, const NewsTheme &theme, QSize outputSize, const QList<QRectF> &boxRects,
                              bool dividers)
{
    // Tested before the output size, so a plain solid background is returned even for an empty
    // size.
    if (kind == 4 && !dividers)
        return layoutSmallFill(theme.surface2);
    if (outputSize.isEmpty())
        return QImage();
    QImage picture(outputSize, QImage::Format_ARGB32_Premultiplied);
    // Kinds other than 1 and 4 end up as a flat backdropA fill.
    picture.fill(kind == 4 ? theme.surface2 : theme.backdropA);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(outputSize.width() / layoutCanvasWidth, outputSize.height() / layoutCanvasHeight);
    if (kind == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(layoutAlphaTimes(theme.backdropB, 0.28));
        // The second wedge lies inside this one, so the tint deepens in steps to the right: with
        // an opaque backdropB, 28% and then about 51% coverage.
        painter.drawPolygon(QPolygonF({QPointF(1100, 0), QPointF(1920, 0), QPointF(1920, 1080), QPointF(700, 1080)}));
        painter.setBrush(layoutAlphaTimes(theme.backdropB, 0.32));
        painter.drawPolygon(QPolygonF({QPointF(1460, 0), QPointF(1920, 0), QPointF(1920, 1080), QPointF(1100, 1080)}));
        QLinearGradient highlight(0, 0, 1920, 1080);
        highlight.setColorAt(0, QColor(255, 255, 255, 31));
        // The highlight fades out 60% of the way along the diagonal and stays transparent beyond.
        highlight.setColorAt(0.6, QColor(255, 255, 255, 0));
        painter.fillRect(QRectF(0, 0, 1920, 1080), highlight);
    }
    if (dividers) {
        painter.setPen(QPen(layoutAlphaTimes(theme.ink2, 0.3), 2, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        for (const QLineF &line : boxGapLines(boxRects))
            painter.drawLine(line);
    }
    return picture;
}

QImage renderBlurTint(const NewsTheme &theme)
{
    return layoutSmallFill(layoutAlphaTimes(theme.backdropA, 0.55));
}

QImage renderNameTags(const LayoutFrameState &state, const NewsTheme &theme, QSize outputSize, QRect *pixelRect)
{
    // On this early return *pixelRect keeps its former value.
    if (state.tags.isEmpty() || !state.tagArea.isValid() || outputSize.isEmpty())
        return QImage();
    const double sx = outputSize.width() / layoutCanvasWidth;
    const double sy = outputSize.height() / layoutCanvasHeight;
    const QRectF r(state.tagArea.left() * sx, state.tagArea.top() * sy, state.tagArea.width() * sx,
                   state.tagArea.height() * sy);
    // Rounding outward keeps partly covered edge pixels: at 1280 wide, an area from 100 to 500
    // maps to 66.7-333.3 and takes pixels 66 up to 334, 268 in all.
    const int left = int(std::floor(r.left()));
    const int top = int(std::floor(r.top()));
    const QRect pixels(left, top, std::max(1, int(std::ceil(r.right())) - left),
                       std::max(1, int(std::ceil(r.bottom())) - top));
    if (pixelRect)
        *pixelRect = pixels;
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The shift is in output pixels and must come before the scale; a canvas x then lands at x *
    // sx - left. Swapped, the shift itself would be scaled and the tags would miss the picture.
    painter.translate(-left, -top);
    painter.scale(sx, sy);
    for (const LayoutTag &tag : state.tags)
        paintNameTag(painter, tag, theme);
    return picture;
}

QImage renderFramingGuides(const LayoutFrameState &state, const NewsTheme &, QSize outputSize)
{
    if (outputSize.isEmpty())
        return QImage();
    QImage picture(outputSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(outputSize.width() / layoutCanvasWidth, outputSize.height() / layoutCanvasHeight);
    paintFramingGuides(painter, state);
    return picture;
}

} // namespace kelm::news
