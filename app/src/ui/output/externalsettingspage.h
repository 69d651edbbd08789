// The settings page "외부 출력": the four external outputs, each a virtual output device (the
// picture and one audio channel's sound in the shared-memory block "VASK_External<n>") and an
// external renderer, for which no back end exists. Edits a copy taken when it is built and
// applies the "external" entries to the engine and the stored "outputs/config" once the settings
// dialog is accepted; Cancel discards it. GUI thread.
#pragma once

#include "core/outputsconfig.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class ExternalSettingsPage : public QWidget
{
    Q_OBJECT

public:
    // dialog: the settings dialog whose acceptance commits the page, and the page's parent.
    ExternalSettingsPage(Engine *engine, QWidget *dialog);

    // "NTSC 59.94p" for 59.94, "PAL 25p" for 25 ...; "%1p" with the shortest decimal otherwise.
    static QString frameRateLabel(double fps);

private:
    void selectOutput(int index);
    void storeShown();
    void updateRendererControls();
    void commit();

    Engine *m_engine;
    OutputsConfig m_working;
    int m_selected = 0;
    std::array<QPushButton *, 4> m_selectors{};
    QCheckBox *m_virtualDevice = nullptr;
    QCheckBox *m_renderer = nullptr;
    QCheckBox *m_useStreaming = nullptr;
    QCheckBox *m_useDisplay = nullptr;
    QComboBox *m_virtualRate = nullptr;
    QComboBox *m_rendererRate = nullptr;
    QComboBox *m_virtualSize = nullptr;
    QComboBox *m_rendererSize = nullptr;
    QComboBox *m_device = nullptr;
    QComboBox *m_port = nullptr;
    QComboBox *m_audioDevice = nullptr;
    QComboBox *m_audioChannels = nullptr;
    QComboBox *m_alpha = nullptr;
    QSpinBox *m_audioDelay = nullptr;
    QLabel *m_info = nullptr;
};

} // namespace kelm::ui
