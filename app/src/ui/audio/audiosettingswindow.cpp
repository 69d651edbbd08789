/*
 * Edits the sound of one input, or of the master mix when opened with a null id. Control signals
 * go through sendSwitch(), sendProperty() and sendFunction() to the engine, and the engine's
 * change signals come back through refresh(), which sets the controls from its state. m_updating
 * is raised during refresh() so that controls it moves do not send their values back. Master and
 * input windows build different controls, so the builders and refresh() have to branch on
 * isMaster() alike. Inputs are looked up by id each time, because one can disappear while the
 * window is open.
 */
#include "ui/audio/audiosettingswindow.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/audio/aiaudioinputpage.h"
#include "ui/audio/levelmeterpair.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/showonce.h"
#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace kelm::ui {
namespace {

AudioSettingsWindow *openSettingsWindow(Engine &engine, const QUuid &key, QWidget *parent)
{
    return showOnce<AudioSettingsWindow>(key, [&] { return new AudioSettingsWindow(engine, key, parent); });
}

// Writes a slider only when its value differs, so an unchanged value emits nothing.
void setSlider(QSlider *slider, int value)
{
    if (slider && slider->value() != value)
        slider->setValue(value);
}

// Turns a decibel or ratio value into a slider position in steps of 0.1, rounded to the nearest:
// -12.5 gives -125 and 1.26 gives 13. Plain truncation would drop the last one to 12.
int tenths(double value)
{
    return int(std::lround(value * 10.0));
}

} // namespace

// The reverse of tenths() for sending: trailing zeros are left out, so 125 becomes "12.5" and 120
// becomes "12". The decimal separator is a point whatever the locale.
QString AudioSettingsWindow::tenthsText(int position)
{
    return QString::number(position / 10.0, 'g', 6);
}

AudioSettingsWindow *showAudioSettings(Engine &engine, const QUuid &key, QWidget *parent)
{
    const InputItem *input = engine.findInput(key);
    if (!input || !input->hasAudio)
        return nullptr;
    return openSettingsWindow(engine, key, parent);
}

AudioSettingsWindow *showMasterAudioSettings(Engine &engine, QWidget *parent)
{
    return openSettingsWindow(engine, QUuid(), parent);
}

// QSlider holds whole numbers, so controls with decimals use tenths: a range of 0 to 240 stands
// for 0.0 to 24.0 dB.
QSlider *AudioSettingsWindow::makeSlider(int minimum, int maximum, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setMinimumWidth(240);
    return slider;
}

QPushButton *AudioSettingsWindow::makeResetButton(QWidget *parent)
{
    auto *button = new QPushButton(QObject::tr("재설정"), parent);
    button->setMinimumWidth(70);
    return button;
}

QLabel *AudioSettingsWindow::makeNoteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(154, 161, 169).name()));
    return label;
}

QString AudioSettingsWindow::dbText(double value)
{
    return QStringLiteral("%1 dB").arg(QString::number(value, 'f', 1));
}

