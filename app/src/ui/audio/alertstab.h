// The "경고" page of the settings dialog: which on-air alerts the program monitor shows and the
// level below which the master counts as too quiet. GUI thread.
#pragma once

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;

namespace kelm {
struct Settings;
}

namespace kelm::ui {

class AlertsTab : public QWidget
{
    Q_OBJECT

public:
    explicit AlertsTab(QWidget *parent = nullptr);
    void load(const Settings &settings);
    void save(Settings &settings) const;

private:
    QCheckBox *m_volume = nullptr;
    QDoubleSpinBox *m_threshold = nullptr;
    QCheckBox *m_fadeToBlack = nullptr;
    QCheckBox *m_noRecording = nullptr;
};

} // namespace kelm::ui
