/*
 * Edits five stream slots through one set of controls, working on m_block, a private copy of the
 * engine's streaming settings. showSlot() fills the controls from the slot m_shown and storeSlot()
 * writes them back, so storing has to come before anything that shows a slot again. m_loading
 * silences the change handlers while the controls are being filled. Save, start and stop go
 * through storeSlot() and then applyAndSave(), which merges the edits since m_base into both the
 * running and the stored settings. Button texts and colours come from the engine's live state
 * instead, through refreshButtons().
 */
#include "ui/output/streamingsettingsdialog.h"

#include "core/engine.h"
#include "core/streamservices.h"
#include "media/outputs/outputmanager.h"
#include "ui/callenginefunction.h"
#include "ui/output/outputdialogs.h"
#include "ui/output/streamingqualitydialog.h"
#include "ui/output/streamingstatusdialog.h"
#include "ui/settings/settingsstorage.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

const QColor kSelectedGreen(11, 107, 28);

QLabel *rowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

// An invalid colour, such as a default QColor(), yields an empty style sheet, which gives the
// button its normal look back.
QString colouredStyle(const QColor &colour)
{
    return colour.isValid() ? QStringLiteral("background:%1;color:white").arg(colour.name()) : QString();
}

} // namespace

// m_base is copied from m_block, which relies on m_block being declared first in the class. The
// change handlers are connected after the controls are built and the profiles loaded, so that
// filling does not trigger them, and showSlot(0) comes last because it needs all the widgets.
StreamingSettingsDialog::StreamingSettingsDialog(Engine *engine, QObject *outputManager, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_outputManager(outputManager),
      m_block(engine->settings().outputs.streaming), m_base(m_block)
{
    setObjectName(QStringLiteral("streamingSettingsDialog"));
    setWindowTitle(tr("송출 설정"));
    setFixedSize(698, 443);
    buildControls();
    reloadProfiles();

    // n is captured by value, so each button keeps its own slot number after the loop ends.
    for (int n = 0; n < 5; ++n)
        connect(m_slotButtons[std::size_t(n)], &QPushButton::clicked, this, [this, n] { selectSlot(n); });
    connect(m_destination, &QComboBox::currentTextChanged, this, &StreamingSettingsDialog::onDestinationChanged);
    connect(m_useStream1Quality, &QCheckBox::toggled, this, &StreamingSettingsDialog::onUseStream1QualityToggled);
    connect(m_quality, &QComboBox::currentIndexChanged, this, &StreamingSettingsDialog::onQualityPresetChosen);
    connect(m_qualityButton, &QPushButton::clicked, this, &StreamingSettingsDialog::editQuality);
    connect(m_advanced, &QPushButton::clicked, this, &StreamingSettingsDialog::editAdvanced);
    connect(m_statusButton, &QPushButton::clicked, this, &StreamingSettingsDialog::showStatus);
    connect(m_saveButton, &QPushButton::clicked, this, &StreamingSettingsDialog::saveAndClose);
    connect(m_allButton, &QPushButton::clicked, this, &StreamingSettingsDialog::startStopAll);
    connect(m_slotButton, &QPushButton::clicked, this, &StreamingSettingsDialog::startStopShownSlot);
    // An engine change refreshes the buttons alone; reloading the fields here would wipe out what
    // the user is typing.
    connect(engine, &Engine::outputsChanged, this, &StreamingSettingsDialog::refreshButtons);
    showSlot(0);
}

// Creates the widgets the rest of the class uses without null checks, so it has to run before the
// constructor connects signals or shows a slot. Texts and visibility that depend on the slot are
// left to showSlot().
void StreamingSettingsDialog::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 8, 0, 0);
    outer->setSpacing(0);
    auto *fields = new QWidget(this);
    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(12, 0, 16, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, 138);
    outer->addWidget(fields, 1);

    m_profiles = new QComboBox(fields);
    m_profiles->setObjectName(QStringLiteral("streamProfile"));
    auto *addProfileButton = new QPushButton(tr("추가"), fields);
    auto *deleteProfileButton = new QPushButton(tr("삭제"), fields);
    grid->addWidget(rowLabel(tr("프로필"), fields), 0, 0);
    grid->addWidget(m_profiles, 0, 1, 1, 3);
    grid->addWidget(addProfileButton, 0, 4);
    grid->addWidget(deleteProfileButton, 0, 5);
    connect(addProfileButton, &QPushButton::clicked, this, &StreamingSettingsDialog::addProfile);
    connect(deleteProfileButton, &QPushButton::clicked, this, &StreamingSettingsDialog::deleteProfile);
    // activated fires on a choice by the user, not when code changes the index, so refilling the
    // list does not switch profiles.
    connect(m_profiles, &QComboBox::activated, this, &StreamingSettingsDialog::switchProfile);

    auto *slotRow = new QHBoxLayout;
    slotRow->setSpacing(5);
    for (int n = 0; n < 5; ++n) {
        auto *button = new QPushButton(QString::number(n + 1), fields);
        button->setObjectName(QStringLiteral("streamSlot%1").arg(n + 1));
        // A click toggles a checkable button by itself. showSlot() sets the checked state again,
        // so clicking the slot already shown leaves it checked.
        button->setCheckable(true);
        button->setFixedSize(50, 30);
        slotRow->addWidget(button);
        m_slotButtons[std::size_t(n)] = button;
    }
    slotRow->addStretch(1);
    grid->addLayout(slotRow, 1, 1, 1, 5);

    m_destination = new QComboBox(fields);
    m_destination->setObjectName(QStringLiteral("streamDestination"));
    grid->addWidget(rowLabel(tr("목적지"), fields), 2, 0);
    grid->addWidget(m_destination, 2, 1, 1, 3);

    m_labelLabel = rowLabel(tr("표시 이름"), fields);
    m_label = new QLineEdit(fields);
    m_label->setObjectName(QStringLiteral("streamLabel"));
    m_label->setMaxLength(40);
    m_label->setPlaceholderText(tr("채널·페이지명 (선택, 송출 상태 줄에 표시)"));
    m_label->setToolTip(tr("T-바 아래 송출 상태 줄에 서비스 이름과 함께 보입니다. 스트림 키로 보내는 목적지는 채널 "
                           "이름을 알 수 없어 직접 적습니다."));
    grid->addWidget(m_labelLabel, 3, 0);
    grid->addWidget(m_label, 3, 1, 1, 3);

    m_urlLabel = rowLabel(tr("URL"), fields);
    m_url = new QLineEdit(fields);
    m_url->setObjectName(QStringLiteral("streamUrl"));
    grid->addWidget(m_urlLabel, 4, 0);
    grid->addWidget(m_url, 4, 1, 1, 5);

    m_keyLabel = rowLabel(QString(), fields);
    m_key = new QLineEdit(fields);
    m_key->setObjectName(QStringLiteral("streamKey"));
    // The key is readable while it is being edited and masked otherwise.
    m_key->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    grid->addWidget(m_keyLabel, 5, 0);
    grid->addWidget(m_key, 5, 1, 1, 5);

    m_info = new QLabel(fields);
    m_info->setObjectName(QStringLiteral("streamInfo"));
    m_info->setWordWrap(true);
    m_info->setStyleSheet(QStringLiteral("color: %1").arg(themeColours()[theme::SecondaryText].name()));
    m_advanced = new QPushButton(tr("고급"), fields);
    m_advanced->setFixedHeight(30);
    grid->addWidget(m_info, 6, 1, 1, 3);
    grid->addWidget(m_advanced, 6, 4, 1, 2);

    m_useStream1Quality = new QCheckBox(tr("스트림 1 품질 사용"), fields);
    grid->addWidget(m_useStream1Quality, 7, 1, 1, 3);
    // Row 8 holds no widget and takes the spare height, which pushes the quality and application
    // rows to the bottom of the area.
    grid->setRowStretch(8, 1);

    m_quality = new QComboBox(fields);
    m_quality->setObjectName(QStringLiteral("streamQuality"));
    // Added in the order of streamQualityPresets(), because onQualityPresetChosen() uses the combo
    // index as the index into that list.
    for (const OutputsConfig::StreamQuality &preset : streamQualityPresets())
        m_quality->addItem(preset.name);
    m_qualityButton = new QPushButton(QString(QChar(0x2699)), fields);
    m_qualityButton->setFixedSize(28, 28);
    m_qualityButton->setToolTip(tr("품질 세부 설정"));
    grid->addWidget(rowLabel(tr("품질"), fields), 9, 0);
    grid->addWidget(m_quality, 9, 1, 1, 3);
    grid->addWidget(m_qualityButton, 9, 4);

    m_application = new QComboBox(fields);
    m_application->addItems({QStringLiteral("FMLE"), QStringLiteral("FFMPEG"), QStringLiteral("FFMPEG2"),
                             QStringLiteral("FFMPEG6")});
    m_application->setFixedWidth(98);
    m_application->setToolTip(tr("내장 FFmpeg(LGPL) 엔진 하나로 송출합니다. FMLE(외부 프로그램)는 지원하지 않습니다."));
    m_hardware = new QCheckBox(tr("하드웨어 인코더 사용"), fields);
    grid->addWidget(rowLabel(tr("응용 프로그램"), fields), 10, 0);
    grid->addWidget(m_application, 10, 1);
    grid->addWidget(m_hardware, 10, 3, 1, 3);

    auto *bar = new QWidget(this);
    // A plain child widget does not paint its palette's window colour unless this is set.
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, themeColours()[theme::BarBackground]);
    bar->setPalette(palette);
    auto *buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(12, 10, 16, 10);
    m_allButton = new QPushButton(tr("모두 시작"), bar);
    m_allButton->setObjectName(QStringLiteral("streamAllButton"));
    m_slotButton = new QPushButton(bar);
    m_slotButton->setObjectName(QStringLiteral("streamSlotButton"));
    m_statusButton = new QPushButton(tr("상태 보기"), bar);
    m_saveButton = new QPushButton(tr("저장 후 닫기"), bar);
    m_saveButton->setObjectName(QStringLiteral("streamSaveButton"));
    for (QPushButton *button : {m_allButton, m_slotButton, m_statusButton})
        button->setFixedSize(135, 35);
    m_saveButton->setFixedSize(171, 35);
    buttons->addWidget(m_allButton);
    buttons->addWidget(m_slotButton);
    buttons->addWidget(m_statusButton);
    buttons->addStretch(1);
    buttons->addWidget(m_saveButton);
    outer->addWidget(bar);
}

