// The processing and routing tabs of the audio settings window: equaliser, compressor, noise
// gate, channel mixer and bus sends, and the two tabs whose features this version lacks.
#include "ui/audio/audiosettingswindow.h"

#include "core/engine.h"
#include "core/busnames.h"
#include "core/mixerstate.h"
#include "ui/notavailable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// Indexed 0 to 9 while the engine's bands count from 1, so index 5, "1k", labels the slider that
// sends EQBand6. The table needs an entry for each of the ten sliders in buildEqTab.
constexpr const char *kEqCaptions[] = {"31", "62", "125", "250", "500", "1k", "2k", "4k", "8k", "16k"};

// Passing the page to the constructor installs the grid there, so the page owns it. Columns are
// left to the callers, which follow the four that addSliderRow fills.
QGridLayout *tabGrid(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(18, 16, 18, 16);
    grid->setVerticalSpacing(12);
    return grid;
}

} // namespace

// The new widgets go on the slider's parent, so the slider must already sit on the tab page. The
// caller connects valueChanged itself. Because setValue emits nothing when the value stays the
// same, a reset of a slider already at resetTo sends nothing. Callers stretch column 1 to give the
// slider the spare width.
void AudioSettingsWindow::addSliderRow(QGridLayout *grid, int row, const QString &caption, QSlider *slider, QLabel *label,
                                       int resetTo)
{
    QWidget *page = slider->parentWidget();
    auto *reset = makeResetButton(page);
    // A reset moves the slider only; its own handler shows and sends the value.
    connect(reset, &QPushButton::clicked, slider, [slider, resetTo] { slider->setValue(resetTo); });
    grid->addWidget(new QLabel(caption, page), row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(label, row, 2);
    grid->addWidget(reset, row, 3);
}

// Lays out ten vertical sliders in a grid of three rows: value, slider, caption. Each handler
// captures both the engine's band number and the array index, which is one lower.
QWidget *AudioSettingsWindow::buildEqTab()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(18, 16, 18, 16);
    auto *top = new QHBoxLayout;
    m_eq = new QCheckBox(tr("EQ 사용"), page);
    connect(m_eq, &QCheckBox::toggled, this, [this](bool on) { sendSwitch(QStringLiteral("EQ"), on); });
    auto *reset = makeResetButton(page);
    // The engine resets the bands; the next refresh shows them.
    connect(reset, &QPushButton::clicked, this, [this] { sendProperty(QStringLiteral("EQReset"), QStringLiteral("1")); });
    top->addWidget(m_eq);
    top->addStretch(1);
    top->addWidget(reset);
    column->addLayout(top);
    auto *grid = new QGridLayout;
    for (int band = 1; band <= 10; ++band) {
        const size_t i = size_t(band - 1);
        m_eqLabels[i] = new QLabel(page);
        m_eqLabels[i]->setAlignment(Qt::AlignCenter);
        auto *slider = new QSlider(Qt::Vertical, page);
        // Positions are tenths of a dB, since QSlider holds integers only. At 35 the label shows
        // 3.5 and "3.5" is sent; at 30 the label shows 3.0 but tenthsText drops the zero and sends
        // "3".
        slider->setRange(-120, 120);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setTickInterval(30);
        slider->setMinimumHeight(180);
        m_eqBands[i] = slider;
        connect(slider, &QSlider::valueChanged, this, [this, band, i](int position) {
            m_eqLabels[i]->setText(QString::number(position / 10.0, 'f', 1));
            sendProperty(QStringLiteral("EQBand%1").arg(band), tenthsText(position));
        });
        auto *caption = new QLabel(QString::fromLatin1(kEqCaptions[i]), page);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_eqLabels[i], 0, int(i), Qt::AlignCenter);
        grid->addWidget(slider, 1, int(i), Qt::AlignHCenter);
        grid->addWidget(caption, 2, int(i), Qt::AlignCenter);
    }
    column->addLayout(grid, 1);
    column->addWidget(new QLabel(tr("Hz (그래픽 EQ, 대역마다 ±12 dB)"), page), 0, Qt::AlignHCenter);
    return page;
}

