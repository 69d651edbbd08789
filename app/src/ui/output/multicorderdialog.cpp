/*
 * Edits the multi-corder settings, selects the sources to record, and starts or stops recording.
 * The controls write into the working copy m_settings, and saveSettings() passes it to the engine
 * and the stored settings on each change, so there is no accept step. rebuildTable() creates the
 * source rows, and refreshStatus() fills in their times, dropped frames and folders from the
 * output manager. While m_loading is set, saveSettings() and onItemChanged() return at once, which
 * keeps changes made by the code from being taken for the user's.
 */
#include "ui/output/multicorderdialog.h"

#include "core/busnames.h"
#include "core/engine.h"
#include "core/streamservices.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/recordinglog.h"
#include "ui/enginewatch.h"
#include "ui/operatorlock.h"
#include "ui/settings/settingsstorage.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

const char *const kOnStyle = "background:#0b6b1c;color:white;font-weight:bold";
const char *const kRunningStyle = "background:#ff2d3d;color:white";

// Input kinds the multi-corder records as a live source; files, images and titles only on request.
bool isIsoSupported(int type)
{
    switch (type) {
    case 4:  // capture device
    case 5:  // audio device
    case 11: // desktop capture
    case 12: // stream
    case 13: // video delay
    case 15: // browser
    case 20: // video call
    case 24: // OMT
    case 29: // NDI
        return true;
    default:
        return false;
    }
}

QComboBox *textCombo(const QStringList &texts)
{
    auto *combo = new QComboBox;
    combo->addItems(texts);
    return combo;
}

QStringList numbers(std::initializer_list<int> values)
{
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return texts;
}