// Builds the controls first, then connects the engine and runs the first refresh(), since
// refresh() uses controls such as m_gainLabel without checking that they exist.
AudioSettingsWindow::AudioSettingsWindow(Engine &engine, const QUuid &key, QWidget *parent)
    : QDialog(parent)
    , m_engine(&engine)
    , m_key(key)
{
    resize(760, 470);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *upper = new QHBoxLayout;
    upper->setContentsMargins(6, 6, 6, 6);
    upper->setSpacing(6);
    // Both callbacks ask the engine again on each call instead of holding an input pointer, so
    // they still work after the input is gone: the levels then read as four zeros and the mute as
    // off.
    m_meters = new LevelMeterPair(
        [this]() -> std::array<float, 4> {
            const SwitcherState &state = m_engine->state();
            if (isMaster())
                return {state.mixer.meters[0], state.mixer.meters[1], state.masterMeterF1, state.masterMeterF2};
            if (const InputItem *input = m_engine->findInput(m_key))
                return {input->meterF3, input->meterF4, input->meterF1, input->meterF2};
            return {};
        },
        [this] {
            if (isMaster())
                return m_engine->state().masterMuted;
            const InputItem *input = m_engine->findInput(m_key);
            return input && input->muted;
        },
        this);
    upper->addWidget(m_meters);
    m_tabs = new QTabWidget(this);
    applyLightPane(m_tabs);
    upper->addWidget(m_tabs, 1);
    outer->addLayout(upper, 1);

    m_tabs->addTab(buildGeneralTab(), tr("일반"));
    m_tabs->addTab(buildPluginsTab(), tr("플러그인"));
    m_tabs->addTab(buildEqTab(), QStringLiteral("EQ"));
    m_tabs->addTab(buildCompressorTab(), tr("압축기"));
    m_tabs->addTab(buildGateTab(), tr("노이즈 게이트"));
    if (!isMaster()) {
        m_tabs->addTab(buildChannelMixerTab(), tr("채널 믹서"));
        m_tabs->addTab(buildChannelMatrixTab(), tr("채널 매트릭스"));
        m_tabs->addTab(buildBusMixerTab(), tr("버스 믹서"));
        // The page follows the engine itself; the window's refresh leaves it alone.
        m_tabs->addTab(new AiAudioInputPage(m_engine, m_key), QStringLiteral("AI"));
    }
    outer->addWidget(buildBottomBar());

    new EngineWatch(*m_engine, this, EngineWatch::StateChanges, [this] { refresh(); });
    connect(m_engine, &Engine::settingsChanged, this, &AudioSettingsWindow::refresh);
    connect(m_engine, &Engine::inputsChanged, this, &AudioSettingsWindow::inputsChanged);
    connect(m_engine, &Engine::metersChanged, m_meters, qOverload<>(&QWidget::update));
    refresh();
}

// Drops the call while refresh() is setting controls, which is what stops an engine change from
// echoing back as a new command. For the master the input argument stays empty and SetGain is
// renamed to SetMasterGain; other names pass through unchanged.
void AudioSettingsWindow::sendFunction(const QString &function, const QString &value)
{
    if (m_updating)
        return;
    if (isMaster()) {
        const QString name = function == QLatin1String("SetGain") ? QStringLiteral("SetMasterGain") : function;
        m_engine->executeFunction(name, QString(), value, QString(), QString(), QString(), 0);
        return;
    }
    callEngineFunction(*m_engine, function, m_key.toString(QUuid::WithoutBraces), value);
}

// Packs key and value into one argument split by a comma: a delay of 120 goes out as "Delay,120".
void AudioSettingsWindow::sendProperty(const QString &key, const QString &value)
{
    sendFunction(isMaster() ? QStringLiteral("SetMasterAudioProperty") : QStringLiteral("SetInputAudioProperty"),
                 key + QLatin1Char(',') + value);
}

void AudioSettingsWindow::sendSwitch(const QString &key, bool on)
{
    sendProperty(key, on ? QStringLiteral("True") : QStringLiteral("False"));
}

// Closes the window when its input was removed or no longer has audio; otherwise the number or
// title may have changed, so everything is read again. The master has no input to lose and just
// refreshes.
void AudioSettingsWindow::inputsChanged()
{
    if (!isMaster()) {
        const InputItem *input = m_engine->findInput(m_key);
        if (!input || !input->hasAudio) {
            close();
            return;
        }
    }
    refresh();
}

