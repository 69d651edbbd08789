// The two painted controls of the colour correction page: a colour wheel that turns a marker in
// a hue ring into red, green and blue offsets of equal mean, and a level bar for one number.
// Both report only what the mouse does; setters from a reload emit nothing. GUI thread.
#pragma once

#include <QColor>
#include <QWidget>

namespace kelm::ui {

// A control edited by pressing anywhere and dragging with the left button held.
class DragEdit : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    // The left button is held after a press on the control.
    bool isInteracting() const { return m_dragging; }

protected:
    // A press with any button, or a move with the left button held, at p.
    virtual void editAt(QPointF p) = 0;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
};

class ColourWheel : public DragEdit
{
    Q_OBJECT

public:
    explicit ColourWheel(QWidget *parent = nullptr);
    ~ColourWheel() override;

    QSize sizeHint() const override;
    void setOffsets(double r, double g, double b);
    double red() const { return m_r; }
    double green() const { return m_g; }
    double blue() const { return m_b; }
    // The marker's centre for the current offsets.
    QPointF markerCentre() const;

Q_SIGNALS:
    void offsetsEdited(double r, double g, double b);

protected:
    void editAt(QPointF p) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const double m_range = 1.0; // the offset length at the rim of the inner disc
    double m_r = 0, m_g = 0, m_b = 0;
};

class LevelBar : public DragEdit
{
    Q_OBJECT

public:
    LevelBar(Qt::Orientation orientation, double minimum, double maximum, const QColor &colour,
             QWidget *parent = nullptr);
    ~LevelBar() override;

    QSize sizeHint() const override;
    void setValue(double v);
    double value() const { return m_value; }

Q_SIGNALS:
    void valueEdited(double v);

protected:
    void editAt(QPointF p) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const Qt::Orientation m_orientation;
    const double m_minimum, m_maximum;
    const QColor m_colour;
    double m_value = 0;
};

} // namespace kelm::ui
