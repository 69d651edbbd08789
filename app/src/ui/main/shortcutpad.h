// A pad of buttons, one per shortcut binding: a click runs the binding as the operator. GUI thread.
#pragma once

#include <QDialog>

class QGridLayout;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class ShortcutPadDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutPadDialog(Engine &engine, QWidget *parent = nullptr);

Q_SIGNALS:
    void editRequested();

private:
    void rebuild(); // after every change of the shortcut list

    Engine &m_engine;
    QWidget *m_grid = nullptr;
};

} // namespace kelm::ui