// The row counter advances on the last widget of each grid row, so the input controls can be left
// out for the master without leaving gaps.
QWidget *AudioSettingsWindow::buildGeneralTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(18, 16, 18, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    int row = 0;
    grid->addWidget(new QLabel(tr("형식"), page), row, 0);
    grid->addWidget(new QLabel(tr("48000 Hz 32비트 부동소수 2채널"), page), row++, 1, 1, 2);
    if (!isMaster()) {
        m_channelMode = new QComboBox(page);
        m_channelMode->setObjectName(QStringLiteral("audioChannelMode"));
        m_channelMode->addItem(tr("모든 채널"), QStringLiteral("All"));
        m_channelMode->addItem(tr("개별 모노"), QStringLiteral("SeparateMono"));
        m_channelMode->setToolTip(tr("개별 모노: 왼쪽·오른쪽에 따로 꽂은 마이크를 각자의 볼륨으로 양쪽에 보냅니다."));
        // Connected after the items are added: the first addItem() changes the current index from
        // -1 to 0, which could otherwise send a mode to the engine while the window is being
        // built.
        connect(m_channelMode, &QComboBox::currentIndexChanged, this,
                [this] { sendProperty(QStringLiteral("ChannelMode"), m_channelMode->currentData().toString()); });
        grid->addWidget(new QLabel(tr("채널"), page), row, 0);
        grid->addWidget(m_channelMode, row++, 1);
    }
    m_gain = makeSlider(0, 240, page);
    m_gainLabel = new QLabel(page);
    m_gainLabel->setMinimumWidth(60);
    // The label follows even during refresh(), since only sendFunction() checks m_updating.
    // Position 65 shows "6.5 dB" and sends "6.5".
    connect(m_gain, &QSlider::valueChanged, this, [this](int position) {
        m_gainLabel->setText(dbText(position / 10.0));
        sendFunction(QStringLiteral("SetGain"), tenthsText(position));
    });
    addSliderRow(grid, row++, tr("게인"), m_gain, m_gainLabel, 0);
    m_autoGain = new QCheckBox(tr("자동 게인 조절"), page);
    m_autoGain->setToolTip(isMaster() ? tr("마스터 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).")
                                      : tr("입력 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB)."));
    connect(m_autoGain, &QCheckBox::toggled, this, [this](bool on) { sendSwitch(QStringLiteral("AutoGain"), on); });
    grid->addWidget(m_autoGain, row++, 1, 1, 2);
    if (!isMaster()) {
        m_delay = makeSlider(0, 2000, page);
        m_delaySpin = new QSpinBox(page);
        m_delaySpin->setRange(0, 2000);
        m_delaySpin->setSuffix(QStringLiteral(" ms"));
        auto *delayReset = makeResetButton(page);
        // Of the two delay controls the slider is the one that sends. It copies its value into the
        // spin box with signals blocked, so the change does not come back to it.
        connect(m_delay, &QSlider::valueChanged, this, [this](int ms) {
            const QSignalBlocker blocker(m_delaySpin);
            m_delaySpin->setValue(ms);
            sendProperty(QStringLiteral("Delay"), QString::number(ms));
        });
        // Typing 150 moves the slider to 150, and the slider's handler then sends "Delay,150"
        // once.
        connect(m_delaySpin, &QSpinBox::valueChanged, m_delay, &QSlider::setValue);
        connect(delayReset, &QPushButton::clicked, m_delay, [this] { m_delay->setValue(0); });
        grid->addWidget(new QLabel(tr("지연"), page), row, 0);
        grid->addWidget(m_delay, row, 1);
        grid->addWidget(m_delaySpin, row, 2);
        grid->addWidget(delayReset, row++, 3);

        m_separateMono = new QWidget(page);
        auto *mono = new QGridLayout(m_separateMono);
        mono->setContentsMargins(0, 6, 0, 0);
        // n is the channel number used in texts and function names, i the array index. The
        // handlers capture both by value because they end with the loop pass.
        for (int n = 1; n <= 2; ++n) {
            const size_t i = size_t(n - 1);
            m_channelVolume[i] = makeSlider(0, 100, m_separateMono);
            m_channelVolumeLabel[i] = new QLabel(m_separateMono);
            m_channelGain[i] = makeSlider(0, 240, m_separateMono);
            m_channelGainLabel[i] = new QLabel(m_separateMono);
            connect(m_channelVolume[i], &QSlider::valueChanged, this, [this, n, i](int volume) {
                m_channelVolumeLabel[i]->setText(QString::number(volume));
                sendFunction(QStringLiteral("SetVolumeChannel%1").arg(n), QString::number(volume));
            });
            connect(m_channelGain[i], &QSlider::valueChanged, this, [this, n, i](int position) {
                m_channelGainLabel[i]->setText(dbText(position / 10.0));
                sendFunction(QStringLiteral("SetGainChannel%1").arg(n), tenthsText(position));
            });
            const int r = (n - 1) * 2;
            mono->addWidget(new QLabel(tr("채널 %1 볼륨").arg(n), m_separateMono), r, 0);
            mono->addWidget(m_channelVolume[i], r, 1);
            mono->addWidget(m_channelVolumeLabel[i], r, 2);
            mono->addWidget(new QLabel(tr("채널 %1 게인").arg(n), m_separateMono), r + 1, 0);
            mono->addWidget(m_channelGain[i], r + 1, 1);
            mono->addWidget(m_channelGainLabel[i], r + 1, 2);
        }
        mono->setColumnStretch(1, 1);
        grid->addWidget(m_separateMono, row++, 0, 1, 4);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return page;
}

// Creates m_headphonesPostMaster for the master, and the dial and three checkboxes for an input.
// refresh() touches each set under the same condition; a control moved from one branch to the
// other must move there too.
QWidget *AudioSettingsWindow::buildBottomBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 4, 10, 8);
    if (isMaster()) {
        m_headphonesPostMaster = new QCheckBox(tr("헤드폰에 마스터 페이더 적용"), bar);
        m_headphonesPostMaster->setToolTip(tr("켜면 마스터 페이더와 마스터 음소거가 헤드폰 레벨에도 적용됩니다."));
        connect(m_headphonesPostMaster, &QCheckBox::toggled, this,
                [this](bool on) { sendSwitch(QStringLiteral("HeadphonesPostMasterFader"), on); });
        row->addWidget(m_headphonesPostMaster);
    } else {
        row->addWidget(new QLabel(tr("헤드폰"), bar));
        m_headphones = new QDial(bar);
        m_headphones->setRange(0, 100);
        m_headphones->setFixedSize(40, 40);
        m_headphones->setToolTip(tr("이 입력의 헤드폰 볼륨"));
        connect(m_headphones, &QDial::valueChanged, this,
                [this](int volume) { sendProperty(QStringLiteral("HeadphonesVolume"), QString::number(volume)); });
        row->addWidget(m_headphones);
        row->addSpacing(16);
        m_visibleInMixer = new QCheckBox(tr("믹서에 표시"), bar);
        m_soloPfl = new QCheckBox(tr("솔로 PFL"), bar);
        m_soloPfl->setToolTip(tr("솔로할 때 페이더 앞(PFL) 소리를 헤드폰으로 듣습니다. 끄면 페이더 뒤(AFL)."));
        m_metersPreFader = new QCheckBox(tr("미터 프리페이더"), bar);
        m_metersPreFader->setToolTip(tr("믹서·API·포스트 미터가 페이더 앞의 레벨을 보입니다."));
        connect(m_visibleInMixer, &QCheckBox::toggled, this, [this](bool on) { sendSwitch(QStringLiteral("VisibleInMixer"), on); });
        // PFL is switched by a pair of functions with no value, unlike the checkboxes beside it,
        // which send a True or False property.
        connect(m_soloPfl, &QCheckBox::toggled, this,
                [this](bool on) { sendFunction(on ? QStringLiteral("SoloPFLOn") : QStringLiteral("SoloPFLOff"), QString()); });
        connect(m_metersPreFader, &QCheckBox::toggled, this, [this](bool on) { sendSwitch(QStringLiteral("MetersPreFader"), on); });
        row->addWidget(m_visibleInMixer);
        row->addWidget(m_soloPfl);
        row->addWidget(m_metersPreFader);
    }
    row->addStretch(1);
    auto *close = new QPushButton(tr("닫기"), bar);
    close->setMinimumSize(100, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(close);
    return bar;
}

