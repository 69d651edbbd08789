#include "ui/main/panelbutton.h"

#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kelm::ui {
namespace {

constexpr int kArrowWidth = 14;
const QColor kWarningOrange(238, 136, 14);

} // namespace

PanelButton::PanelButton(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

int PanelButton::preferredWidth() const
{
    if (text().isEmpty())
        return 0;
    const QFontMetrics metrics(uiFont(fontPixelSize, bold));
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
    p.setRenderHint(QPainter::Antialiasing);
    const QColor *theme = themeColours();
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool pressed = isDown() || m_arrowPressed;

    QColor fill;
    QColor border;
    QColor textColour = isEnabled() ? theme[theme::Text] : theme[theme::DimmedText];
    if (m_background.isValid()) {
        fill = m_background;
        border = m_background.lighter(130);
        textColour = contrastTextColour(m_background);
    } else if (baseColour.isValid()) {
        fill = pressed ? baseColour.darker(125) : m_hovered ? baseColour.lighter(115) : baseColour;
        border = baseColour.lighter(125);
    } else if (transparent) {
        fill = pressed && isEnabled() ? theme[theme::ButtonPressed]
               : m_hovered && isEnabled() ? theme[theme::ButtonFace]
                                          : QColor(Qt::transparent);
        border = Qt::transparent;
    } else {
        fill = pressed ? theme[theme::ButtonPressed] : m_hovered ? theme[theme::ButtonHover] : theme[theme::ButtonFace];
        border = theme[theme::Border];
    }
    p.setPen(border.alpha() == 0 ? QPen(Qt::NoPen) : QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(frame, 3, 3);

    if (m_warning) {
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(frame, 3, 3);
        p.setClipPath(clip);
        QColor stripe = kWarningOrange;
        stripe.setAlpha(200);
        p.setPen(QPen(stripe, 2));
        for (int x = -height(); x < width() + height(); x += 6)
            p.drawLine(QPointF(x, height()), QPointF(x + height(), 0));
        p.restore();
        p.setPen(QPen(kWarningOrange, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }

    QRect textArea = rect();
    if (arrowStyle != 0) {
        const QRect arrow = arrowRect();
        textArea.setRight(arrow.left() - 1);
        if (m_arrowPressed)
            p.fillRect(arrow.adjusted(0, 1, -1, -1), fill.darker(125));
        p.setPen(QPen(border, 1));
        p.drawLine(QPointF(arrow.left() + 0.5, 4), QPointF(arrow.left() + 0.5, height() - 4));
        paintGlyph(p, arrowStyle == 1 ? GlyphKind::ArrowDown : GlyphKind::ArrowUp,
                   QRectF(arrow).adjusted(2, 0, -2, 0), textColour);
    }
    if (glyph != 0) {
        // A glyph in its own colours must look disabled too.
        if (!isEnabled())
            p.setOpacity(0.5);
        if (text().isEmpty()) {
            const int side = std::min(width(), height()) - 6;
            paintGlyph(p, glyph, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), textColour);
            return;
        }
        paintGlyph(p, glyph, QRectF(6, 4, height() - 8, height() - 8), textColour);
        p.setOpacity(1.0);
        textArea.setLeft(textArea.left() + height() + 2);
    }
    p.setFont(uiFont(fontPixelSize, bold));
    p.setPen(textColour);
    p.drawText(textArea, Qt::AlignCenter, p.fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width() - 4));
}

} // namespace kelm::ui
