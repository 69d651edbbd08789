// The sound processing window of one input or of the master mix: gain, channels and delay,
// equaliser, compressor, noise gate, channel mixer and bus sends, headphone level and mixer
// options. It holds no audio state: every change goes out at once as an engine function and
// every control is re-read from the engine when it reports a change. GUI thread.
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QUuid>

#include <array>

class QCheckBox;
class QComboBox;
class QDial;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class LevelMeterPair;
class AudioSettingsWindow;

// Opens the window of the input, or raises the open one; null for an unknown input or one
// without sound.
AudioSettingsWindow *showAudioSettings(Engine &engine, const QUuid &key, QWidget *parent);
AudioSettingsWindow *showMasterAudioSettings(Engine &engine, QWidget *parent);

class AudioSettingsWindow : public QDialog
{
    Q_OBJECT

public:
    // Tab indices, fixed: callers select tabs by them.
    enum Tab : int { General = 0, Plugins = 1, Eq = 2, Compressor = 3, Gate = 4, ChannelMixer = 5, ChannelMatrix = 6, BusMixer = 7, Ai = 8 };

    // A null key makes the master window.
    AudioSettingsWindow(Engine &engine, const QUuid &key, QWidget *parent = nullptr);

    QUuid key() const { return m_key; }
    QTabWidget *tabs() const { return m_tabs; }
    void refresh();

    static QSlider *makeSlider(int minimum, int maximum, QWidget *parent);
    static QPushButton *makeResetButton(QWidget *parent);
    static QLabel *makeNoteLabel(const QString &text, QWidget *parent);
    static QString dbText(double value);
    // A slider position in tenths as the value sent: 125 gives "12.5", -180 gives "-18".
    static QString tenthsText(int position);

private:
    struct BusRow
    {
        int bus = 0;
        QPushButton *button = nullptr;
        QSlider *slider = nullptr;
        QLabel *label = nullptr;
    };

    bool isMaster() const { return m_key.isNull(); }
    void sendFunction(const QString &function, const QString &value);
    void sendProperty(const QString &key, const QString &value);
    void sendSwitch(const QString &key, bool on);
    void inputsChanged();

    // Caption, slider, value label and a reset button that moves the slider to resetTo.
    void addSliderRow(QGridLayout *grid, int row, const QString &caption, QSlider *slider, QLabel *label, int resetTo);
    QWidget *buildGeneralTab();
    QWidget *buildEqTab();
    QWidget *buildCompressorTab();
    QWidget *buildGateTab();
    QWidget *buildChannelMixerTab();
    QWidget *buildBusMixerTab();
    QWidget *buildPluginsTab();
    QWidget *buildChannelMatrixTab();
    QWidget *buildBottomBar();
    void rebuildBusRows();
    void refreshProcessing();

    Engine *m_engine;
    QUuid m_key;
    bool m_updating = false;
    QTabWidget *m_tabs = nullptr;
    LevelMeterPair *m_meters = nullptr;
    QComboBox *m_channelMode = nullptr;
    QSlider *m_gain = nullptr;
    QLabel *m_gainLabel = nullptr;
    QCheckBox *m_autoGain = nullptr;
    QSlider *m_delay = nullptr;
    QSpinBox *m_delaySpin = nullptr;
    QWidget *m_separateMono = nullptr;
    std::array<QSlider *, 2> m_channelVolume{};
    std::array<QSlider *, 2> m_channelGain{};
    std::array<QLabel *, 2> m_channelVolumeLabel{};
    std::array<QLabel *, 2> m_channelGainLabel{};
    QCheckBox *m_eq = nullptr;
    std::array<QSlider *, 10> m_eqBands{};
    std::array<QLabel *, 10> m_eqLabels{};
    QCheckBox *m_compressor = nullptr;
    QCheckBox *m_gate = nullptr;
    QSlider *m_ratio = nullptr;
    QSlider *m_threshold = nullptr;
    QSlider *m_gateThreshold = nullptr;
    QLabel *m_ratioLabel = nullptr;
    QLabel *m_thresholdLabel = nullptr;
    QLabel *m_gateThresholdLabel = nullptr;
    std::array<QSlider *, 2> m_channelMixer{};
    QWidget *m_busPage = nullptr;
    QVBoxLayout *m_busRowsLayout = nullptr;
    QList<int> m_busNumbers;
    QHash<int, BusRow> m_busRows;
    QDial *m_headphones = nullptr;
    QCheckBox *m_visibleInMixer = nullptr;
    QCheckBox *m_soloPfl = nullptr;
    QCheckBox *m_metersPreFader = nullptr;
    QCheckBox *m_headphonesPostMaster = nullptr;
};

} // namespace kelm::ui
