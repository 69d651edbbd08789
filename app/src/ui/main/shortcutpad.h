// A pad of buttons, one per shortcut binding, five to a row: a click runs the binding as the
// operator, whatever key or control it is bound to. It follows the shortcut list live; two more
// buttons open the web controller in the browser and ask for the shortcut settings. GUI thread.
#pragma once

#include <QDialog>

class QGridLayout;
class QLabel;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class ShortcutPadDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutPadDialog(Engine &engine, QWidget *parent = nullptr);

    void rebuild(); // after every change of the shortcut list

Q_SIGNALS:
    void editRequested();

private:
    Engine &m_engine;
    QWidget *m_inner = nullptr;
    QGridLayout *m_grid = nullptr;
    QLabel *m_empty = nullptr;
};

} // namespace kelm::ui
