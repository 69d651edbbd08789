/*
 * Paints a fitted credit, either through a caller's painter or as a picture of its own.
 * renderSourceCreditBadge scales its painter so that paintSourceCredit works in the same design
 * units both ways. Sizes and widths are taken from the layout and not chosen again here.
 */
#include "news/sourcecreditbadge.h"

#include "news/newspictures.h"
#include "news/newstext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kelm::news {

void paintSourceCredit(QPainter &painter, const SourceCreditLayout &credit, const NewsTheme &theme,
                       const QRectF &box)
{
    if (credit.isEmpty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    QColor surface = theme.surface;
    surface.setAlphaF(0.88f);
    painter.setBrush(surface);
    painter.drawRoundedRect(box, 3, 3);

    const QFontMetricsF metrics(newsFont(credit.size, 500));
    // Centres ascent plus descent in the box: height 40, ascent 20 and descent 6 put the baseline
    // at 27, with the text from 7 to 33.
    const double y = box.top() + (box.height() + metrics.ascent() - metrics.descent()) / 2;
    double x = box.left() + credit.padStart;
    if (!credit.label.isEmpty()) {
        drawTextAt(painter, credit.label, QPointF(x, y), credit.size, 700, theme.accentText, 0.0, credit.hScale,
                   newsTextStart);
        // The label is drawn squeezed, so the step to the text shrinks by the same scale.
        x += (credit.labelWidth + credit.gap) * credit.hScale;
    }
    if (!credit.text.isEmpty())
        drawTextAt(painter, credit.text, QPointF(x, y), credit.size, 500, theme.ink, 0.0, credit.hScale,
                   newsTextStart);
    painter.restore();
}

QImage renderSourceCreditBadge(const SourceCreditLayout &credit, const NewsTheme &theme, QSize outputSize)
{
    if (credit.isEmpty() || outputSize.isEmpty())
        return QImage();
    const int w = std::max(1, int(std::ceil(outputSize.width() / 1920.0 * credit.width)));
    const int h = std::max(1, int(std::ceil(outputSize.height() / 1080.0 * credit.height)));
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Returns before the divisions below, which need sizes above 0.
    if (credit.width <= 0.0 || credit.height <= 0.0)
        return picture;
    QPainter painter(&picture);
    // Scales by the rounded-up pixel size, so the surface reaches the picture's edges.
    painter.scale(w / credit.width, h / credit.height);
    paintSourceCredit(painter, credit, theme, QRectF(0, 0, credit.width, credit.height));
    painter.end();
    return picture;
}

} // namespace kelm::news
