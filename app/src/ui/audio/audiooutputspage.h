// The "오디오 출력" page of the settings dialog: the device and channels of the master mix, the
// headphone mix and each bus, the bus of new inputs and whether the mixer shows every bus
// button. It keeps no state beyond its widgets. GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;

namespace kelm {
struct Settings;
}

namespace kelm::ui {

// An audio output of the system: its id (stored) and description (shown).
struct OutputDevice
{
    QString id;
    QString description;
};
// Qt's list of audio outputs, in its order.
QList<OutputDevice> systemAudioOutputs();

// Fills a device combo: the default device, none, the devices and, for a bus, "사용 (장치 없음)".
// Master and headphones store the default as "" and none as "none"; a bus stores them as
// "default" and "".
void fillOutputDeviceCombo(QComboBox *combo, bool bus, const QList<OutputDevice> &devices);
// Selects the entry storing the text; an unknown device is added as "%1 (연결 안 됨)" so it is
// kept on save.
void selectDeviceData(QComboBox *combo, const QString &stored);
// Selects the channel text ("1 + 2" when empty or unknown).
void selectChannelPair(QComboBox *combo, const QString &stored);

class AudioOutputsPage : public QWidget
{
    Q_OBJECT

public:
    using DeviceLister = std::function<QList<OutputDevice>()>;

    // The system's devices are asked for when the page is first shown, not before: building the
    // settings dialog stays free of sound-server traffic.
    explicit AudioOutputsPage(DeviceLister lister = systemAudioOutputs, QWidget *parent = nullptr);
    void load(const Settings &settings);
    void save(Settings &settings) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void listDevices();

    DeviceLister m_lister;
    bool m_devicesListed = false;
    QComboBox *m_masterDevice = nullptr;
    QComboBox *m_masterChannels = nullptr;
    QComboBox *m_headphonesDevice = nullptr;
    QComboBox *m_headphonesChannels = nullptr;
    std::array<QComboBox *, 7> m_busDevices{};
    std::array<QComboBox *, 7> m_busChannels{};
    QComboBox *m_defaultBus = nullptr;
    QCheckBox *m_showAllBusButtons = nullptr;
};

} // namespace kelm::ui
