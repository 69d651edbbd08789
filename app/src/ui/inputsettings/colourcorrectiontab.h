// The colour correction page of the input settings window: lift, gamma and gain, each as a
// colour wheel with a master bar or as three channel bars, with number boxes; hue, saturation,
// the on switch, the engine's automatic correction, and presets kept as JSON files. GUI thread.
#pragma once

#include "ui/inputsettings/videotab.h"

#include <array>

class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kelm::ui {

class ColourWheel;
class LevelBar;

class ColourCorrectionTab : public VideoTab
{
    Q_OBJECT

public:
    struct Group
    {
        QString id;   // in the function names: "Lift", "Gamma", "Gain"
        QString stem; // of the preset keys: "lift", "gamma", "gain"
        double neutral, minimum, maximum;
        ColourWheel *wheel = nullptr;
        LevelBar *masterBar = nullptr;
        std::array<LevelBar *, 3> channelBars{};
        std::array<QLineEdit *, 3> edits{};
        QStackedWidget *stack = nullptr;
    };

    ColourCorrectionTab(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);
    ~ColourCorrectionTab() override;
    void refresh() override;

    // Channel 0..3 = R, G, B, Y; x is clamped into the group's range and rounded to 3 decimals.
    void sendComponent(Group &group, int channel, double x);
    void resetGroup(Group &group);
    void toggleView();
    void openPreset();
    void savePreset();
    // The file halves of the two preset commands. Writing replaces the file atomically; false
    // when the input is gone or the file cannot be written.
    bool writePresetFile(const QString &path);
    // Sends what the file holds; a file that cannot be read sends nothing.
    void applyPresetFile(const QString &path);

    Group &group(int i) { return m_groups[size_t(i)]; }

private:
    QWidget *buildGroup(Group &group, const QString &label);
    QWidget *buildBottomRow();

    std::array<Group, 3> m_groups;
    QPushButton *m_onButton = nullptr;
    QPushButton *m_viewButton = nullptr;
    LevelBar *m_hueBar = nullptr;
    LevelBar *m_saturationBar = nullptr;
    QLabel *m_hueLabel = nullptr;
    QLabel *m_saturationLabel = nullptr;
    bool m_showBars = false;
};

// v rounded to three decimals (half away from zero): "0" for zero, else up to 6 digits.
QString levelText(double v);

} // namespace kelm::ui