// storeSlot() writes to the slot in m_shown, which showSlot() then changes. In the reverse order
// the edits to the old slot would be lost, overwritten in the controls before being stored.
void StreamingSettingsDialog::selectSlot(int n)
{
    storeSlot();
    showSlot(n);
}

// Fills the controls from m_block, dropping anything typed but not stored. It is also used to
// redraw the same slot after its destination or quality has changed. An n out of range is clamped:
// 7 shows the last slot, -1 the first.
void StreamingSettingsDialog::showSlot(int n)
{
    // The setters below emit the same signals as user input. Without this flag the handlers would
    // call storeSlot() and write half-filled controls, partly from the previous slot, into the new
    // one.
    m_loading = true;
    m_shown = std::clamp(n, 0, 4);
    const OutputsConfig::StreamSlot &slot = m_block.streamSlots[std::size_t(m_shown)];
    for (int j = 0; j < 5; ++j) {
        QPushButton *button = m_slotButtons[std::size_t(j)];
        button->setChecked(j == m_shown);
        button->setStyleSheet(j == m_shown ? QStringLiteral("background:%1;color:white;font-weight:bold")
                                                 .arg(kSelectedGreen.name())
                                           : QString());
    }
    // The offered destinations depend on the slot number, so the list is rebuilt here and not just
    // reselected.
    m_destination->clear();
    m_destination->addItems(streamDestinationNames(m_shown));
    selectComboText(m_destination, slot.destination);

    const bool none = slot.destination == QLatin1String("None");
    const bool srt = slot.destination == QLatin1String("Custom SRT Server");
    for (QWidget *widget : std::initializer_list<QWidget *>{m_urlLabel, m_url, m_keyLabel, m_key, m_advanced,
                                                            m_labelLabel, m_label})
        widget->setVisible(!none);
    m_label->setText(slot.label);
    m_keyLabel->setText(srt ? tr("스트림 ID") : tr("스트림 이름 또는 키"));
    m_url->setText(slot.url);
    // The placeholder is a hint and is not stored: a pattern for SRT, otherwise the service's own
    // ingest address.
    m_url->setPlaceholderText(srt ? QStringLiteral("srt://host:port?latency=200")
                                  : streamServiceIngestUrl(slot.destination));
    m_key->setText(slot.key);
    if (streamServiceNeedsLogin(slot.destination))
        m_info->setText(tr("서비스 로그인형 목적지는 지원하지 않습니다. 서비스가 주는 RTMP 주소와 키로 Custom RTMP "
                           "Server를 쓰세요."));
    else
        m_info->setText(srt ? tr("SRT 송출 (Caller 모드, MPEG-TS)") : QString());

    m_useStream1Quality->setVisible(m_shown > 0);
    m_useStream1Quality->setChecked(slot.useStream1Quality);
    const bool ownQuality = m_shown == 0 || !slot.useStream1Quality;
    // A temporary configuration around the unsaved m_block lets streamQuality() look up the slot's
    // quality from the edits, not from the engine's settings. quality may refer into it, so it has
    // to live until the last use below.
    OutputsConfig effective;
    effective.streaming = m_block;
    const OutputsConfig::StreamQuality &quality = effective.streamQuality(m_shown);
    // A name that matches no preset, such as a "Custom …" one, gives -1 and leaves the combo
    // blank; onQualityPresetChosen() ignores that index.
    m_quality->setCurrentIndex(m_quality->findText(quality.name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_quality, m_qualityButton, m_hardware})
        widget->setEnabled(ownQuality);
    m_hardware->setChecked(quality.hardwareEncoder);
    selectComboText(m_application, m_block.application);
    // Entry 0 is FMLE, the first one added in buildControls(). It stays visible in the list but
    // cannot be picked, so the two orders must agree.
    if (auto *model = qobject_cast<QStandardItemModel *>(m_application->model()))
        model->item(0)->setEnabled(false);
    m_loading = false;
    refreshButtons();
}

