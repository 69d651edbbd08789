// The marks of the position tool over the preview picture: guides, help badge, target frame
// with its label, and the message box. Runs inside the monitor's paint, GUI thread.
#include "ui/position/positiontool.h"

#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <algorithm>

namespace kelm::ui::positiontool {
namespace {

QPen positionOverlayPen(const QColor &colour, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

// Leaves the painter with no pen and the fill as its brush, so a caller has to set a pen before
// drawing text.
void positionFillRounded(QPainter &painter, const QRectF &box, const QColor &fill, qreal radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
}

void positionPaintBadge(QPainter &painter, const QRectF &picture, const QString &header)
{
    // Text before the first line break is drawn bold and the remainder in regular type beside it;
    // a header without a break is all bold.
    const int split = header.indexOf(QLatin1Char('\n'));
    const QString first = split < 0 ? header : header.left(split);
    const QString rest = split < 0 ? QString() : header.mid(split + 1);
    const QFont bold = uiFont(12, true);
    const QFont regular = uiFont(12, false);
    const qreal a = QFontMetricsF(bold).horizontalAdvance(first);
    const qreal c = QFontMetricsF(regular).horizontalAdvance(rest);
    // With a = 60 and c = 300 the badge wants 392 pixels, but a picture 316 wide cuts it to 300.
    // The floor of 60 keeps the width positive in a tiny picture.
    const QRectF badge(picture.left() + 8, picture.top() + 8,
                       std::min(a + c + 32, std::max(picture.width() - 16, 60.0)), 24);
    positionFillRounded(painter, badge, QColor(10, 12, 15, 200), 4);
    painter.fillRect(QRectF(badge.left(), badge.top(), 4, badge.height()), previewColour());
    const QRectF firstBox(badge.left() + 12, badge.top(), a, 24);
    painter.setFont(bold);
    painter.setPen(Qt::white);
    painter.drawText(firstBox, Qt::AlignLeft | Qt::AlignVCenter, first);
    // An uncut badge leaves c + 4 here, so nothing is elided. The 300 pixel badge above leaves 300
    // - 72 - 16 = 212, and the second part loses its end.
    const qreal restWidth = std::max(badge.right() - firstBox.right() - 16, 0.0);
    painter.setFont(regular);
    painter.setPen(QColor(201, 209, 217));
    const QString elided = QFontMetricsF(regular).elidedText(rest, Qt::ElideRight, restWidth);
    painter.drawText(QRectF(firstBox.right() + 10, badge.top(), restWidth, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     elided);
}

void positionPaintTarget(QPainter &painter, const QRectF &picture, const OverlayState &state, const QColor &accent)
{
    const QRectF r = mapFromUnit(picture, state.target).adjusted(-3, -3, 3, 3);
    QColor fill = accent;
    fill.setAlpha(state.dragging ? 22 : 34);
    painter.fillRect(r, fill);
    painter.setBrush(Qt::NoBrush);
    // The dark line is 4 wide under an accent of 2: a 1 pixel rim remains on both sides and dark
    // shows through the gaps of the dashes.
    painter.setPen(positionOverlayPen(QColor(0, 0, 0, 150), 4));
    painter.drawRect(r);
    painter.setPen(positionOverlayPen(accent, 2, state.dragging || state.locked ? Qt::SolidLine : Qt::DashLine));
    painter.drawRect(r);
    if (state.label.isEmpty())
        return;
    const QFont font = uiFont(12, true);
    const QFontMetricsF metrics(font);
    const qreal w = std::min(metrics.horizontalAdvance(state.label) + 16, picture.width() - 8);
    // The label sits above the frame unless it would come within 36 pixels of the picture's top,
    // where the badge ends at 32. With the top at 0, a frame at 60 puts it at 36; a frame at 50
    // sends it below.
    const qreal y = r.top() - 24 < picture.top() + 36 ? r.bottom() + 2 : r.top() - 24;
    // The inner max keeps the upper bound from falling under the lower one, which std::clamp
    // requires.
    const qreal x = std::clamp(r.left(), picture.left() + 4, std::max(picture.left() + 4, picture.right() - w - 4));
    const QRectF box(x, y, w, 22);
    positionFillRounded(painter, box, accent, 3);
    painter.setFont(font);
    painter.setPen(state.locked ? QColor(Qt::white) : previewTextColour());
    painter.drawText(box, Qt::AlignCenter, metrics.elidedText(state.label, Qt::ElideRight, w - 8));
}

void positionPaintMessage(QPainter &painter, const QRectF &picture, const OverlayState &state)
{
    const QFont font = uiFont(14, true);
    const qreal w = std::min(560.0, picture.width() - 32);
    // Wrapped at the same width the text gets below, w less 14 on both sides; otherwise the line
    // count and the box height would disagree.
    const QRectF measured = QFontMetricsF(font).boundingRect(QRectF(0, 0, w - 28, 400),
                                                             Qt::TextWordWrap | Qt::AlignCenter, state.message);
    // Keeps the box off the target: a target centred in the lower half moves it from 62% to 16% of
    // the picture height.
    const bool lowerTarget = !state.target.isNull() && state.target.center().y() > 0.5;
    const qreal f = lowerTarget ? 0.16 : 0.62;
    const QRectF box(picture.center().x() - w / 2, picture.top() + picture.height() * f, w,
                     measured.height() + 22);
    painter.setPen(positionOverlayPen(QColor(255, 45, 61), 2));
    painter.setBrush(QColor(20, 6, 8, 225));
    painter.drawRoundedRect(box, 6, 6);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(14, 11, -14, -11), Qt::TextWordWrap | Qt::AlignCenter, state.message);
}

} // namespace

// Later marks cover earlier ones, so the message stays readable over the frame and guides. The
// save and restore pair keeps pens, fonts and hints from leaking into the rest of the monitor's
// painting.
void paintOverlay(QPainter &painter, const QRect &pictureRect, const OverlayState &state)
{
    const QRectF picture(pictureRect);
    const QColor accent = state.locked ? QColor(255, 45, 61) : previewColour();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (state.dragging)
        drawGuides(painter, picture, state.guideX, state.guideY);
    positionPaintBadge(painter, picture, state.header);
    if (!state.target.isNull())
        positionPaintTarget(painter, picture, state, accent);
    if (!state.message.isEmpty())
        positionPaintMessage(painter, picture, state);
    painter.restore();
}

} // namespace kelm::ui::positiontool
