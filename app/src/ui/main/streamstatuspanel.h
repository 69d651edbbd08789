// The stream status area of the transition column: one line per stream slot that is not off.
// GUI thread.
#pragma once

#include <QWidget>

namespace kelm {
class Engine;
}

namespace kelm::ui {

class StreamStatusPanel : public QWidget
{
    Q_OBJECT

public:
    StreamStatusPanel(Engine &engine, QWidget *parent = nullptr);

Q_SIGNALS:
    void streamClicked(int slot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Engine &m_engine;
};

} // namespace kelm::ui
