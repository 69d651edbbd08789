/*
 * Lets the user pick output devices and channel pairs; each device combo carries the text to be
 * stored as item data behind the shown name. The combos start with fixed entries only: load()
 * selects the stored values in them, and the first show rebuilds them around the current selection
 * once the real devices are known. Either order works, because an id without an entry gets a
 * placeholder holding that id, and save() reads the item data back.
 */
#include "ui/audio/audiooutputspage.h"

#include "core/busnames.h"
#include "core/settings.h"
#include "ui/settings/settingslabels.h"

#include <QAudioDevice>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMediaDevices>

namespace kelm::ui {
namespace {

QComboBox *channelCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(audio::channelPairChoices());
    combo->setMinimumWidth(66);
    return combo;
}

// The device list passed on is empty, so the combo starts with its two fixed entries, or three for
// a bus; listDevices() adds the real devices.
QComboBox *deviceCombo(bool bus, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    fillOutputDeviceCombo(combo, bus, {});
    combo->setMinimumWidth(300);
    return combo;
}

} // namespace

QList<OutputDevice> systemAudioOutputs()
{
    QList<OutputDevice> devices;
    for (const QAudioDevice &device : QMediaDevices::audioOutputs())
        devices.append({QString::fromUtf8(device.id()), device.description()});
    return devices;
}

// Appends without clearing, so a combo that already has entries must be cleared first. The default
// device comes first because index 0 is where selectDeviceData() falls back.
void fillOutputDeviceCombo(QComboBox *combo, bool bus, const QList<OutputDevice> &devices)
{
    combo->addItem(AudioOutputsPage::tr("기본 재생 장치"), bus ? QStringLiteral("default") : QString());
    combo->addItem(AudioOutputsPage::tr("없음"), bus ? QString() : QStringLiteral("none"));
    for (const OutputDevice &device : devices)
        combo->addItem(device.description, device.id);
    if (bus)
        combo->addItem(AudioOutputsPage::tr("사용 (장치 없음)"), QStringLiteral("enabled"));
}

// The search compares item data, not shown text, and takes the first match. A stored empty string
// finds the default device at index 0 for master and headphones, but the none entry at index 1 for
// a bus.
void selectDeviceData(QComboBox *combo, const QString &stored)
{
    int index = -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == stored) {
            index = i;
            break;
        }
    }
    // The placeholder carries the id as its data, so selecting the same id again finds it instead
    // of adding a second one.
    if (index < 0 && !stored.isEmpty()) {
        combo->addItem(AudioOutputsPage::tr("%1 (연결 안 됨)").arg(stored), stored);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(std::max(index, 0));
}

void selectChannelPair(QComboBox *combo, const QString &stored)
{
    // Blank text becomes "1 + 2" and outer spaces are ignored, so " 3 + 4 " looks for "3 + 4".
    const QString text = stored.trimmed().isEmpty() ? QStringLiteral("1 + 2") : stored.trimmed();
    combo->setCurrentIndex(std::max(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive), 0));
}

AudioOutputsPage::AudioOutputsPage(DeviceLister lister, QWidget *parent)
    : QWidget(parent)
    , m_lister(std::move(lister))
{
    QGridLayout *grid = settingsGrid(this);
    m_masterDevice = deviceCombo(false, this);
    m_masterChannels = channelCombo(this);
    grid->addWidget(settingsRowLabel(tr("마스터 출력"), this), 0, 0);
    grid->addWidget(m_masterDevice, 0, 1);
    grid->addWidget(m_masterChannels, 0, 2);
    m_headphonesDevice = deviceCombo(false, this);
    m_headphonesDevice->setToolTip(tr("마스터와 같은 장치·채널이면 헤드폰이 우선합니다. 그때 스피커에는 헤드폰 믹스가 나가고 "
                                      "마스터 페이더는 그 레벨을 바꾸지 않습니다."));
    m_headphonesChannels = channelCombo(this);
    grid->addWidget(settingsRowLabel(tr("헤드폰"), this), 1, 0);
    grid->addWidget(m_headphonesDevice, 1, 1);
    grid->addWidget(m_headphonesChannels, 1, 2);
    grid->setRowMinimumHeight(2, 20);
    // Bus numbers start at 1 and the arrays at 0: bus 1 uses index 0 and grid row 3, bus 7 index 6
    // and row 9.
    for (int bus = 1; bus <= 7; ++bus) {
        const size_t i = size_t(bus - 1);
        m_busDevices[i] = deviceCombo(true, this);
        m_busChannels[i] = channelCombo(this);
        grid->addWidget(settingsRowLabel(QString(audio::busLetter(bus)), this), 2 + bus, 0);
        grid->addWidget(m_busDevices[i], 2 + bus, 1);
        grid->addWidget(m_busChannels[i], 2 + bus, 2);
    }
    auto *note = settingsNoteLabel(tr("버스는 장치를 고르거나 '사용 (장치 없음)'을 고르면 켜지고 믹서에 버스 스트립이 생깁니다. "
                                      "확인을 누르면 바로 적용됩니다."),
                                   this);
    grid->addWidget(note, 10, 1, 1, 2);
    grid->setRowStretch(11, 1);
    // Entry order is a rule here: master is index 0 and bus n is index n, which save() relies on
    // when it compares the current index with defaultBusIndex().
    m_defaultBus = new QComboBox(this);
    m_defaultBus->addItem(tr("마스터"), QStringLiteral("M"));
    for (int bus = 1; bus <= 7; ++bus)
        m_defaultBus->addItem(QString(audio::busLetter(bus)), QString(audio::busLetter(bus)));
    grid->addWidget(settingsRowLabel(tr("새 입력의 기본 버스"), this), 12, 0);
    grid->addWidget(m_defaultBus, 12, 1);
    m_showAllBusButtons = new QCheckBox(tr("오디오 믹서에 모든 버스 버튼 항상 표시"), this);
    grid->addWidget(m_showAllBusButtons, 13, 1, 1, 2);
}

