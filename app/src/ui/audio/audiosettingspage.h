// The "오디오" page of the settings dialog: mixer and meter switches, what new inputs get by
// default, how the input rings handle gaps, the voice shortcut controls and the AI audio group.
// It edits fields of the settings record and nothing else. GUI thread.
#pragma once

#include <QList>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSlider;
class QSpinBox;

namespace kelm {
struct Settings;
}

namespace kelm::ui {

class AiAudioSettingsGroup;

class AudioSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit AudioSettingsPage(QWidget *parent = nullptr);
    void load(const Settings &settings);
    void save(Settings &settings) const;

    // The rows of fixed formats the page carries hidden; the dialog keeps them hidden.
    QList<QWidget *> hiddenWidgets;

private:
    void addHiddenRow(QGridLayout *grid, int row, const QString &label, QWidget *field);

    // Auto mix, master meter, input meters, hide by category, no wheel, fade to black audio,
    // notification sounds: the first seven switches, in that order.
    std::array<QCheckBox *, 7> m_switches{};
    QCheckBox *m_soloPfl = nullptr;
    QCheckBox *m_metersPreFader = nullptr;
    QCheckBox *m_voiceShortcuts = nullptr;
    QSpinBox *m_defaultDelay = nullptr;
    QComboBox *m_gapHandling = nullptr;
    QComboBox *m_voiceSource = nullptr;
    QSlider *m_voiceConfidence = nullptr;
    QLabel *m_confidenceText = nullptr;
    AiAudioSettingsGroup *m_ai = nullptr;
};

} // namespace kelm::ui
