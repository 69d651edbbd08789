// A one-line strip that steps the material of one box of a multi-box layout input: the box, the
// previous and next buttons, the box's place in its list and the list window. It shows only
// while the input has a layout and reads everything back from the engine. GUI thread.
#pragma once

#include <QUuid>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class MaterialBar : public QWidget
{
    Q_OBJECT

public:
    MaterialBar(Engine &engine, const QUuid &input, QWidget *parent = nullptr);

    // Rereads the input: hidden without a layout, else the boxes, the place and the buttons.
    void refresh();

private:
    int boxNumber() const; // of the chosen box, from 1
    void step(const QString &function);

    Engine *m_engine;
    QUuid m_input;
    QString m_inputText; // the key without braces
    QComboBox *m_box = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_open = nullptr;
    QLabel *m_position = nullptr;
};

} // namespace kelm::ui
