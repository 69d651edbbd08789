// The "다른 입력에서 복사..." window of the input settings: picks another input and the groups of
// settings (layers; colour adjust, key and correction; effects) to copy onto this input. The copy
// itself is the engine function CopyInputSettings. GUI thread.
#pragma once

#include <QDialog>
#include <QUuid>

class QCheckBox;
class QComboBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class CopyFromDialog : public QDialog
{
    Q_OBJECT

public:
    CopyFromDialog(Engine &engine, const QUuid &inputKey, QWidget *parent);

    // The OK button: sends CopyInputSettings when a source and a group are chosen, then closes.
    void copySelected();

private:
    Engine &m_engine;
    QUuid m_inputKey;
    QComboBox *m_source = nullptr;
    QCheckBox *m_layers = nullptr;
    QCheckBox *m_colour = nullptr;
    QCheckBox *m_effects = nullptr;
};

// Runs the window modally for the input and returns when it closes.
void runCopyFromDialog(Engine &engine, const QUuid &inputKey, QWidget *parent);

} // namespace kelm::ui
