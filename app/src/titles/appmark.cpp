/*
 * Paints the mark from proportions given for a 256-unit square, wraps the same painting in a
 * transparent pixmap, and builds the wordmark as HTML. The pixmap path hands logical pixels to the
 * shared painting function and leaves the pixel ratio to the pixmap.
 */
#include "titles/appmark.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace kelm::ui {
namespace {

// Sizes in units of 1/256 of the mark's width.
constexpr qreal kCornerRadius = 57.6;
constexpr qreal kDotRadius = 26;
struct Ring
{
    qreal radius;
    qreal width;
    qreal alpha;
};
// A ring's radius runs to the middle of its stroke: 62 with width 20 covers 52 to 72.
constexpr Ring kRings[] = {{62, 20, 0.85}, {98, 14, 0.5}};

} // namespace

void paintAppMark(QPainter *painter, const QRectF &rect)
{
    // The width alone sets the scale: at 64 pixels u is 0.25 and the dot's radius 6.5.
    const qreal u = rect.width() / 256;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    QLinearGradient face(rect.topLeft(), rect.bottomRight());
    face.setColorAt(0, kAppMarkViolet);
    face.setColorAt(1, QColor(91, 30, 207));
    painter->setBrush(face);
    painter->drawRoundedRect(rect, kCornerRadius * u, kCornerRadius * u, Qt::AbsoluteSize);
    const QPointF centre = rect.center();
    painter->setBrush(Qt::white);
    painter->drawEllipse(centre, kDotRadius * u, kDotRadius * u);
    painter->setBrush(Qt::NoBrush);
    for (const Ring &ring : kRings) {
        QColor white(Qt::white);
        white.setAlphaF(float(ring.alpha));
        painter->setPen(QPen(white, ring.width * u, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawEllipse(centre, ring.radius * u, ring.radius * u);
    }
    painter->restore();
}

QPixmap appMarkPixmap(int size, qreal devicePixelRatio)
{
    if (size <= 0)
        return {};
    const qreal ratio = std::max<qreal>(1, devicePixelRatio);
    // Rounds to the nearest device pixel: 15 at ratio 1.5 is 22.5, so 23.
    const int side = int(size * ratio + 0.5);
    QPixmap pixmap(side, side);
    // Must precede the painter, which then takes logical coordinates.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintAppMark(&painter, QRectF(0, 0, size, size));
    return pixmap;
}

QString wordmarkHtml(const QString &word, const QColor &colour)
{
    // One arg() call fills every place in a single pass, so a "%1" inside the name or word stays
    // text.
    return QStringLiteral("<span style=\"color:%1\">%2</span> <span style=\"color:%3\">%4</span>")
        .arg(colour.name(QColor::HexRgb), QCoreApplication::applicationName().toHtmlEscaped(),
             kAppMarkViolet.name(QColor::HexRgb), word.toHtmlEscaped());
}

} // namespace kelm::ui