void AudioOutputsPage::showEvent(QShowEvent *event)
{
    listDevices();
    QWidget::showEvent(event);
}

void AudioOutputsPage::listDevices()
{
    if (m_devicesListed || !m_lister)
        return;
    // Set before the lister runs, so a nested call returns at once and the devices are asked for a
    // single time.
    m_devicesListed = true;
    const QList<OutputDevice> devices = m_lister();
    QList<QPair<QComboBox *, bool>> combos{{m_masterDevice, false}, {m_headphonesDevice, false}};
    for (QComboBox *combo : m_busDevices)
        combos.append({combo, true});
    for (const auto &[combo, bus] : combos) {
        // Read before clear() drops the entries. A placeholder made by load() for id "x" turns
        // into the real device here when the list contains "x", and is made again when it does
        // not.
        const QString stored = combo->currentData().toString();
        combo->clear();
        fillOutputDeviceCombo(combo, bus, devices);
        selectDeviceData(combo, stored);
    }
}

void AudioOutputsPage::load(const Settings &settings)
{
    selectDeviceData(m_masterDevice, settings.audioOutputDevice);
    selectChannelPair(m_masterChannels, settings.audioOutputChannels);
    selectDeviceData(m_headphonesDevice, settings.audioHeadphonesDevice);
    selectChannelPair(m_headphonesChannels, settings.audioHeadphonesChannels);
    for (int bus = 1; bus <= 7; ++bus) {
        const size_t i = size_t(bus - 1);
        selectDeviceData(m_busDevices[i], settings.busDevice(bus));
        selectChannelPair(m_busChannels[i], settings.busChannels(bus));
    }
    const QString letter(audio::busLetter(settings.defaultBusIndex()));
    m_defaultBus->setCurrentIndex(std::max(m_defaultBus->findData(letter), 0));
    m_showAllBusButtons->setChecked(settings.audioShowAllBusButtons);
}

void AudioOutputsPage::save(Settings &settings) const
{
    settings.audioOutputDevice = m_masterDevice->currentData().toString();
    settings.audioOutputChannels = m_masterChannels->currentText();
    settings.audioHeadphonesDevice = m_headphonesDevice->currentData().toString();
    settings.audioHeadphonesChannels = m_headphonesChannels->currentText();
    // Entries the page did not change keep their stored spelling, so an untouched page changes
    // nothing (the bus lists are padded and their empty channels spelled out when written).
    for (int bus = 1; bus <= 7; ++bus) {
        const size_t i = size_t(bus - 1);
        const QString device = m_busDevices[i]->currentData().toString();
        if (device != settings.busDevice(bus))
            settings.setBusDevice(bus, device);
        if (m_busChannels[i]->currentText() != settings.busChannels(bus))
            settings.setBusChannels(bus, m_busChannels[i]->currentText());
    }
    // Compares positions rather than text, so a stored spelling that resolves to the same bus is
    // left as it is.
    if (m_defaultBus->currentIndex() != settings.defaultBusIndex())
        settings.audioDefaultBus = m_defaultBus->currentData().toString();
    settings.audioShowAllBusButtons = m_showAllBusButtons->isChecked();
}

} // namespace kelm::ui
