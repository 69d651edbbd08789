/*
 * Redraws a whole drawing document into one transparent picture whenever its revision moves.
 * update() compares revisions, works out the changed region, clears the picture and paints the
 * strokes in document order, so an eraser stroke takes away only what earlier strokes left. Points
 * are fractions of the picture size and widths are in units of a 1080-high picture, so one
 * document scales to the chosen output size.
 */
#include "livepen/drawingcompositor.h"

#include "livepen/document.h"

#include <QPainter>
#include <QPainterPath>

namespace kelm::livepen {
namespace {

// Highlighter strokes are translucent; the eraser is drawn by removing what lies under it.
QPen strokePen(const Stroke &stroke, double scale)
{
    QColor colour = stroke.colour;
    if (stroke.tool == 1)
        colour.setAlphaF(0.4f);
    // Width 6 on a 2160-high picture gives a 12 pixel pen, and a thin stroke on a small picture is
    // held at 1 pixel.
    QPen pen(colour, std::max(1.0, stroke.width * scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

} // namespace

DrawingCompositor::DrawingCompositor(QSize outputSize)
    : m_image(outputSize.isEmpty() ? QSize(1920, 1080) : outputSize, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::transparent);
}

QRegion DrawingCompositor::strokeBounds(const Document &document) const
{
    const QSize size = m_image.size();
    const double scale = size.height() / 1080.0;
    QRegion bounds;
    for (const Stroke &stroke : document.strokes()) {
        QRectF box;
        for (const QPointF &point : stroke.points) {
            const QPointF at(point.x() * size.width(), point.y() * size.height());
            box = box.isNull() ? QRectF(at, QSizeF(0, 0)) : box.united(QRectF(at, QSizeF(0, 0)));
        }
        const double pad = stroke.width * scale / 2 + 2;
        bounds += box.adjusted(-pad, -pad, pad, pad).toAlignedRect().intersected(m_image.rect());
    }
    return bounds;
}

bool DrawingCompositor::update(const Document &document, qint64)
{
    if (m_revision != 0 && document.revision() == m_revision)
        return false;
    const bool first = m_revision == 0;
    m_revision = document.revision();
    const QRegion now = strokeBounds(document);
    // The previous region is joined in because a stroke that was removed or moved also changes the
    // place it left. The first update reports the whole picture.
    m_changed = first ? QRegion(m_image.rect()) : now.united(m_drawn);
    m_drawn = now;

    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize size = m_image.size();
    const double scale = size.height() / 1080.0;
    for (const Stroke &stroke : document.strokes()) {
        if (stroke.points.isEmpty())
            continue;
        QPainterPath path(QPointF(stroke.points.first().x() * size.width(), stroke.points.first().y() * size.height()));
        for (qsizetype i = 1; i < stroke.points.size(); ++i)
            path.lineTo(stroke.points.at(i).x() * size.width(), stroke.points.at(i).y() * size.height());
        painter.setCompositionMode(stroke.tool == 6 ? QPainter::CompositionMode_Clear
                                                    : QPainter::CompositionMode_SourceOver);
        painter.setPen(strokePen(stroke, scale));
        painter.setBrush(Qt::NoBrush);
        // A path with only a starting point has no line to draw, so a tap is painted as a round
        // dot made by the pen's cap.
        if (stroke.points.size() == 1)
            painter.drawPoint(path.currentPosition());
        else
            painter.drawPath(path);
    }
    return true;
}

} // namespace kelm::livepen