// Writes to m_block alone; the engine and the stored settings are reached later through
// applyAndSave(). The early return protects the slot while showSlot() is filling the controls.
void StreamingSettingsDialog::storeSlot()
{
    if (m_loading)
        return;
    OutputsConfig::StreamSlot &slot = m_block.streamSlots[std::size_t(m_shown)];
    slot.destination = m_destination->currentText();
    slot.url = m_url->text().trimmed();
    slot.key = m_key->text().trimmed();
    // Trims the ends and also reduces inner runs of white space: "  Main   channel " becomes "Main
    // channel".
    slot.label = m_label->text().simplified();
    // The first slot has no such choice, since its check box is hidden, so its flag is left alone.
    if (m_shown > 0)
        slot.useStream1Quality = m_useStream1Quality->isChecked();
    // While a slot uses stream 1's quality, the box shows the value of that quality, so it is not
    // copied into the slot's own. The test uses the flag stored just above.
    if (m_shown == 0 || !slot.useStream1Quality)
        slot.quality.hardwareEncoder = m_hardware->isChecked();
    // Belongs to the whole block, not to the slot: a change made with one slot showing applies to
    // all five.
    m_block.application = m_application->currentText();
}

// Reads the engine's state, not m_block, and changes no settings, so it may run at any time after
// buildControls().
void StreamingSettingsDialog::refreshButtons()
{
    const bool any = anyStreamActive(*m_engine);
    const bool shownActive = streamActive(*m_engine, m_shown);
    m_allButton->setText(any ? tr("모두 정지") : tr("모두 시작"));
    m_allButton->setStyleSheet(colouredStyle(any ? outputRunningColour() : QColor()));
    m_slotButton->setText((shownActive ? tr("%1 정지") : tr("%1 시작")).arg(m_shown + 1));
    // The shown slot's state colour appears on this start/stop button, because its number button
    // keeps the green of the selection.
    m_slotButton->setStyleSheet(colouredStyle(streamStateColour(m_engine->state().streams.at(std::size_t(m_shown)).state)));
    for (int j = 0; j < 5; ++j) {
        if (j != m_shown)
            m_slotButtons[std::size_t(j)]->setStyleSheet(
                colouredStyle(streamStateColour(m_engine->state().streams.at(std::size_t(j)).state)));
    }
    // m_outputManager is a QPointer and turns null when the manager is destroyed, so this is
    // evaluated again on each refresh.
    m_statusButton->setEnabled(m_outputManager || healthWindowOpener);
}

