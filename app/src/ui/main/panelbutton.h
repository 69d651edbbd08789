// The flat painted button of the top bar, the transition column and the footer: text and an
// optional glyph, an optional drop-down arrow part, a base or background colour and a warning
// look. GUI thread.
#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

namespace kelm::ui {

class PanelButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PanelButton(const QString &text, QWidget *parent = nullptr);

    // Set directly by the owner, followed by update().
    int glyph = 0;          // GlyphKind, 0 none
    int arrowStyle = 0;     // 0 none, 1 arrow down, other values arrow up
    QColor baseColour;      // the fill when valid and no background colour is set
    bool bold = false;
    bool transparent = false; // no face and no frame: the bars' icon buttons
    QColor textColour;        // the text and glyph colour when valid
    int fontPixelSize = 12;

    // 0 for an empty text; else what the text, the arrow part and the glyph need.
    int preferredWidth() const;
    // A valid colour fills the whole button; an invalid one returns to the normal look.
    void setBackgroundColour(const QColor &colour);
    QColor backgroundColour() const { return m_background; }
    // Orange diagonal stripes and an orange frame.
    void setWarning(bool on);
    bool isWarning() const { return m_warning; }
    QRect arrowRect() const;

Q_SIGNALS:
    void arrowClicked();
    void rightClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_background;
    bool m_warning = false;
    bool m_hovered = false;
    bool m_arrowPressed = false;
};

// Orange diagonal stripes and an orange frame over rect: a held-back overlay channel.
void paintHatch(QPainter &painter, const QRect &rect);

} // namespace kelm::ui