void AudioSettingsWindow::refresh()
{
    const SwitcherState &state = m_engine->state();
    const InputItem *input = isMaster() ? nullptr : m_engine->findInput(m_key);
    // Leaves before m_updating is raised, so the flag cannot stay set when the input is missing.
    if (!isMaster() && !input)
        return;
    // From here down to the reset, control changes are not sent. A return added in between would
    // leave the flag set and silence every control that sends through sendFunction().
    m_updating = true;
    const double gain = isMaster() ? state.masterGainDb : input->gainDb;
    setSlider(m_gain, tenths(gain));
    // Written after the slider because the slider's handler sets the same label from its clamped
    // position. With a gain of -3 the slider rests at 0 while the label ends as "-3.0 dB".
    m_gainLabel->setText(dbText(gain));
    m_autoGain->setChecked(isMaster() ? state.mixer.processing.autoGain : input->autoGain);
    if (isMaster()) {
        setWindowTitle(tr("오디오 설정: 마스터"));
        m_headphonesPostMaster->setChecked(state.mixer.headphonesPostMaster);
    } else {
        setWindowTitle(tr("오디오 설정: %1 %2").arg(m_engine->inputNumber(m_key)).arg(input->title));
        // Mode 1 is the separate mono entry; any other value shows the first entry and hides the
        // per-channel controls.
        m_channelMode->setCurrentIndex(input->channelMode == 1 ? 1 : 0);
        m_separateMono->setVisible(input->channelMode == 1);
        setSlider(m_delay, input->delayMs);
        // Needed when the slider already stood at the delay and so did not pass it on to the spin
        // box.
        if (m_delaySpin->value() != input->delayMs)
            m_delaySpin->setValue(input->delayMs);
        for (size_t i = 0; i < 2; ++i) {
            setSlider(m_channelVolume[i], int(std::lround(input->channelVolume[i])));
            m_channelVolumeLabel[i]->setText(QString::number(std::lround(input->channelVolume[i])));
            setSlider(m_channelGain[i], tenths(input->channelGainDb[i]));
            m_channelGainLabel[i]->setText(dbText(input->channelGainDb[i]));
            setSlider(m_channelMixer[i], int(std::lround(input->channelMixer[i])));
        }
    }
    refreshProcessing();
    if (!isMaster()) {
        rebuildBusRows();
        for (const BusRow &row : std::as_const(m_busRows)) {
            // Bus 0 is the master send with its own flag; buses 1 to 7 are bits of the mask at
            // their own number, so bus 3 is tested with 8. A higher number shows as off.
            const bool on = row.bus == 0 ? input->toMaster : (row.bus <= 7 && (input->busMask & (1 << row.bus)) != 0);
            row.button->setChecked(on);
            const int send = int(std::lround(input->busVolume[size_t(row.bus)]));
            setSlider(row.slider, send);
            row.label->setText(QString::number(send));
        }
        if (m_headphones->value() != int(std::lround(input->headphonesVolume)))
            m_headphones->setValue(int(std::lround(input->headphonesVolume)));
        m_visibleInMixer->setChecked(input->stripVisible);
        m_soloPfl->setChecked(input->soloPFL);
        m_metersPreFader->setChecked(input->metersPreFader);
    }
    m_updating = false;
    m_meters->update();
}