// Merges the difference between m_base and m_block twice, into the running settings and into a
// freshly loaded stored copy. If the two differ elsewhere, neither overwrites the other. For
// example, with only a bitrate edited from 4000 to 6000 here, a label changed meanwhile through
// the API stays.
void StreamingSettingsDialog::applyAndSave()
{
    OutputsConfig running = m_engine->settings().outputs;
    mergeStreamingChanges(running.streaming, m_base, m_block);
    m_engine->setOutputsConfig(running);
    Settings stored = loadStoredSettings();
    mergeStreamingChanges(stored.outputs.streaming, m_base, m_block);
    saveOutputsConfig(stored.outputs, stored.unreadableSecrets);
    // Has to follow both merges: done earlier, there would be no difference left to hand on. From
    // here on, a second save carries just the edits made since this one.
    m_base = m_block;
}

// value is the slot number counted from 0, or empty when the function is meant for all streams.
void StreamingSettingsDialog::runStreamFunction(const QString &function, const QString &value)
{
    callEngineFunction(*m_engine, function, QString(), value);
}

// The hook decides alone when it is set. Otherwise confirmOutputStop() does, and the refusal text
// it may return is dropped.
bool StreamingSettingsDialog::confirmStop(const QString &question)
{
    const QString title = tr("송출");
    if (stopConfirmation)
        return stopConfirmation(title, question);
    QString refusal;
    return confirmOutputStop(*m_engine, this, title, question, &refusal);
}

