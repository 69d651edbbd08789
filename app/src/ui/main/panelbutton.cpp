/*
 * Draws a flat button by hand and splits its mouse input three ways: a left click on the body goes
 * through QAbstractButton, one on the arrow part ends in arrowClicked, and a right press in
 * rightClicked. arrowRect places the arrow for both the hit test and the painting, so the two
 * cannot drift apart. Hover and arrow press are flags set by the event handlers and read by
 * paintEvent, so each change needs an update().
 */
#include "ui/main/panelbutton.h"

#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelm::ui {
namespace {

constexpr int kArrowWidth = 14;
const QColor kWarningOrange(238, 136, 14);

} // namespace

PanelButton::PanelButton(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(text);
    // A click must not take the keyboard focus away from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

int PanelButton::preferredWidth() const
{
    if (text().isEmpty())
        return 0;
    const QFontMetrics metrics(uiFont(fontPixelSize, bold));
    // Text 40 wide with an arrow and a glyph on a button 24 high gives 40 + 27 + 26 = 93. The
    // glyph's share depends on the current height, so the height has to be set before this is
    // called; paintEvent takes the same height() + 2 off the text area.
    int width = metrics.horizontalAdvance(text()) + (arrowStyle != 0 ? 27 : 12);
    if (glyph != 0)
        width += height() + 2;
    return width;
}

void PanelButton::setBackgroundColour(const QColor &colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    update();
}

void PanelButton::setWarning(bool on)
{
    if (on == m_warning)
        return;
    m_warning = on;
    update();
}

QRect PanelButton::arrowRect() const
{
    // An empty rectangle contains no point, so the mouse handlers need no arrow test of their own.
    if (arrowStyle == 0)
        return QRect();
    return QRect(width() - kArrowWidth, 0, kArrowWidth, height());
}

void PanelButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && isEnabled()) {
        Q_EMIT rightClicked();
        event->accept();
        return;
    }
    // The base class never sees this press, so isDown() stays false and no clicked() follows;
    // m_arrowPressed stands in for the down state until the release.
    if (event->button() == Qt::LeftButton && arrowRect().contains(event->position().toPoint())) {
        m_arrowPressed = true;
        update();
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void PanelButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_arrowPressed && event->button() == Qt::LeftButton) {
        // Cleared before the signal, so a slot that opens a menu and blocks finds the button
        // already released. Letting go outside the arrow cancels the click.
        m_arrowPressed = false;
        update();
        if (arrowRect().contains(event->position().toPoint()))
            Q_EMIT arrowClicked();
        event->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void PanelButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PanelButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor *theme = themeColours();
    const bool enabled = isEnabled();
    const bool pressed = (isDown() || m_arrowPressed) && enabled;
    const bool hovered = m_hovered && enabled;

    // A background colour beats everything, so such a button does not react to hover or press.
    // Next comes the base colour with its own shades, then the theme; a transparent button gets a
    // face only under the mouse or when pressed.
    QColor fill = transparent ? QColor(Qt::transparent) : theme[theme::ButtonFace];
    if (m_background.isValid())
        fill = m_background;
    else if (baseColour.isValid())
        fill = pressed ? baseColour.darker(125) : hovered ? baseColour.lighter(115) : baseColour;
    else if (pressed)
        fill = theme[theme::ButtonPressed];
    else if (hovered)
        fill = transparent ? theme[theme::ButtonFace] : theme[theme::ButtonHover];
    p.fillRect(rect(), fill);
    if (!transparent) {
        const QColor border = m_background.isValid() ? m_background.lighter(130)
                              : baseColour.isValid() ? baseColour.lighter(125)
                                                     : theme[theme::Border];
        p.setPen(border);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_warning)
        paintHatch(p, rect());

    // An explicit text colour wins, then a contrast to whichever colour fills the button, then the
    // theme's text. Disabled overrides them all.
    QColor foreground = textColour.isValid() ? textColour : theme[theme::Text];
    if (!textColour.isValid() && m_background.isValid())
        foreground = contrastTextColour(m_background);
    else if (!textColour.isValid() && baseColour.isValid())
        foreground = contrastTextColour(baseColour);
    if (!enabled)
        foreground = theme[theme::DimmedText];

    QRect textArea = rect();
    if (arrowStyle != 0) {
        const QRect arrow = arrowRect();
        // On a button 100 wide the arrow starts at 86, so the text area ends at 85.
        textArea.setRight(arrow.left() - 1);
        if (m_arrowPressed)
            p.fillRect(arrow.adjusted(1, 1, -1, -1), theme[theme::ButtonPressed]);
        p.setPen(m_background.isValid() ? m_background.darker(130) : theme[theme::Border]);
        p.drawLine(arrow.left(), arrow.top() + 3, arrow.left(), arrow.bottom() - 3);
        p.setRenderHint(QPainter::Antialiasing);
        paintGlyph(p, arrowStyle == 1 ? GlyphKind::ArrowDown : GlyphKind::ArrowUp,
                   QRectF(arrow).adjusted(3, 0, -3, 0), foreground);
    }
    p.setRenderHint(QPainter::Antialiasing);
    if (glyph != 0) {
        // A glyph in its own colours must look disabled too.
        if (!enabled)
            p.setOpacity(0.5);
        if (text().isEmpty()) {
            // A glyph alone is centred as a square: 30 by 24 gives a side of 18 at (6, 3). The
            // opacity needs no reset on this path, since the painter ends with the method.
            const int side = std::min(textArea.width(), textArea.height()) - 6;
            paintGlyph(p, glyph,
                       QRectF(textArea.left() + (textArea.width() - side) / 2.0,
                              textArea.top() + (textArea.height() - side) / 2.0, side, side),
                       foreground);
            return;
        }
        paintGlyph(p, glyph, QRectF(textArea.left() + 6, textArea.top() + 4, textArea.height() - 8, textArea.height() - 8),
                   foreground);
        // The text is dimmed by its colour already and would otherwise fade twice.
        p.setOpacity(1.0);
        textArea.setLeft(textArea.left() + height() + 2);
    }
    p.setFont(uiFont(fontPixelSize, bold));
    p.setPen(foreground);
    p.drawText(textArea, Qt::AlignCenter, p.fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width() - 4));
}

void paintHatch(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect);
    QColor stripe = kWarningOrange;
    stripe.setAlpha(200);
    painter.setPen(QPen(stripe, 2));
    const int h = rect.height();
    // Stripes lean right by the height, so they start that far to the left to cover the top left
    // corner. At 60 by 24 from the origin the first runs from (-24, 24) to (1, 0); the clip cuts
    // off what sticks out.
    for (int x = rect.left() - h; x < rect.right() + h; x += 6)
        painter.drawLine(QPointF(x, rect.bottom() + 1), QPointF(x + h + 1, rect.top()));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kWarningOrange, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace kelm::ui
