// A small swatch that shows a colour and asks for another one when clicked. GUI thread.
#pragma once

#include <QColor>
#include <QWidget>

namespace kelm::ui {

class ColourButton : public QWidget
{
    Q_OBJECT

public:
    explicit ColourButton(QWidget *parent = nullptr);

    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }

Q_SIGNALS:
    void colourChosen(const QColor &colour);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour = Qt::white;
};

} // namespace kelm::ui
