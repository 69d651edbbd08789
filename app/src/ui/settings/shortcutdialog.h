// Modal editor of one shortcut binding: its trigger (a key combination, or a MIDI or
// game-controller control name), the function it runs, the input, value and duration, and whether
// it belongs to the open production only. The result is read with shortcut() after exec()
// returned Accepted. GUI thread.
#pragma once

#include "core/settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class ShortcutDialog : public QDialog
{
    Q_OBJECT

public:
    ShortcutDialog(const Shortcut &shortcut, Engine &engine, QWidget *parent = nullptr);
    ~ShortcutDialog() override;

    // The edited binding: a learned control replaces any key combination.
    Shortcut shortcut() const;

    // Refuses, with a warning, a binding without trigger or function.
    void accept() override;

private:
    void fillInputs();
    void updateControlLabel();
    void pickFunction();

    Engine &m_engine;
    Shortcut m_shortcut;
    QString m_control; // a learned control's name without value or type; empty for a key

    QLabel *m_controlLabel = nullptr;
    QWidget *m_midiRow = nullptr;
    QComboBox *m_type = nullptr;
    QSpinBox *m_midiValue = nullptr;
    QKeySequenceEdit *m_key = nullptr;
    QPushButton *m_function = nullptr;
    QLabel *m_description = nullptr;
    QComboBox *m_input = nullptr;
    QLineEdit *m_value = nullptr;
    QSpinBox *m_duration = nullptr;
    QCheckBox *m_inputByNumber = nullptr;
    QCheckBox *m_local = nullptr;
};

} // namespace kelm::ui
