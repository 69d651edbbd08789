// The icons of the add-input types: glyphs, small drawings and letters, white on transparent.
#include "ui/addinput/addinputtypes.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kelm::ui {
namespace {

// 0 means that the type has no glyph; inputTypeIcon reads it as false and goes on to its own
// drawings and letters.
int glyphKindOf(AddInputType type)
{
    switch (type) {
    case 0: case 12: return 6;
    case 1: return 19;
    case 2: return 9;
    case 3: case 24: return 14;
    case 4: case 5: return 7;
    case 7: case 10: case 25: case 27: return 2;
    case 11: case 15: return 4;
    case 14: return 3;
    case 16: return 18;
    case 17: return 21;
    case 18: return 11;
    case 23: return 13;
    default: return 0;
    }
}

void paintNetworkTriangle(QPainter &p)
{
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(12, 7), QPointF(6, 17));
    p.drawLine(QPointF(12, 7), QPointF(18, 17));
    p.drawLine(QPointF(6, 17), QPointF(18, 17));
    p.setPen(Qt::NoPen);
    // Painted after the lines, so that the discs cover the line ends.
    p.setBrush(Qt::white);
    for (const QPointF &dot : {QPointF(12, 6), QPointF(5.5, 17.5), QPointF(18.5, 17.5)})
        p.drawEllipse(dot, 2.8, 2.8);
}

// A rounded player frame with a play triangle cut out of it.
void paintVideoSiteMark(QPainter &p)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 5, 20, 14), 4, 4);
    QPainterPath play;
    play.moveTo(10, 8.5);
    play.lineTo(16, 12);
    play.lineTo(10, 15.5);
    play.closeSubpath();
    // Subtracting the triangle leaves a transparent hole, so the background shows through it
    // whatever its colour.
    p.fillPath(frame.subtracted(play), Qt::white);
}

void paintSpeechBubble(QPainter &p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 4, 18, 12.5), 4, 4);
    QPainterPath tail;
    tail.moveTo(7, 15.5);
    tail.lineTo(6, 20.5);
    tail.lineTo(11.5, 15.5);
    tail.closeSubpath();
    p.setPen(QPen(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    // The tail starts at 15.5, inside the bubble that ends at 16.5, so the union is one outline
    // without an edge between the two.
    p.drawPath(bubble.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const qreal x : {8.0, 12.0, 16.0})
        p.drawEllipse(QPointF(x, 10.25), 1.2, 1.2);
}

void paintQuoteMark(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Each mark is a disc with a tail hung from its middle: at x = 5 the disc spans 5 to 11 and
    // the tail runs down to (7, 17).
    for (const qreal x : {5.0, 13.0}) {
        p.drawEllipse(QPointF(x + 3, 10), 3, 3);
        QPainterPath tail;
        tail.moveTo(x + 0.5, 10);
        tail.lineTo(x + 6, 10);
        tail.lineTo(x + 2, 17);
        tail.closeSubpath();
        p.drawPath(tail);
    }
}

void paintNewsBar(QPainter &p)
{
    p.setPen(QPen(Qt::white, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 6.5, 19, 11));
    // Fills the lower 4 units of the frame, which ends at 6.5 + 11 = 17.5.
    p.fillRect(QRectF(2.5, 13.5, 19, 4), Qt::white);
    p.fillRect(QRectF(5, 9, 9, 2), Qt::white);
}

void paintPhone(QPainter &p)
{
    p.setPen(QPen(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7.5, 2.5, 9, 19), 2, 2);
    p.fillRect(QRectF(9.5, 5, 5, 12), QColor(255, 255, 255, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Sits between the end of the pale panel at 17 and the end of the body at 21.5.
    p.drawEllipse(QPointF(12, 19.2), 0.9, 0.9);
}

void paintLetters(QPainter &p, const QString &text, int pixelSize)
{
    p.setPen(Qt::white);
    p.setFont(uiFont(pixelSize, true));
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, text);
}

} // namespace

// Paints on a 24 by 24 canvas, whose units the helpers above use for their fixed coordinates. A
// glyph number wins over the drawings; a type that matches nothing gets the letter Z.
QIcon inputTypeIcon(AddInputType type)
{
    QPixmap pixmap(24, 24);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (const int glyph = glyphKindOf(type))
        paintGlyph(p, glyph, QRectF(2, 2, 20, 20), Qt::white);
    else if (type == 6)
        paintNetworkTriangle(p);
    else if (type == 8 || type == 26)
        paintVideoSiteMark(p);
    else if (type == 20)
        paintSpeechBubble(p);
    else if (type == 21)
        paintQuoteMark(p);
    else if (type == 22)
        paintNewsBar(p);
    else if (type == 28)
        paintPhone(p);
    else if (type == 19)
        paintLetters(p, QStringLiteral("T"), 17);
    else
        paintLetters(p, type == 9 ? QStringLiteral("SRT") : QStringLiteral("Z"), 10);
    // The painter has to let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pixmap);
}

} // namespace kelm::ui
