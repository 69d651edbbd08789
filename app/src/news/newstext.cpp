/*
 * Draws single lines and blocks of already fitted lines; the block version works out a baseline
 * for each line and hands it to the single-line version with the same alignment flags.
 */
#include "news/newstext.h"

#include "news/newspictures.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kelm::news {

void drawTextAt(QPainter &painter, const QString &text, const QPointF &baseline, int pixelSize, int weight,
                const QColor &colour, double tracking, double hScale, int flags)
{
    if (text.isEmpty())
        return;
    const QFont font = newsFont(pixelSize, weight, tracking);
    // Glyphs are stretched by hScale, so alignment needs the stretched width: 200 units at 0.9 are
    // 180, and centred on x 960 the line starts at 870.
    const double w = QFontMetricsF(font).horizontalAdvance(text) * hScale;
    double x = baseline.x();
    if (flags & newsTextCentre)
        x -= w / 2;
    else if (flags & newsTextEnd)
        x -= w;
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    // Moving before scaling keeps x itself from being multiplied by hScale.
    painter.translate(x, baseline.y());
    if (hScale != 1.0)
        painter.scale(hScale, 1.0);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

void drawFittedText(QPainter &painter, const FittedText &text, const QRectF &box, const QColor &colour, int flags,
                    bool centreVertically)
{
    if (text.lines.isEmpty() || text.pixelSize <= 0)
        return;
    const double lineHeight = text.lineHeight > 0 ? text.lineHeight : text.pixelSize * 1.35;
    // A block taller than the box gives a negative offset and sticks out equally above and below.
    const double top = centreVertically ? box.top() + (box.height() - text.lines.size() * lineHeight) / 2
                                        : box.top();
    const QFontMetricsF metrics(newsFont(text.pixelSize, text.weight, text.tracking));
    const double x = (flags & newsTextCentre) ? box.center().x() : (flags & newsTextEnd) ? box.right() : box.left();
    // Centres ascent plus descent within the line: ascent 44, descent 12 and line height 64 give a
    // baseline at 48, with 4 units free on both sides.
    const double lead = (metrics.ascent() + lineHeight - metrics.descent()) / 2;
    for (qsizetype i = 0; i < text.lines.size(); ++i)
        drawTextAt(painter, text.lines.at(i), QPointF(x, top + i * lineHeight + lead), text.pixelSize,
                   text.weight, colour, text.tracking, text.scaleX, flags);
}

} // namespace kelm::news
