// Edits one activator binding: the production state that drives it, the MIDI message that carries
// it (learned from a pressed control with "찾기..."), how the controller shows it, the output device
// and whether it belongs to the production only. GUI thread, modal.
#pragma once

#include "core/controldefs.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class ActivatorDialog : public QDialog
{
    Q_OBJECT

public:
    // `devices`: the MIDI output names to offer; a device of the binding that is missing is kept.
    ActivatorDialog(const ActivatorDef &activator, Engine &engine, const QStringList &devices,
                    QWidget *parent = nullptr);
    ~ActivatorDialog() override;

    // The binding as the widgets show it now.
    ActivatorDef activator() const;

    // Hands the next pressed control to the form; "장치 없음" without a control hub.
    void learnControl();

private:
    void takeLearnedControl(const QString &name);

    Engine &m_engine;
    ActivatorDef m_activator;
    QComboBox *m_kind = nullptr;
    QComboBox *m_event = nullptr;
    QComboBox *m_input = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_device = nullptr;
    QSpinBox *m_channel = nullptr;
    QSpinBox *m_noteFrom = nullptr;
    QSpinBox *m_noteTo = nullptr;
    QCheckBox *m_byNumber = nullptr;
    QCheckBox *m_local = nullptr;
    QLabel *m_learnLabel = nullptr;
};

} // namespace kelm::ui
