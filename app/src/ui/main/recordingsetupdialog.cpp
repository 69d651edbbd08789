/*
 * Runs one form for two recordings: the widgets show a single recording at a time, loadRecording
 * fills them from the working copy and storeRecording writes them back. The copy is held in
 * m_settings for recording 1 and m_second for recording 2, and settings() joins the two. A change
 * of format, codec or container goes through updatePage, which picks the visible rows, refits the
 * file ending and finishes in updateExample. That calls settings(), so refreshing the example also
 * stores the form, and the form must be completely filled before updatePage runs.
 */
#include "ui/main/recordingsetupdialog.h"

#include "core/busnames.h"
#include "core/recordingoutputs.h"
#include "core/streamservices.h"
#include "media/outputs/encodetiming.h"
#include "media/outputs/ffmpegrecordingconfig.h"
#include "media/outputs/lamestatus.h"
#include "media/outputs/recordingfiles.h"
#include "ui/main/recordingformats.h"
#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kelm::ui {
namespace {

// Marks both the button of the recording shown and the WAV button while it is pressed in.
const char *const kSelectedStyle = "background:#0b6b1c;color:white;font-weight:bold";

// The format name stored in the settings -> the row of the format list.
int formatRowOf(const QString &format)
{
    // AVI and MKV share one row; the container combo tells them apart, and formatName() joins the
    // two again.
    if (format == QLatin1String("AVI") || format == QLatin1String("MKV"))
        return FormatAvi;
    if (format == QLatin1String("FFMPEG"))
        return FormatFfmpeg;
    if (format == QLatin1String("HQAVI"))
        return FormatHqAvi;
    if (format == QLatin1String("MP3"))
        return FormatMp3;
    // MP4 is also the answer for an empty or unknown name and for the WMV formats, whose rows are
    // disabled.
    return FormatMp4;
}

// Each number is stored as item data as well as text, so storeRecording can read it with
// currentData().toInt() whatever the suffix.
QComboBox *numberCombo(std::initializer_list<int> values, const QString &suffix = QString())
{
    auto *combo = new QComboBox;
    for (const int value : values)
        combo->addItem(QString::number(value) + suffix, value);
    return combo;
}

// findData gives -1 for a value that is not offered. An MP3 rate of 160, for instance, is not in
// the list, so the caller's fallback, the 192 entry, is selected instead of leaving the combo
// blank.
void selectData(QComboBox *combo, int value, int fallbackIndex)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : fallbackIndex);
}

} // namespace

// Copies field by field instead of assigning the whole record, so the rest of the target keeps its
// values. A new recording field in Settings has to be added here too, or its edit is lost when the
// dialog is accepted.
void applyRecordingSetup(const Settings &setup, Settings &target)
{
    target.recordingFolder = setup.recordingFolder;
    target.recordingStem = setup.recordingStem;
    target.recordingBitrateMbps = setup.recordingBitrateMbps;
    target.recordingAudioKbps = setup.recordingAudioKbps;
    target.recordingProfile = setup.recordingProfile;
    target.recordingHardwareEncoder = setup.recordingHardwareEncoder;
    target.recordingNewFileEvery = setup.recordingNewFileEvery;
    target.recordingFaultTolerant = setup.recordingFaultTolerant;
    target.recordingConfigured = setup.recordingConfigured;
    copyRecordingOutputs(setup.outputs, target.outputs);
}