// Each slider is connected only after makeSlider returns, so a value pulled into range during
// creation is not sent: a QSlider starts at 0, which lies below the ratio's minimum of 10.
QWidget *AudioSettingsWindow::buildCompressorTab()
{
    auto *page = new QWidget;
    auto *grid = tabGrid(page);
    m_compressor = new QCheckBox(tr("사용"), page);
    connect(m_compressor, &QCheckBox::toggled, this, [this](bool on) { sendSwitch(QStringLiteral("Compressor"), on); });
    grid->addWidget(m_compressor, 0, 1);
    // Tenths of the ratio, from 1.0:1 to 20.0:1: position 45 shows as 4.5:1 and goes out as "4.5".
    m_ratio = makeSlider(10, 200, page);
    m_ratioLabel = new QLabel(page);
    m_ratioLabel->setMinimumWidth(60);
    connect(m_ratio, &QSlider::valueChanged, this, [this](int position) {
        m_ratioLabel->setText(QStringLiteral("%1:1").arg(QString::number(position / 10.0, 'f', 1)));
        sendProperty(QStringLiteral("CompressorRatio"), tenthsText(position));
    });
    addSliderRow(grid, 1, tr("비율"), m_ratio, m_ratioLabel, 10);
    m_threshold = makeSlider(-600, 0, page);
    m_thresholdLabel = new QLabel(page);
    connect(m_threshold, &QSlider::valueChanged, this, [this](int position) {
        m_thresholdLabel->setText(dbText(position / 10.0));
        sendProperty(QStringLiteral("CompressorThreshold"), tenthsText(position));
    });
    // The reset position -180 is -18 dB, within the slider's range of -60 to 0 dB.
    addSliderRow(grid, 2, tr("임계값"), m_threshold, m_thresholdLabel, -180);
    grid->addWidget(makeNoteLabel(tr("임계값을 넘는 레벨을 비율만큼 줄입니다. 비율 1:1이면 동작하지 않습니다. 게인(일반 탭)은 "
                                     "압축기 뒤에 더해집니다."),
                                  page),
                    3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    // Row 4 stays empty and takes the spare height, which keeps the rows above together at the
    // top.
    grid->setRowStretch(4, 1);
    return page;
}

QWidget *AudioSettingsWindow::buildGateTab()
{
    auto *page = new QWidget;
    auto *grid = tabGrid(page);
    m_gate = new QCheckBox(tr("사용"), page);
    connect(m_gate, &QCheckBox::toggled, this, [this](bool on) { sendSwitch(QStringLiteral("Gate"), on); });
    grid->addWidget(m_gate, 0, 1);
    // Tenths of a dB from -100 to 0, a wider range than the compressor's. The reset goes to the
    // bottom end, where only levels under -100 dB count as below the threshold.
    m_gateThreshold = makeSlider(-1000, 0, page);
    m_gateThresholdLabel = new QLabel(page);
    m_gateThresholdLabel->setMinimumWidth(70);
    connect(m_gateThreshold, &QSlider::valueChanged, this, [this](int position) {
        m_gateThresholdLabel->setText(dbText(position / 10.0));
        sendProperty(QStringLiteral("GateThreshold"), tenthsText(position));
    });
    addSliderRow(grid, 1, tr("임계값"), m_gateThreshold, m_gateThresholdLabel, -1000);
    grid->addWidget(makeNoteLabel(tr("레벨이 임계값 아래로 내려가면 소리를 빠르게 줄입니다."), page), 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    return page;
}

// These volumes are whole numbers from 0 to 100, sent unscaled and as engine functions, not as
// properties like the equaliser's: channel 2 at 80 calls SetVolumeChannelMixer2 with "80". More
// channels would need a larger m_channelMixer and another column for the note, which now sits in
// column 2.
QWidget *AudioSettingsWindow::buildChannelMixerTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(18, 16, 18, 16);
    for (int n = 1; n <= 2; ++n) {
        auto *slider = new QSlider(Qt::Vertical, page);
        slider->setRange(0, 100);
        slider->setMinimumHeight(200);
        m_channelMixer[size_t(n - 1)] = slider;
        connect(slider, &QSlider::valueChanged, this, [this, n](int volume) {
            sendFunction(QStringLiteral("SetVolumeChannelMixer%1").arg(n), QString::number(volume));
        });
        grid->addWidget(slider, 0, n - 1, Qt::AlignHCenter);
        grid->addWidget(new QLabel(tr("채널 %1").arg(n), page), 1, n - 1, Qt::AlignCenter);
    }
    grid->addWidget(makeNoteLabel(tr("소스 채널마다 볼륨을 정합니다 (채널 레벨은 왼쪽 프리 미터). 이 프로그램은 모든 입력 소리를 "
                                     "스테레오로 받으므로 채널은 2개입니다."),
                                  page),
                    0, 2, 2, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// Leaves the rows layout empty for rebuildBusRows, which needs this method to have run first: it
// fills m_busRowsLayout and parents its widgets to m_busPage.
QWidget *AudioSettingsWindow::buildBusMixerTab()
{
    m_busPage = new QWidget;
    auto *column = new QVBoxLayout(m_busPage);
    column->setContentsMargins(18, 16, 18, 16);
    m_busRowsLayout = new QVBoxLayout;
    column->addLayout(m_busRowsLayout);
    column->addWidget(makeNoteLabel(tr("버스마다 이 입력이 보내는 양과 버스 지정(버튼)을 정합니다. 스피커(음소거)는 모든 버스에 "
                                       "적용됩니다."),
                                    m_busPage));
    column->addStretch(1);
    return m_busPage;
}

// Bus 0 gets a row unconditionally, the others only while they have a device assigned: with buses
// 1 and 3 assigned the list is {0, 1, 3}. Only the set of rows is handled here, so the current
// volumes and button states must be filled in after a rebuild.
void AudioSettingsWindow::rebuildBusRows()
{
    QList<int> wanted{0};
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        if (audio::isBusDeviceAssigned(m_engine->settings(), bus))
            wanted << bus;
    }
    // An unchanged list keeps the existing widgets, so a slider being dragged is not destroyed
    // under the mouse. On the first call m_busNumbers is empty and differs from any wanted list,
    // so the rows get built.
    if (wanted == m_busNumbers)
        return;
    m_busNumbers = wanted;
    // takeAt hands the item over to the caller, and deleting a layout does not delete the widgets
    // it arranges, which belong to m_busPage. Each cell's widget is therefore deleted first, then
    // the cell; deleting the item at the end frees the row layout itself.
    while (QLayoutItem *item = m_busRowsLayout->takeAt(0)) {
        if (QLayout *row = item->layout()) {
            while (QLayoutItem *cell = row->takeAt(0)) {
                delete cell->widget();
                delete cell;
            }
        }
        delete item;
    }
    // The entries hold plain pointers to the widgets just deleted, so they must go before anything
    // looks a bus up.
    m_busRows.clear();
    for (int bus : wanted) {
        const QString letter(audio::busLetter(bus));
        auto *row = new QHBoxLayout;
        BusRow entry;
        entry.bus = bus;
        entry.button = new QPushButton(letter, m_busPage);
        entry.button->setCheckable(true);
        entry.button->setFixedSize(34, 26);
        entry.slider = makeSlider(0, 100, m_busPage);
        entry.label = new QLabel(m_busPage);
        entry.label->setMinimumWidth(30);
        // The handler needs its own copy of the pointer, since entry is gone once this pass of the
        // loop ends.
        QLabel *label = entry.label;
        // The button passes the letter as the value, whereas the slider puts it in the function
        // name and passes the volume.
        connect(entry.button, &QPushButton::toggled, this, [this, letter](bool on) {
            sendFunction(on ? QStringLiteral("AudioBusOn") : QStringLiteral("AudioBusOff"), letter);
        });
        connect(entry.slider, &QSlider::valueChanged, this, [this, letter, label](int volume) {
            label->setText(QString::number(volume));
            sendFunction(QStringLiteral("SetVolumeBusMixer%1").arg(letter), QString::number(volume));
        });
        row->addWidget(entry.button);
        row->addWidget(entry.slider, 1);
        row->addWidget(entry.label);
        m_busRowsLayout->addLayout(row);
        m_busRows.insert(bus, entry);
    }
}

// Nothing here is connected to the engine or kept in a member, so a refresh has no control to
// update. The feature name is shared by the button marks and the note.
QWidget *AudioSettingsWindow::buildPluginsTab()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(18, 16, 18, 16);
    auto *row = new QHBoxLayout;
    auto *list = new QListWidget(page);
    // The list has no entries, so it is disabled to take no focus or selection.
    list->setEnabled(false);
    row->addWidget(list, 1);
    auto *buttons = new QVBoxLayout;
    const QString feature = tr("오디오 플러그인");
    for (const QString &text : {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("▲"), QStringLiteral("▼"), tr("편집기 표시")}) {
        auto *button = new QPushButton(text, page);
        markNotAvailable(button, feature);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    column->addLayout(row, 1);
    column->addWidget(makeNoteLabel(notAvailableText(feature), page));
    return page;
}

// Like the plugins tab, this one connects nothing and keeps no pointers. The table has a row for
// each master and headphone side and a column for each of the two channels; its cells stay empty.
QWidget *AudioSettingsWindow::buildChannelMatrixTab()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(18, 16, 18, 16);
    const QString feature = tr("채널 매트릭스");
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("프리셋"), page));
    auto *presets = new QComboBox(page);
    presets->addItems({tr("현재"), tr("기본값")});
    markNotAvailable(presets, feature);
    top->addWidget(presets, 1);
    for (const QString &text : {tr("추가"), tr("지우기")}) {
        auto *button = new QPushButton(text, page);
        markNotAvailable(button, feature);
        top->addWidget(button);
    }
    column->addLayout(top);
    auto *table = new QTableWidget(4, 2, page);
    table->setHorizontalHeaderLabels({QStringLiteral("1"), QStringLiteral("2")});
    table->setVerticalHeaderLabels({tr("마스터 L"), tr("마스터 R"), tr("헤드폰 L"), tr("헤드폰 R")});
    markNotAvailable(table, feature);
    column->addWidget(table, 1);
    column->addWidget(makeNoteLabel(notAvailableText(feature), page));
    return page;
}

} // namespace kelm::ui
