// The AI audio group of the audio settings page: the speech target, automix and the list of
// background-music kinds with how each is lowered under speech. It edits a working copy of the
// "audio/ai" record and talks to no engine. GUI thread.
#pragma once

#include "core/aiaudiosettings.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace kelm {
struct Settings;
}

namespace kelm::ui {

// A grey, word-wrapping explanation line of the AI audio controls.
QLabel *aiHintLabel(const QString &text, QWidget *parent = nullptr);
// "정해 둔 값으로 줄이기" for 1, "AI 자동" otherwise.
QString aiBgmModeName(int mode);
// One decimal and " dB"; "-∞ dB" when not finite.
QString aiDbText(double value);

class AiAudioSettingsGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit AiAudioSettingsGroup(QWidget *parent = nullptr);
    ~AiAudioSettingsGroup() override;

    void load(const Settings &settings);
    // An empty stored text stays empty while the edited record equals the defaults.
    void save(Settings &settings) const;

private:
    void fillBgmList(int row);
    void showBgm(int row);
    void storeBgm();
    void updateHints();
    void addBgm();
    void renameBgm();
    void removeBgm();

    AiAudio::Settings m_settings;
    int m_current = -1;
    bool m_loading = false;

    QDoubleSpinBox *m_target = nullptr;
    QCheckBox *m_automix = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_rename = nullptr;
    QPushButton *m_remove = nullptr;
    QComboBox *m_mode = nullptr;
    QStackedWidget *m_pages = nullptr;
    QComboBox *m_presence = nullptr;
    QDoubleSpinBox *m_lowest = nullptr;
    QDoubleSpinBox *m_highest = nullptr;
    QSpinBox *m_normal = nullptr;
    QSpinBox *m_speaking = nullptr;
    QDoubleSpinBox *m_down = nullptr;
    QDoubleSpinBox *m_hold = nullptr;
    QDoubleSpinBox *m_up = nullptr;
    QLabel *m_aiHint = nullptr;
    QLabel *m_fixedHint = nullptr;

};

} // namespace kelm::ui
