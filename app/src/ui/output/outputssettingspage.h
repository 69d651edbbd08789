// The settings page "출력 / NDI / OMT / SRT": what the two fullscreen windows and outputs 1 to 4
// show and which overlays they draw, SRT sending of outputs 1 to 4 with each output's network
// settings, the second fullscreen's display and the two multiview layouts. Works on a copy taken
// when it is built and applies it to the engine and the stored "outputs/config" once the
// settings dialog is accepted; Cancel discards it. GUI thread.
#pragma once

#include "core/outputsconfig.h"
#include "core/outputstate.h"

#include <QWidget>

#include <array>

class QComboBox;
class QPushButton;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class MultiViewLayoutSection;

class OutputsSettingsPage : public QWidget
{
    Q_OBJECT

public:
    // Rows in page order: fullscreen 1 and 2, then outputs 1 to 4.
    static constexpr int kRowCount = 6;

    // dialog: the settings dialog whose acceptance commits the page, and the page's parent.
    OutputsSettingsPage(Engine *engine, QWidget *dialog);

private:
    void showOverlayMenu(int row);
    void setOverlayMask(int row, quint32 mask);
    void editNetwork(int output);
    void commit();

    Engine *m_engine;
    std::array<OutputRoute, kRowCount> m_rows;
    std::array<QComboBox *, kRowCount> m_sources{};
    std::array<QPushButton *, kRowCount> m_overlayButtons{};
    std::array<QPushButton *, 4> m_srtButtons{};
    QComboBox *m_display2 = nullptr;
    OutputsConfig m_working;
    MultiViewLayoutSection *m_multiView = nullptr;
};

} // namespace kelm::ui
