/*
 * Paints a fixed-size swatch and, on a left click, opens a colour dialog that includes alpha.
 */
#include "ui/overlaysettings/colourbutton.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

namespace kelm::ui {

ColourButton::ColourButton(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(46, 20);
    setCursor(Qt::PointingHandCursor);
}

void ColourButton::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

// Acts on release inside the widget, so dragging off before letting go cancels the click. A
// cancelled dialog returns an invalid colour and changes nothing.
void ColourButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    const QColor chosen = QColorDialog::getColor(m_colour, this, QString(), QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid())
        return;
    setColour(chosen);
    Q_EMIT colourChosen(chosen);
}

void ColourButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    painter.setPen(QColor(0x30, 0x36, 0x3d));
    // The outline reaches one pixel past its rectangle, so 45 by 19 fills 46 by 20.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kelm::ui