// Stores and applies before the start, so that streams start with what is on the screen. The same
// happens ahead of a stop, so the edits are saved even when the user then declines to stop.
void StreamingSettingsDialog::startStopAll()
{
    storeSlot();
    applyAndSave();
    if (!anyStreamActive(*m_engine))
        runStreamFunction(QStringLiteral("StartStreaming"), QString());
    else if (confirmStop(tr("모든 송출을 중지할까요?")))
        runStreamFunction(QStringLiteral("StopStreaming"), QString());
    refreshButtons();
}

void StreamingSettingsDialog::startStopShownSlot()
{
    storeSlot();
    applyAndSave();
    // The engine counts slots from 0 and the user from 1: with m_shown at 2 the function receives
    // "2" while the question names stream 3.
    const QString slot = QString::number(m_shown);
    if (!streamActive(*m_engine, m_shown))
        runStreamFunction(QStringLiteral("StartStreaming"), slot);
    else if (confirmStop(tr("송출 %1을(를) 중지할까요?").arg(m_shown + 1)))
        runStreamFunction(QStringLiteral("StopStreaming"), slot);
    refreshButtons();
}

void StreamingSettingsDialog::onDestinationChanged(const QString &text)
{
    if (m_loading)
        return;
    const QString url = streamServiceIngestUrl(text);
    if (!url.isEmpty() && (m_url->text().isEmpty() || m_url->text().startsWith(QLatin1String("rtmp"))))
        m_url->setText(url);
    // The new destination and address must be in m_block first, since showSlot() refills the
    // controls from there and adapts the labels and visibility to the destination.
    storeSlot();
    showSlot(m_shown);
}

