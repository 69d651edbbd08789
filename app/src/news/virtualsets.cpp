/*
 * Paints a studio background from a fixed table: a wall gradient over the whole frame, then the
 * layers in list order, each a gradient rectangle or, when its name is in `filled`, a transparent
 * hole. Positions are held as fractions of the frame, so one entry serves any output size. The
 * table is built on first use and handed out as const, so the pointers from findVirtualSet stay
 * valid while the program runs.
 */
#include "news/virtualsets.h"

#include <QLinearGradient>
#include <QPainter>

namespace kelm {
namespace {

// The result keeps its fractions of a pixel: the newsroom floor (0, 0.72, 1, 0.28) at 1920x1080
// becomes y 777.6 and height 302.4.
QRectF scaled(const QRectF &fraction, QSize size)
{
    return QRectF(fraction.x() * size.width(), fraction.y() * size.height(), fraction.width() * size.width(),
                  fraction.height() * size.height());
}

void fillGradient(QPainter &painter, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    // The gradient line is tied to the rectangle's own corners, so a layer shows its full colour
    // range wherever it lies in the frame.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect, gradient);
}

} // namespace

const QList<VirtualSet> &builtInVirtualSets()
{
    static const QList<VirtualSet> sets = {
        {QStringLiteral("vask.newsroom"), QStringLiteral("Newsroom"), QColor(18, 36, 72), QColor(8, 16, 34),
         {
             {QStringLiteral("floor"), QRectF(0, 0.72, 1, 0.28), QColor(30, 40, 60), QColor(12, 16, 26)},
             {QStringLiteral("screen"), QRectF(0.56, 0.12, 0.36, 0.4), QColor(40, 90, 170), QColor(20, 50, 110)},
             {QStringLiteral("desk"), QRectF(0.12, 0.66, 0.5, 0.2), QColor(210, 215, 225), QColor(150, 156, 170)},
         }},
        {QStringLiteral("vask.studio"), QStringLiteral("Studio"), QColor(44, 44, 52), QColor(20, 20, 24),
         {
             {QStringLiteral("floor"), QRectF(0, 0.7, 1, 0.3), QColor(60, 58, 56), QColor(24, 22, 20)},
             {QStringLiteral("screen"), QRectF(0.08, 0.1, 0.84, 0.52), QColor(70, 70, 80), QColor(40, 40, 48)},
         }},
    };
    return sets;
}

const VirtualSet *findVirtualSet(const QString &id)
{
    const QString wanted = id.trimmed();
    for (const VirtualSet &set : builtInVirtualSets()) {
        if (set.id == wanted)
            return &set;
    }
    return nullptr;
}

QImage renderVirtualSet(const VirtualSet &set, QSize size, const QStringList &filled)
{
    if (size.isEmpty())
        return QImage();
    // The image starts with undefined pixels; the wall gradient must come first because it covers
    // every one of them.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    fillGradient(painter, QRectF(QPointF(0, 0), QSizeF(size)), set.wallTop, set.wallBottom);
    for (const VirtualSetLayer &layer : set.layers) {
        const QRectF rect = scaled(layer.rect, size);
        if (filled.contains(layer.name)) {
            // Filling with transparent in the normal mode would change nothing, so Clear is used
            // to cut through everything painted so far. The mode must go back to SourceOver, or
            // the next gradient would erase too. Layers later in the list still paint over the
            // hole: with "floor" filled, the newsroom desk keeps covering its part.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(rect, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            fillGradient(painter, rect, layer.top, layer.bottom);
        }
    }
    return picture;
}

} // namespace kelm