// Reads the input's values, or the master's when there is no input. refresh() has already returned
// for a missing input, so a null pointer here means the master; called alone for a lost input,
// this would show the master's values. It must run while m_updating is raised.
void AudioSettingsWindow::refreshProcessing()
{
    const InputItem *input = isMaster() ? nullptr : m_engine->findInput(m_key);
    const audio::ChannelProcessing &master = m_engine->state().mixer.processing;
    const bool eq = input ? input->eq : master.eq;
    const std::array<double, 10> &bands = input ? input->eqDb : master.eqDb;
    m_eq->setChecked(eq);
    // Sliders, labels and values share the band index. A band of -3.5 dB asks for slider position
    // -35 and labels it "-3.5".
    for (size_t band = 0; band < bands.size(); ++band) {
        setSlider(m_eqBands[band], tenths(bands[band]));
        m_eqLabels[band]->setText(QString::number(bands[band], 'f', 1));
    }
    const double ratio = input ? input->compressorRatio : master.compressorRatio;
    const double threshold = input ? input->compressorThresholdDb : master.compressorThresholdDb;
    const double gateThreshold = input ? input->gateThresholdDb : master.gateThresholdDb;
    m_compressor->setChecked(input ? input->compressor : master.compressor);
    m_gate->setChecked(input ? input->gate : master.gate);
    setSlider(m_ratio, tenths(ratio));
    // A ratio of 4 gives slider position 40 and the text "4.0:1".
    m_ratioLabel->setText(QStringLiteral("%1:1").arg(QString::number(ratio, 'f', 1)));
    setSlider(m_threshold, tenths(threshold));
    m_thresholdLabel->setText(dbText(threshold));
    setSlider(m_gateThreshold, tenths(gateThreshold));
    m_gateThresholdLabel->setText(dbText(gateThreshold));
}

} // namespace kelm::ui