// Storing the flag first lets showSlot() pick the quality to display by it and enable or disable
// the quality controls.
void StreamingSettingsDialog::onUseStream1QualityToggled()
{
    if (m_loading)
        return;
    storeSlot();
    showSlot(m_shown);
}

// The index is -1 when nothing is selected. The preset replaces the slot's whole quality, name
// included, except hardwareEncoder and source, which are kept as choices of this slot. The copies
// are taken first because quality is a reference into m_block and is overwritten.
void StreamingSettingsDialog::onQualityPresetChosen(int index)
{
    if (m_loading || index < 0 || index >= streamQualityPresets().size())
        return;
    OutputsConfig::StreamQuality &quality = m_block.streamSlots[std::size_t(m_shown)].quality;
    const bool hardware = quality.hardwareEncoder;
    const int source = quality.source;
    quality = streamQualityPresets().at(index);
    quality.hardwareEncoder = hardware;
    quality.source = source;
}

// storeSlot() runs first for two reasons: the hardware box decides which presets the quality
// dialog offers, and the final showSlot() would otherwise discard typed fields. Accepting changes
// the slot and the settings shared by all streams, both in m_block until the next save, start or
// stop.
void StreamingSettingsDialog::editQuality()
{
    storeSlot();
    OutputsConfig::StreamSlot &slot = m_block.streamSlots[std::size_t(m_shown)];
    StreamingQualityDialog dialog(slot.quality, m_block, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    slot.quality = dialog.quality();
    dialog.commonSettings(&m_block);
    showSlot(m_shown);
}

// These fields have no controls in the main dialog, so neither storeSlot() nor showSlot() is
// needed around it. Cancel leaves the slot untouched; accepted values wait in m_block for
// applyAndSave(). Unlike the URL and key, they are stored as typed, without trimming.
void StreamingSettingsDialog::editAdvanced()
{
    OutputsConfig::StreamSlot &slot = m_block.streamSlots[std::size_t(m_shown)];
    QDialog dialog(this);
    dialog.setWindowTitle(tr("고급"));
    auto *form = new QFormLayout(&dialog);
    auto *username = new QLineEdit(slot.username, &dialog);
    auto *password = new QLineEdit(slot.password, &dialog);
    password->setEchoMode(QLineEdit::Password);
    auto *agent = new QComboBox(&dialog);
    agent->addItems({QStringLiteral("FMLE/3.0"), QStringLiteral("Wirecast/FM 1.0")});
    selectComboText(agent, slot.userAgent);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    box->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(tr("스트림 사용자 이름"), username);
    form->addRow(tr("비밀번호"), password);
    form->addRow(tr("사용자 에이전트"), agent);
    form->addRow(box);
    if (dialog.exec() != QDialog::Accepted)
        return;
    slot.username = username->text();
    slot.password = password->text();
    slot.userAgent = agent->currentText();
}

// Leaving the dialog in another way skips these steps, so edits made since the last save, start or
// stop are dropped with m_block.
void StreamingSettingsDialog::saveAndClose()
{
    storeSlot();
    applyAndSave();
    accept();
}

// The hook takes precedence over the dialog's own status window. The cast gives null if the
// manager has been destroyed or is of another type, and then nothing opens.
void StreamingSettingsDialog::showStatus()
{
    if (healthWindowOpener) {
        healthWindowOpener(m_shown);
        return;
    }
    if (auto *manager = qobject_cast<media::OutputManager *>(m_outputManager.data()))
        StreamingStatusDialog::open(manager, m_shown, this);
}

} // namespace kelm::ui