// Creates and connects the widgets first and loads recording 1 last, because loading ends in
// updatePage and updateExample, which read nearly the whole form. The few values that belong to
// both recordings are set here, not in loadRecording.
RecordingSetupDialog::RecordingSetupDialog(const Settings &settings, const QString &lastEncoder, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_second(settings.outputs.recorder2)
{
    setWindowTitle(tr("녹화 설정"));

    m_formats = new QListWidget;
    m_formats->addItems({QStringLiteral("AVI"), QStringLiteral("WMV"), tr("WMV 스트리밍"), QStringLiteral("MP4"),
                         QStringLiteral("FFMPEG"), tr("고화질 AVI"), tr("MP3 (소리만)")});
    // The WMV rows stay in the list so that the row numbers agree with the format constants, but
    // they cannot be picked.
    for (const int row : {int(FormatWmv), int(FormatWmvStreaming)})
        m_formats->item(row)->setFlags(m_formats->item(row)->flags() & ~Qt::ItemIsEnabled);
    QListWidgetItem *mp3 = m_formats->item(FormatMp3);
    mp3->setData(Qt::UserRole, QStringLiteral("MP3"));
    QString lameError;
    // Without a usable LAME library the MP3 row is greyed out and its tip gives the reason that
    // lameAvailable reported.
    if (media::lameAvailable(&lameError)) {
        mp3->setToolTip(tr("영상 없이 소리만 MP3 파일로 녹음합니다 (LAME %1).").arg(media::lameVersion()));
    } else {
        mp3->setFlags(mp3->flags() & ~Qt::ItemIsEnabled);
        mp3->setToolTip(lameError);
    }
    m_formats->setCurrentRow(FormatMp4);
    m_formats->setFixedWidth(120);

    // The top bar: the recording shown, its source and whether recording 2 is used.
    m_first = new QPushButton(QStringLiteral("1"));
    m_secondButton = new QPushButton(QStringLiteral("2"));
    for (QPushButton *button : {m_first, m_secondButton})
        button->setFixedSize(48, 28);
    m_source = new QComboBox;
    m_source->setObjectName(QStringLiteral("recSource"));
    // The item data is the output number, 1 to 4, while the index runs from 0 to 3: loading
    // subtracts one and storing reads the data.
    for (int output = 1; output <= 4; ++output)
        m_source->addItem(QStringLiteral("Output %1").arg(output), output);
    m_enabled = new QCheckBox(tr("사용"));
    m_enabled->setObjectName(QStringLiteral("recEnabled"));
    m_enabled->setToolTip(tr("녹화 2는 녹화 1과 함께 시작하고 멈춥니다"));
    auto *top = new QHBoxLayout;
    top->addWidget(m_first);
    top->addWidget(m_secondButton);
    top->addStretch();
    top->addWidget(m_source);
    top->addWidget(m_enabled);
    top->addStretch();

    m_form = new QFormLayout;
    m_file = new QLineEdit;
    m_file->setObjectName(QStringLiteral("recFile"));
    auto *browse = new QPushButton(tr("찾아보기..."));
    auto *fileRow = new QWidget;
    auto *fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(m_file, 1);
    fileLayout->addWidget(browse);
    m_form->addRow(tr("파일 이름"), fileRow);
    m_example = new QLabel;
    m_example->setStyleSheet(QStringLiteral("color: #8d959e;"));
    addRow(tr("예"), m_example, "recExample");

    // Size and frame rate are shown for information: both combos hold one entry, are disabled and
    // are not read back.
    auto *size = new QComboBox;
    size->addItem(QStringLiteral("%1x%2").arg(settings.displayOutputSize.width()).arg(settings.displayOutputSize.height()));
    size->setEnabled(false);
    addRow(tr("크기"), size, "recSize");
    auto *rate = new QComboBox;
    rate->addItem(settings.videoFormatLabel());
    rate->setEnabled(false);
    addRow(tr("프레임 속도"), rate, "recRate");
    auto *note = new QLabel(tr("영상 없이 아래 오디오 선택의 소리만 MP3 파일로 녹음합니다. 영상 인코더는 쓰지 않습니다."));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #8d959e;"));
    addRow(QString(), note, "mp3Note");
    m_bitrate = numberCombo({1, 2, 3, 4, 5, 6, 8, 12, 16, 20, 25, 28, 32, 48, 50, 75});
    addRow(tr("비트레이트 (Mbps)"), m_bitrate, "recBitrate");
    m_profile = new QComboBox;
    m_profile->addItems({QStringLiteral("H264Baseline"), QStringLiteral("H264Main"), QStringLiteral("H264High"),
                         QStringLiteral("HEVCMain")});
    addRow(tr("프로필"), m_profile, "recProfile");
    m_hardware = new QCheckBox(tr("하드웨어 인코더 사용"));
    m_hardware->setToolTip(lastEncoder.isEmpty()
                               ? tr("하드웨어 H.264 인코더(VA-API, NVENC 등)가 열리면 그것으로 녹화합니다. 끄면 소프트웨어 인코더.")
                               : tr("마지막 녹화의 인코더: %1").arg(lastEncoder));
    addRow(QString(), m_hardware, "recHardware");
    // Fault tolerance and the split interval apply to the setup as a whole. They are filled once
    // here and read in settings(), so switching between the recordings leaves them alone.
    m_fault = new QCheckBox(tr("장애 내성"));
    m_fault->setToolTip(tr("조각난(fragmented) MP4로 저장해 정전·강제 종료 뒤에도 그때까지의 영상이 남습니다. 일부 재생기와 "
                           "맞지 않을 수 있습니다."));
    m_fault->setChecked(settings.recordingFaultTolerant);
    addRow(QString(), m_fault, "recFault");

    m_audioOn = new QCheckBox;
    m_audioOn->setObjectName(QStringLiteral("recAudioOn"));
    m_audioChoice = new QComboBox;
    m_audioChoice->setObjectName(QStringLiteral("recAudioChoice"));
    m_audioChoice->addItems(audioBusRoutingNames());
    m_audioChoice->setToolTip(tr("녹화할 믹스: 마스터, 버스 하나 또는 버스 조합(MA = 마스터와 버스 A를 나란히 4채널). "
                                 "MP4·MKV·FFMPEG는 앞 2채널만 기록하고 AVI는 모든 채널을 기록합니다."));
    // The field of this row is a layout, so it is added directly and not through addRow. It is not
    // among the rows updatePage hides, and so it stays visible for every format.
    auto *audioRow = new QHBoxLayout;
    audioRow->addWidget(m_audioOn);
    audioRow->addWidget(m_audioChoice, 1);
    m_form->addRow(tr("오디오"), audioRow);
    m_audioDelay = new QSpinBox;
    m_audioDelay->setRange(-audioOffsetLimitMs, audioOffsetLimitMs);
    m_audioDelay->setSuffix(tr(" 밀리초"));
    m_audioDelay->setToolTip(tr("녹화의 소리를 그림보다 늦게(양수) 또는 빠르게(음수) 맞춥니다. 외부 믹서를 거친 소리는 "
                                "보통 30p에서 -80, 25p에서 -100 정도입니다."));
    addRow(tr("오디오 지연"), m_audioDelay, "recAudioDelay");
    m_audioBitrate = numberCombo({96, 128, 160, 192, 384, 512});
    addRow(tr("오디오 비트레이트 (Kbps)"), m_audioBitrate, "recAudioBitrate");
    m_mp3Bitrate = numberCombo({128, 192, 256, 320});
    m_mp3Bitrate->setToolTip(tr("고정 비트레이트(CBR) MP3, 48 kHz. 말소리는 128, 음악은 192 이상을 권합니다."));
    addRow(tr("MP3 비트레이트 (Kbps)"), m_mp3Bitrate, "mp3Bitrate");
    // The item data is the interval in minutes, with 0 for no splitting. A stored interval that is
    // not offered, such as 7, falls back to that first entry.
    m_newFile = new QComboBox;
    m_newFile->addItem(tr("없음"), 0);
    for (const int minutes : {1, 5, 10, 15, 20, 30, 60})
        m_newFile->addItem(tr("%1분").arg(minutes), minutes);
    m_newFile->setToolTip(tr("녹화를 끊지 않고 이 간격마다 새 파일로 나눕니다(파일 이름은 각 파일의 시작 시각)."));
    selectData(m_newFile, settings.recordingNewFileEvery, 0);
    addRow(tr("새 파일 분할 간격"), m_newFile, "recNewFile");
    m_aviFile = new QComboBox;
    m_aviFile->addItems({QStringLiteral("AVI"), QStringLiteral("MKV")});
    addRow(tr("파일 형식"), m_aviFile, "recAviFile");
    m_codec = new QComboBox;
    m_codec->addItems(recordingFormatNames());
    addRow(tr("코덱"), m_codec, "recCodec");
    m_quality = new QComboBox;
    m_quality->addItems({QStringLiteral("HQ"), QStringLiteral("SQ"), QStringLiteral("LQ")});
    addRow(tr("품질"), m_quality, "recQuality");

    m_wav = new QPushButton(tr("WAV 파일 녹음"));
    m_wav->setObjectName(QStringLiteral("recWav"));
    m_wav->setCheckable(true);
    m_wav->setFixedWidth(120);
    m_wav->setToolTip(tr("녹화와 함께 오디오 선택의 모든 채널을 무압축 WAV(48 kHz 16비트)로 따로 저장합니다. 영상 파일의 "
                         "소리에는 영향이 없습니다."));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *formatColumn = new QVBoxLayout;
    formatColumn->addWidget(m_formats, 1);
    formatColumn->addWidget(m_wav);
    auto *body = new QHBoxLayout;
    body->addLayout(formatColumn);
    body->addLayout(m_form, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(body, 1);
    column->addWidget(buttons);

    // These three choices decide the format name or the file ending, so they refresh the whole
    // page; typing a file name refreshes just the example.
    connect(m_formats, &QListWidget::currentRowChanged, this, &RecordingSetupDialog::updatePage);
    connect(m_codec, &QComboBox::currentIndexChanged, this, &RecordingSetupDialog::updatePage);
    connect(m_aviFile, &QComboBox::currentIndexChanged, this, &RecordingSetupDialog::updatePage);
    connect(m_file, &QLineEdit::textChanged, this, &RecordingSetupDialog::updateExample);
    connect(browse, &QPushButton::clicked, this, &RecordingSetupDialog::browseFile);
    // Fires when the box changes by click or in loadRecording. updatePage blocks the signal and
    // sets the enabled state of the mix itself.
    connect(m_audioOn, &QCheckBox::toggled, m_audioChoice, &QWidget::setEnabled);
    connect(m_wav, &QPushButton::toggled, this,
            [this](bool on) { m_wav->setStyleSheet(on ? QLatin1String(kSelectedStyle) : QString()); });
    connect(m_first, &QPushButton::clicked, this, [this] { selectRecording(1); });
    connect(m_secondButton, &QPushButton::clicked, this, [this] { selectRecording(2); });

    loadRecording(1);
    applyLightPane(this);
    resize(620, sizeHint().height());
}

// The object name is the key by which updatePage finds the field again and shows or hides its row,
// so it must match the name in that list. A field with an empty label spans both columns.
QWidget *RecordingSetupDialog::addRow(const QString &label, QWidget *field, const char *objectName)
{
    field->setObjectName(QLatin1String(objectName));
    if (label.isEmpty())
        m_form->addRow(field);
    else
        m_form->addRow(label, field);
    return field;
}

// The list row alone cannot tell AVI from MKV, so the text of the container combo goes in as well.
QString RecordingSetupDialog::formatName() const
{
    return recordingFormatName(m_formats->currentRow(), m_aviFile->currentText());
}

QString RecordingSetupDialog::extension() const
{
    return recordingFileExtension(formatName(), m_codec->currentText());
}

// Storing must come first: loadRecording changes m_current and overwrites the widgets, and the
// edits of the recording shown would be lost or land in the other one.
void RecordingSetupDialog::selectRecording(int n)
{
    storeRecording();
    loadRecording(n);
}

// Any number other than 2 shows recording 1. The values come from a merged copy of m_settings and
// m_second, so edits made earlier in this dialog reappear when the user switches back.
void RecordingSetupDialog::loadRecording(int n)
{
    m_current = n == 2 ? 2 : 1;
    m_first->setStyleSheet(m_current == 1 ? QLatin1String(kSelectedStyle) : QString());
    m_secondButton->setStyleSheet(m_current == 2 ? QLatin1String(kSelectedStyle) : QString());
    Settings shown = m_settings;
    shown.outputs.recorder2 = m_second;
    const media::RecordingSettings r = media::recordingSettings(shown, m_current);
    {
        // While the form is half filled, a signal from these widgets would reach updateExample,
        // which stores the form: values of the previous recording would be written into the one
        // being loaded. The scope stays blocked to its end, and updatePage is called by hand
        // there.
        const QSignalBlocker formats(m_formats);
        const QSignalBlocker codec(m_codec);
        const QSignalBlocker aviFile(m_aviFile);
        const QSignalBlocker file(m_file);
        m_formats->setCurrentRow(formatRowOf(r.format));
        m_aviFile->setCurrentText(r.format == QLatin1String("MKV") ? QStringLiteral("MKV") : QStringLiteral("AVI"));
        // One codec field serves two formats: the codec name for FFMPEG and the quality step for
        // HQAVI. For the other formats both combos keep what they showed before.
        if (!r.codec.isEmpty() && r.format == QLatin1String("FFMPEG"))
            m_codec->setCurrentText(r.codec);
        else if (!r.codec.isEmpty() && r.format == QLatin1String("HQAVI"))
            m_quality->setCurrentText(r.codec);
        // Brings a source outside 1 to 4 back to the nearest end: 0 selects Output 1 and 7 selects
        // Output 4.
        m_source->setCurrentIndex(std::clamp(r.source - 1, 0, 3));
        m_enabled->setVisible(m_current == 2);
        m_enabled->setChecked(m_second.enabled);
        // An empty or blank stem becomes "capture", so the path has a name before its dot. The
        // folder is that of recording 1 for both recordings.
        const QString stem = r.stem.trimmed().isEmpty() ? QStringLiteral("capture") : r.stem.trimmed();
        m_file->setText(QDir::toNativeSeparators(QDir(m_settings.effectiveRecordingFolder())
                                                     .filePath(stem + QLatin1Char('.')
                                                               + recordingFileExtension(r.format, r.codec))));
        selectData(m_bitrate, r.videoMbps, 0);
        selectData(m_audioBitrate, r.audioKbps, 0);
        selectData(m_mp3Bitrate, r.mp3Kbps, m_mp3Bitrate->findData(192));
        m_profile->setCurrentText(r.profile);
        m_hardware->setChecked(r.hardwareEncoder);
        // Cleared before the sound box is filled, so that updatePage remembers this recording's
        // own choice. If it stayed set when going from an MP3 recording to an MP4 one, updatePage
        // would put the first one's saved choice into the second one's box.
        m_mp3Forced = false;
        m_audioOn->setEnabled(true);
        m_audioOn->setChecked(r.audioOn);
        m_audioChoice->setEnabled(r.audioOn);
        // A mix name that is not in the routing list falls back to Master.
        const QString mix = matchNameInList(audioBusRoutingNames(), r.audio);
        m_audioChoice->setCurrentText(mix.isEmpty() ? QStringLiteral("Master") : mix);
        m_audioDelay->setValue(clampAudioOffsetMs(r.audioDelayMs));
        m_wav->setChecked(r.wav);
        updatePage();
    }
}

// Reads every per-recording widget into one record, then writes it to the place of the recording
// shown. It runs on each change of the file text and each page update through settings(), so the
// working copy follows the form closely. For recording 2 the record is filled by position, so its
// order must follow the fields of SecondRecording.
void RecordingSetupDialog::storeRecording()
{
    media::RecordingSettings r;
    r.format = formatName();
    r.codec = r.format == QLatin1String("FFMPEG")  ? m_codec->currentText()
              : r.format == QLatin1String("HQAVI") ? m_quality->currentText()
                                                   : QString();
    // Only the last ending is cut off: "show.v2.mp4" gives the stem "show.v2". An empty stem
    // becomes "capture", as on loading.
    const QFileInfo file(QDir::fromNativeSeparators(m_file->text().trimmed()));
    r.stem = file.completeBaseName().isEmpty() ? QStringLiteral("capture") : file.completeBaseName();
    r.source = m_source->currentData().toInt();
    r.videoMbps = m_bitrate->currentData().toInt();
    r.audioKbps = m_audioBitrate->currentData().toInt();
    r.profile = m_profile->currentText();
    r.hardwareEncoder = m_hardware->isChecked();
    // While MP3 holds the box on, its tick is not the user's choice; the remembered one is stored,
    // so it survives a later change to a video format.
    r.audioOn = m_mp3Forced ? m_savedAudioOn : m_audioOn->isChecked();
    r.audio = m_audioChoice->currentText();
    r.audioDelayMs = m_audioDelay->value();
    r.wav = m_wav->isChecked();
    r.mp3Kbps = m_mp3Bitrate->currentData().toInt();
    if (m_current == 1) {
        Settings &s = m_settings;
        OutputsConfig &o = s.outputs;
        o.recordingFormat = r.format;
        o.recordingCodec = r.codec;
        o.recordingSource = r.source;
        // absolutePath() resolves a path typed without a folder against the current working
        // directory.
        s.recordingFolder = QDir::fromNativeSeparators(file.absolutePath());
        s.recordingStem = r.stem;
        s.recordingBitrateMbps = r.videoMbps;
        s.recordingAudioKbps = r.audioKbps;
        s.recordingProfile = r.profile;
        s.recordingHardwareEncoder = r.hardwareEncoder;
        o.recordingAudioOn = r.audioOn;
        o.recordingAudio = r.audio;
        o.recordingAudioDelayMs = r.audioDelayMs;
        o.recordingWav = r.wav;
        o.recordingMp3Kbps = r.mp3Kbps;
        return;
    }
    // Recording 2 has no folder of its own: it records into recording 1's.
    m_second = {m_enabled->isChecked(), r.source,  r.format,          r.stem,  r.videoMbps,
                r.audioKbps,           r.profile, r.hardwareEncoder, r.codec, r.audioOn,
                r.audio,               r.audioDelayMs, r.wav,        r.mp3Kbps};
}

// Not const, because the form is stored first. The shared fields and the configured mark go into
// the returned copy alone; m_settings keeps the values it was opened with.
Settings RecordingSetupDialog::settings()
{
    storeRecording();
    Settings result = m_settings;
    result.outputs.recorder2 = m_second;
    result.recordingFaultTolerant = m_fault->isChecked();
    result.recordingNewFileEvery = m_newFile->currentData().toInt();
    result.recordingConfigured = true;
    return result;
}

// Brings the page into line with the chosen format, in this order: visible rows, forced sound,
// file ending, example. The example comes last because it stores the form, the new ending
// included.
void RecordingSetupDialog::updatePage()
{
    const QString format = formatName();
    const bool mp3 = format == QLatin1String("MP3");
    const int row = m_formats->currentRow();
    // Hiding a form row hides its label too. A name without a widget is skipped.
    for (const char *name : {"recAviFile", "recCodec", "recQuality", "recProfile", "recBitrate", "recSize", "recRate",
                             "recHardware", "recAudioBitrate", "mp3Bitrate", "mp3Note", "recFault", "recNewFile"}) {
        if (auto *field = findChild<QWidget *>(QLatin1String(name)))
            m_form->setRowVisible(field, recordingRowShown(QLatin1String(name), row, format, m_current));
    }
    m_profile->setEnabled(true);
    m_wav->setVisible(!mp3);
    m_source->setVisible(!mp3);

    {
        // Silent, since the enabled state of the mix is set below from the final state of the box.
        const QSignalBlocker block(m_audioOn);
        // The choice is saved on entering MP3 and not on later updates, which would save the
        // forced tick. With sound off, choosing MP3 saves false and ticks the box; going back to
        // MP4 unticks it again.
        if (mp3 && !m_mp3Forced) {
            m_savedAudioOn = m_audioOn->isChecked();
            m_mp3Forced = true;
        } else if (!mp3 && m_mp3Forced) {
            m_mp3Forced = false;
            m_audioOn->setChecked(m_savedAudioOn);
        }
        if (m_mp3Forced)
            m_audioOn->setChecked(true);
    }
    m_audioOn->setEnabled(!mp3);
    m_audioOn->setToolTip(mp3 ? tr("MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다") : QString());
    m_audioChoice->setEnabled(m_audioOn->isChecked());

    {
        // Without the blocker the new text would run updateExample once here and a second time
        // below.
        const QSignalBlocker block(m_file);
        m_file->setText(withRecordingExtension(m_file->text(), extension()));
    }
    updateExample();
}

// Shows the full path a recording started now would get. Calling settings() stores the form as a
// side effect.
void RecordingSetupDialog::updateExample()
{
    Settings s = settings();
    // recordingFileName takes the stem from recording 1's field, so recording 2's stem is put
    // there in the local copy.
    if (m_current == 2)
        s.recordingStem = m_second.stem;
    QString name = media::recordingFileName(s, QDateTime::currentDateTime());
    // Replaces whatever follows the last dot with the ending of the format shown: "a.mp4" with
    // "mkv" keeps "a." and becomes "a.mkv".
    name = name.left(name.lastIndexOf(QLatin1Char('.')) + 1) + extension();
    m_example->setText(QDir::toNativeSeparators(QDir(s.effectiveRecordingFolder()).filePath(name)));
}

// A cancelled file dialog returns an empty name and changes nothing. A chosen path goes into the
// edit field, whose change signal updates the example and stores it; for recording 2 just the stem
// of that path is kept.
void RecordingSetupDialog::browseFile()
{
    const QString ext = extension();
    const QString chosen = QFileDialog::getSaveFileName(this, tr("녹화 파일 이름"), m_file->text(),
                                                        QStringLiteral("%1 (*.%2)").arg(ext.toUpper(), ext));
    if (!chosen.isEmpty())
        m_file->setText(QDir::toNativeSeparators(chosen));
}

} // namespace kelm::ui
