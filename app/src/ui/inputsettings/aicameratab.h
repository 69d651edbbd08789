// The "AI 카메라" page of the input settings window: switches the AI camera of one input on and
// off, edits its framing settings, shows a live status line, and holds the two choices for all
// inputs (analysis rate, GPU). Every per-input change is a named engine function on the input;
// the two global choices are settings keys. Engine changes reload the page once per event-loop
// turn while it is visible (and again when it is shown), and a reload never rewrites the number box
// that has the keyboard focus, so a value being typed survives. GUI thread.
#pragma once

#include <QList>
#include <QTimer>
#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QDoubleSpinBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class AiCameraTab : public QWidget
{
    Q_OBJECT

public:
    AiCameraTab(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);
    ~AiCameraTab() override;

    // Reloads every control from the input record and the settings store.
    void refresh();
    // Rebuilds the status line from the AI camera manager and the vision service.
    void updateStatus();
    // Reloads run so far: what the coalescing is judged by.
    int reloadCount() const { return m_reloads; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sendSetting(const QString &property, const QString &value);
    void switchAiCamera(bool on);
    void addRow(QGridLayout *grid, int row, const QString &label, QWidget *control, const QString &toolTip);
    QSpinBox *makePercentSpin(int low, int high);
    QComboBox *makeNameCombo(int setting);
    QWidget *buildRightColumn();

    Engine *engine;
    const QUuid inputKey;
    bool loading = false;
    int m_reloads = 0;

    QCheckBox *m_enabled = nullptr;
    QLabel *m_note = nullptr;
    QList<QComboBox *> m_nameBoxes;  // mode, shot, subject, on-air rule: in the order of the name table
    QComboBox *m_maxZoom = nullptr;
    QComboBox *m_resume = nullptr;
    QList<QSpinBox *> m_percentBoxes; // in the order of the percent table
    QDoubleSpinBox *m_response = nullptr;
    QComboBox *m_rate = nullptr;
    QCheckBox *m_gpu = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_resumeButton = nullptr;
    QList<QWidget *> m_eligible; // enabled only for inputs that can carry the AI camera
    QTimer m_statusTimer;
};

} // namespace kelm::ui