// The entry with exactly this text; nothing changes when there is none.
void selectText(QComboBox *combo, const QString &text)
{
    // The whole text must match, letter case included, so "1" does not select "12".
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

MultiCorderDialog::MultiCorderDialog(Engine *engine, QObject *outputManager, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_outputManager(outputManager)
    , m_settings(engine->settings().outputs.multiCorder)
{
    setWindowTitle(tr("멀티코더"));
    resize(820, 520);
    // Held until the controls carry the stored values; a save before that would write their
    // initial entries over the settings.
    m_loading = true;

    auto *formatRow = new QHBoxLayout;
    const QList<std::pair<QString, QString>> formats{{QStringLiteral("AVI"), QStringLiteral("AVI")},
                                                     {tr("고화질 AVI"), QStringLiteral("HQAVI")},
                                                     {QStringLiteral("MKV"), QStringLiteral("MKV")},
                                                     {QStringLiteral("MP4"), QStringLiteral("MP4")},
                                                     {QStringLiteral("FFMPEG"), QStringLiteral("FFMPEG")}};
    for (const auto &[text, format] : formats) {
        auto *button = new QPushButton(text);
        button->setCheckable(true);
        button->setFixedHeight(30);
        // The format is kept as a property because the visible text may be translated;
        // selectFormat() and the click handlers read only the property.
        button->setProperty("format", format);
        formatRow->addWidget(button);
        m_formatButtons << button;
    }
    formatRow->addStretch();
    m_start = new QPushButton(tr("시작"));
    m_start->setObjectName(QStringLiteral("multiCorderStart"));
    m_start->setFixedSize(150, 44);
    QFont startFont = m_start->font();
    startFont.setPixelSize(16);
    startFont.setWeight(QFont::Bold);
    m_start->setFont(startFont);
    formatRow->addWidget(m_start);

    m_pages = new QStackedWidget;
    auto *encoded = new QWidget;
    auto *encodedForm = new QFormLayout(encoded);
    // This list and the video quality list further down both edit videoBitrateMbps; saveSettings()
    // reads the one that belongs to the chosen format.
    m_bitrate = textCombo(numbers({1, 2, 3, 4, 5, 6, 8, 12, 16, 20, 25, 28, 32, 48, 50, 75}));
    encodedForm->addRow(tr("비트레이트 (Mbps)"), m_bitrate);
    m_profile = textCombo({QStringLiteral("H264Baseline"), QStringLiteral("H264Main"), QStringLiteral("H264High"),
                           QStringLiteral("HEVCMain")});
    encodedForm->addRow(tr("프로필"), m_profile);
    m_hardware = new QCheckBox(tr("하드웨어 인코더 사용"));
    encodedForm->addRow(m_hardware);
    m_audioBitrate = textCombo(numbers({96, 128, 160, 192, 384, 512}));
    encodedForm->addRow(tr("오디오 비트레이트 (kbps)"), m_audioBitrate);
    auto *avi = new QWidget;
    auto *aviForm = new QFormLayout(avi);
    m_quality = textCombo({QStringLiteral("HQ"), QStringLiteral("SQ"), QStringLiteral("LQ")});
    aviForm->addRow(tr("품질"), m_quality);
    aviForm->addRow(new QLabel(tr("Motion JPEG 4:2:2 + PCM 오디오 AVI로 녹화합니다.")));
    auto *ffmpeg = new QWidget;
    auto *ffmpegForm = new QFormLayout(ffmpeg);
    m_codec = textCombo(recordingFormatNames());
    ffmpegForm->addRow(tr("코덱"), m_codec);
    m_videoQuality = textCombo(numbers({8, 10, 12, 15, 25, 50, 75}));
    ffmpegForm->addRow(tr("비디오 품질 (Mbps / ProRes 단계)"), m_videoQuality);
    // The order fixes the page numbers used in selectFormat(): 0 for the encoded formats, 1 for
    // AVI, 2 for FFMPEG.
    m_pages->addWidget(encoded);
    m_pages->addWidget(avi);
    m_pages->addWidget(ffmpeg);

    auto *soundRow = new QHBoxLayout;
    soundRow->addWidget(new QLabel(tr("오디오")));
    m_audio = textCombo(audioSourceChoiceNames());
    m_audio->setObjectName(QStringLiteral("multiCorderAudio"));
    m_audio->setToolTip(tr("입력: 소스마다 그 입력 자체의 소리(페이더·음소거 앞). 출력 1~4 행은 출력 설정의 오디오 채널을 "
                           "씁니다."));
    soundRow->addWidget(m_audio);
    soundRow->addWidget(new QLabel(tr("새 파일 분할 간격 (분)")));
    auto *newFile = textCombo({tr("없음"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"),
                               QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("60")});
    newFile->setEnabled(false);
    newFile->setToolTip(tr("멀티코더는 소스마다 한 파일로 녹화합니다"));
    soundRow->addWidget(newFile);
    m_wav = new QPushButton(tr("WAV 파일 녹음"));
    m_wav->setCheckable(true);
    soundRow->addWidget(m_wav);
    m_ndiOriginal = new QCheckBox(tr("NDI를 원래 MOV 형식으로 녹화"));
    m_ndiOriginal->setEnabled(false);
    soundRow->addWidget(m_ndiOriginal);
    soundRow->addStretch();

    // Column 0 holds the tick box and, in its user role, the source key. refreshStatus() writes to
    // columns 1 to 3 by number, so a new column order has to be changed there and in
    // rebuildTable() too.
    m_table = new QTableWidget(0, 4);
    m_table->setObjectName(QStringLiteral("multiCorderSources"));
    m_table->setHorizontalHeaderLabels({tr("입력"), tr("시간"), tr("드롭 프레임"), tr("폴더")});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // The base style draws an unchecked box in the row's own dark tones: invisible on dark themes.
    const QColor *colours = themeColours();
    m_table->setStyleSheet(
        QStringLiteral("QTableWidget::indicator { width: 12px; height: 12px; border: 1px solid %1; background: %2; }"
                       "QTableWidget::indicator:checked { background: #2a6dc0; border-color: #2a6dc0; "
                       "image: url(:/ui/check.png); }"
                       "QTableWidget::indicator:disabled { border-color: %3; }"
                       "QTableWidget::indicator:checked:disabled { background: %3; }")
            .arg(colours[theme::SecondaryText].name(), colours[theme::FieldBackground].name(),
                 colours[theme::DimmedText].name()));

    auto *bottomRow = new QHBoxLayout;
    m_showUnsupported = new QCheckBox(tr("지원되지 않는 입력 표시"));
    m_showUnsupported->setObjectName(QStringLiteral("multiCorderShowUnsupported"));
    bottomRow->addWidget(m_showUnsupported);
    bottomRow->addStretch();
    m_changeFolder = new QPushButton(tr("녹화 폴더 변경"));
    bottomRow->addWidget(m_changeFolder);

    auto *column = new QVBoxLayout(this);
    column->addLayout(formatRow);
    column->addWidget(m_pages);
    column->addLayout(soundRow);
    column->addWidget(m_table, 1);
    column->addLayout(bottomRow);

    const QString bitrate = QString::number(m_settings.videoBitrateMbps);
    // One stored number is offered to both lists, and selectText() moves only a list that contains
    // it: 25 is in both, 20 only in this one.
    selectText(m_bitrate, bitrate);
    selectText(m_videoQuality, bitrate);
    selectText(m_profile, m_settings.profile);
    m_hardware->setChecked(m_settings.hardwareEncoder);
    selectText(m_audioBitrate, QString::number(m_settings.audioKbps));
    selectText(m_quality, m_settings.quality);
    // An empty codec is what saveSettings() stores for the formats other than FFMPEG, so the list
    // then shows MPEG-2.
    selectText(m_codec, m_settings.codec.isEmpty() ? QStringLiteral("MPEG-2") : m_settings.codec);
    selectText(m_audio, m_settings.audio);
    m_wav->setChecked(m_settings.wav);
    m_ndiOriginal->setChecked(m_settings.ndiOriginal);
    // Cleared only after the controls are filled, because selectFormat() ends in saveSettings(),
    // which reads all of them back into m_settings.
    m_loading = false;
    selectFormat(m_settings.format);

    for (QPushButton *button : std::as_const(m_formatButtons)) {
        const QString format = button->property("format").toString();
        // clicked comes only from the user. With toggled, the setChecked() calls in selectFormat()
        // would call it again.
        connect(button, &QPushButton::clicked, this, [this, format] { selectFormat(format); });
    }
    // Connected after the stored values are in place, so filling the lists above saves nothing.
    for (QComboBox *combo : {m_bitrate, m_profile, m_audioBitrate, m_quality, m_codec, m_videoQuality, m_audio})
        connect(combo, &QComboBox::currentIndexChanged, this, &MultiCorderDialog::saveSettings);
    connect(m_hardware, &QCheckBox::toggled, this, &MultiCorderDialog::saveSettings);
    connect(m_wav, &QPushButton::toggled, this, &MultiCorderDialog::saveSettings);
    connect(m_showUnsupported, &QCheckBox::toggled, this, &MultiCorderDialog::onShowUnsupportedToggled);
    connect(m_changeFolder, &QPushButton::clicked, this, &MultiCorderDialog::changeFolder);
    connect(m_start, &QPushButton::clicked, this, &MultiCorderDialog::toggleRunning);
    connect(engine, &Engine::outputsChanged, this, &MultiCorderDialog::refreshStatus);
    connect(&m_timer, &QTimer::timeout, this, &MultiCorderDialog::refreshStatus);
    // The rows are built from the engine's inputs, so a change there needs a new table.
    new EngineWatch(*engine, this, EngineWatch::InputChanges, [this] { rebuildTable(); });
    // Twice a second, so that the elapsed times keep moving while no outputsChanged arrives.
    m_timer.start(500);
    rebuildTable();
}

QString MultiCorderDialog::folder() const
{
    // An empty folder means that the multi-corder has none of its own and follows the general
    // recording folder.
    return m_settings.folder.isEmpty() ? m_engine->settings().effectiveRecordingFolder() : m_settings.folder;
}

void MultiCorderDialog::saveSettings()
{
    if (m_loading)
        return;
    const bool ffmpeg = m_settings.format == QLatin1String("FFMPEG");
    // For FFMPEG the number comes from the video quality list, for the other formats from the
    // bitrate list. With 50 chosen there and 8 here, MP4 stores 8.
    m_settings.videoBitrateMbps = (ffmpeg ? m_videoQuality : m_bitrate)->currentText().toInt();
    m_settings.profile = m_profile->currentText();
    m_settings.hardwareEncoder = m_hardware->isChecked();
    m_settings.audioKbps = m_audioBitrate->currentText().toInt();
    m_settings.quality = m_quality->currentText();
    // Cleared for the other formats, so a codec is stored only together with FFMPEG.
    m_settings.codec = ffmpeg ? m_codec->currentText() : QString();
    m_settings.audio = m_audio->currentText();
    m_settings.wav = m_wav->isChecked();
    m_wav->setStyleSheet(m_settings.wav ? QLatin1String(kOnStyle) : QString());

    // The full outputs block is copied and only its multi-corder part replaced, because
    // setOutputsConfig() takes the block as a whole.
    OutputsConfig config = m_engine->settings().outputs;
    config.multiCorder = m_settings;
    m_engine->setOutputsConfig(config);
    // Only this block of the stored document changes: whatever else the store holds stays.
    Settings stored = loadStoredSettings();
    stored.outputs.multiCorder = m_settings;
    QString error;
    saveStoredSettings(stored, &error);
}

void MultiCorderDialog::selectFormat(const QString &format)
{
    m_settings.format = format;
    for (QPushButton *button : std::as_const(m_formatButtons)) {
        const bool on = button->property("format").toString() == format;
        // A click on the button that is already on would uncheck it. Setting each button again
        // keeps exactly the chosen format checked.
        button->setChecked(on);
        button->setStyleSheet(on ? QLatin1String(kOnStyle) : QString());
    }
    // FFMPEG opens page 2, AVI and HQAVI page 1, and MKV, MP4 or an unknown name page 0.
    m_pages->setCurrentIndex(format == QLatin1String("FFMPEG")                                   ? 2
                             : format == QLatin1String("AVI") || format == QLatin1String("HQAVI") ? 1
                                                                                                  : 0);
    saveSettings();
}

void MultiCorderDialog::rebuildTable()
{
    QList<std::pair<QString, QString>> rows; // label, key
    // The four outputs come first under the keys "Output1" to "Output4", without the space of the
    // label; inputs use their id without braces. These strings are stored in m_settings.sources
    // and compared with the source of each status row, so their form must not change.
    for (int output = 1; output <= 4; ++output)
        rows.append({QStringLiteral("Output %1").arg(output), QStringLiteral("Output%1").arg(output)});
    const bool all = m_showUnsupported->isChecked();
    for (const InputItem &input : m_engine->state().inputs) {
        // An input outside the supported kinds gets a row only while the check box is on.
        if (all || isIsoSupported(input.type))
            rows.append({input.title, input.key.toString(QUuid::WithoutBraces)});
    }
    // Filling the rows must not count as ticking them, which would save the selection for every
    // row.
    m_loading = true;
    m_table->setRowCount(int(rows.size()));
    const QString shownFolder = QDir::toNativeSeparators(folder());
    for (int row = 0; row < rows.size(); ++row) {
        auto *source = new QTableWidgetItem(rows[row].first);
        source->setData(Qt::UserRole, rows[row].second);
        source->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // The tick is restored from the saved keys, so a rebuild loses no choice.
        source->setCheckState(m_settings.sources.contains(rows[row].second) ? Qt::Checked : Qt::Unchecked);
        m_table->setItem(row, 0, source);
        // Starting values; refreshStatus() at the end replaces them for sources that have a status
        // row.
        const QString texts[] = {QStringLiteral("00:00:00"), QStringLiteral("0"), shownFolder};
        for (int column = 1; column <= 3; ++column) {
            auto *item = new QTableWidgetItem(texts[column - 1]);
            item->setFlags(Qt::ItemIsEnabled);
            m_table->setItem(row, column, item);
        }
    }
    m_loading = false;
    // Each rebuild connects again. Without dropping the old connection, one tick would run
    // onItemChanged() once for every rebuild so far.
    disconnect(m_itemChanged);
    m_itemChanged = connect(m_table, &QTableWidget::itemChanged, this, &MultiCorderDialog::onItemChanged);
    refreshStatus();
}

void MultiCorderDialog::onItemChanged(QTableWidgetItem *item)
{
    // Columns 1 to 3 hold only status text, so a change there is no choice by the user.
    if (m_loading || item->column() != 0)
        return;
    const QString key = item->data(Qt::UserRole).toString();
    // Removing the key before adding it keeps it in the list at most once. With A and B selected,
    // unticking A leaves B, and ticking it again gives B, A. Keys without a visible row are not
    // touched.
    m_settings.sources.removeAll(key);
    if (item->checkState() == Qt::Checked)
        m_settings.sources.append(key);
    saveSettings();
}

void MultiCorderDialog::onShowUnsupportedToggled(bool checked)
{
    // Only switching the list on asks first; switching it off goes straight to the rebuild.
    if (checked) {
        QMessageBox box(QMessageBox::Warning, tr("멀티코더"),
                        tr("파일·이미지 입력의 ISO 녹화는 공식 지원 기능이 아니며 문제를 일으킬 수 있습니다. 목록에 보이게 "
                           "할까요?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.button(QMessageBox::Yes)->setText(tr("예"));
        box.button(QMessageBox::No)->setText(tr("아니요"));
        // setDefaultButton() is overloaded for a button and a standard button value; the cast
        // picks the pointer version.
        box.setDefaultButton(static_cast<QPushButton *>(nullptr));
        if (box.exec() != QMessageBox::Yes) {
            // Without the blocker, taking the tick back would call this slot again with false and
            // rebuild a table that has not changed.
            const QSignalBlocker block(m_showUnsupported);
            m_showUnsupported->setChecked(false);
            return;
        }
    }
    rebuildTable();
}

void MultiCorderDialog::changeFolder()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, tr("녹화 폴더 변경"), folder(), QFileDialog::ShowDirsOnly);
    // An empty path means the file dialog was cancelled, and the old folder stays.
    if (chosen.isEmpty())
        return;
    m_settings.folder = chosen;
    saveSettings();
    // The folder column is filled when the rows are built, so the new path shows only after a
    // rebuild.
    rebuildTable();
}

void MultiCorderDialog::toggleRunning()
{
    // The engine's state decides between start and stop, not the text of the button, which may lag
    // until the next refresh.
    if (!m_engine->state().multiCorder) {
        // Hands over what the dialog shows before the start, so the recording begins with these
        // settings.
        saveSettings();
        m_engine->executeFunction(QStringLiteral("StartMultiCorder"), {}, {}, {}, {}, {}, OriginUser);
        return;
    }
    // The operator lock blocks only stopping; a start has already returned above.
    if (operatorLocked) {
        QMessageBox box(QMessageBox::Information, tr("멀티코더"), tr("잠금 상태에서는 멀티코더를 멈출 수 없습니다"),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // The button is not changed here. refreshStatus() does that on the next outputsChanged or
    // timer tick, at most about half a second later.
    m_engine->executeFunction(QStringLiteral("StopMultiCorder"), {}, {}, {}, {}, {}, OriginUser);
}

void MultiCorderDialog::refreshStatus()
{
    const bool running = m_engine->state().multiCorder;
    m_start->setText(running ? tr("정지") : tr("시작"));
    m_start->setStyleSheet(running ? QLatin1String(kRunningStyle) : QString());
    // The settings are locked while recording runs. The list type is spelled out because the
    // pointers are of different classes, from which the compiler cannot deduce a common one.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pages, m_audio, m_changeFolder, m_showUnsupported, m_wav})
        widget->setEnabled(!running);
    for (QPushButton *button : std::as_const(m_formatButtons))
        button->setEnabled(!running);
    auto *outputs = qobject_cast<media::OutputManager *>(m_outputManager.data());
    // Without an output manager the button and the locks above are still up to date; only the
    // table gets no status.
    if (!outputs)
        return;
    const QList<media::MultiCorderRow> status = outputs->multiCorderStatus();
    // Changing flags and texts of the items signals itemChanged, which must not lead to a save on
    // every tick of the timer.
    m_loading = true;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *source = m_table->item(row, 0);
        // Dropping the enabled flag greys the row and blocks its box while recording, yet the tick
        // stays visible.
        source->setFlags(running ? Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        const QString key = source->data(Qt::UserRole).toString();
        // Rows and status are matched by key because their order may differ. A row without a match
        // keeps its last text.
        for (const media::MultiCorderRow &channel : status) {
            if (channel.source != key)
                continue;
            m_table->item(row, 1)->setText(media::recordingDurationText(channel.elapsedMs));
            m_table->item(row, 2)->setText(QString::number(channel.droppedFrames));
            // Takes the folder from the file being written, so it replaces the configured folder
            // shown by rebuildTable().
            m_table->item(row, 3)->setText(QFileInfo(channel.file).absolutePath());
        }
    }
    m_loading = false;
}

} // namespace kelm::ui
