// The small window that drives one Mix input: its own preview and output, cut and transition,
// and its first transition's effect and duration. Every change is an engine function sent with
// the mix selector of that Mix input. GUI thread.
#pragma once

#include <QDialog>
#include <QUuid>

class QComboBox;
class QSpinBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class MixControlsDialog : public QDialog
{
    Q_OBJECT

public:
    MixControlsDialog(Engine &engine, const QUuid &key, QWidget *parent = nullptr);

    QUuid key() const { return m_key; }
    void refresh();

private:
    void followEngine(); // refresh, or close when the Mix input left the production
    void fillInputChooser(QComboBox *chooser, const QUuid &selected);
    void sendMixFunction(const QString &function, const QString &input, const QString &value,
                         const QString &duration);

    Engine &m_engine;
    QUuid m_key;
    bool m_updating = false;
    QComboBox *m_preview = nullptr;
    QComboBox *m_output = nullptr;
    QComboBox *m_effect = nullptr;
    QSpinBox *m_duration = nullptr;
};

// Shows and raises the open dialog of a Mix input, or opens one parented to parent (deleted when
// closed); does nothing unless key names a Mix input.
MixControlsDialog *showMixControls(Engine &engine, const QUuid &key, QWidget *parent);

} // namespace kelm::ui
