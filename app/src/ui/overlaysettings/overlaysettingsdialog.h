// The settings of the sixteen overlay channels (9 to 16 are the stinger slots): type,
// transition, auto off, picture-in-picture geometry, border and stinger. Edits a copy; "확인"
// sends one engine function per value that differs from the engine's at that moment. Modal.
// GUI thread.
#pragma once

#include "core/overlaychannel.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QSlider;
class QSpinBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class ColourButton;
class PipPreview;

class OverlaySettingsDialog : public QDialog
{
    Q_OBJECT

public:
    OverlaySettingsDialog(Engine *engine, QWidget *parent = nullptr);

private:
    void buildMainForm(QWidget *host);
    QGroupBox *buildPipGroup();
    void loadChannel();
    void storeChannel();
    void updateEnabled();
    void apply();
    void sendProperty(int channel, const QString &property, const QString &value);
    void feedPreview();

    Engine *m_engine;
    std::array<OverlaySettings, overlayChannelCount> m_copy;
    int m_index = 0;
    bool m_loading = false;
    int m_axis = 0; // 0 Z, 1 X, 2 Y

    QComboBox *m_number = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_effect = nullptr;
    QSpinBox *m_duration = nullptr;
    QSpinBox *m_autoOff = nullptr;
    QComboBox *m_autoOffUnit = nullptr;
    QWidget *m_stingerBlock = nullptr;
    QComboBox *m_stingerInput = nullptr;
    QCheckBox *m_underOverlays = nullptr;
    QSpinBox *m_cutPoint = nullptr;
    QComboBox *m_cutPointUnit = nullptr;
    QSlider *m_alpha = nullptr;
    QGroupBox *m_pipGroup = nullptr;
    QDoubleSpinBox *m_zoom = nullptr;
    QDoubleSpinBox *m_zoomX = nullptr;
    QDoubleSpinBox *m_zoomY = nullptr;
    QDoubleSpinBox *m_panX = nullptr;
    QDoubleSpinBox *m_panY = nullptr;
    QPushButton *m_axisButton = nullptr;
    QDoubleSpinBox *m_rotation = nullptr;
    std::array<QDoubleSpinBox *, 4> m_crop{}; // left, top, right, bottom
    ColourButton *m_borderColour = nullptr;
    QSpinBox *m_borderThickness = nullptr;
    QSpinBox *m_borderRadius = nullptr;
    PipPreview *m_preview = nullptr;
};

} // namespace kelm::ui
