// The manual transition fader of the transition column: a painted track with a draggable
// handle. The engine owns the fader position (0-255) and the transition; the T-bar only sends
// "SetFader" and draws what the engine reports. GUI thread.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace kelm {
class Engine;
}

namespace kelm::ui {

// Between the preview tally colour (t = 0) and the program tally colour (t = 1), through HSV on
// the shorter hue arc.
QColor transitionColour(double t);

class TBar : public QWidget
{
    Q_OBJECT

public:
    TBar(Engine &engine, QWidget *parent = nullptr);

    QRect trackRect() const;
    QRect handleRect(int fader) const;
    // The fader value of a widget x: 0-255, never dividing by a track narrower than 2 px.
    int valueAt(int x) const;
    // The top line: the fader's percentage, or the running automatic transition's label.
    QString labelText() const;
    bool isDragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void sendFader(int value);
    bool automaticTransition() const;

    Engine *m_engine;
    bool m_dragging = false;
    bool m_hovered = false;
    int m_grabOffset = 0; // from the handle's centre to where it was grabbed
};

} // namespace kelm::ui
