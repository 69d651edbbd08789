#include "ui/main/recordingsetupdialog.h"

#include "media/recordinglog.h"
#include "ui/main/recordingformats.h"
#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QComboBox>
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

// The format name stored in the settings -> the row of the format list.
int recordingRowOfFormat(const QString &format)
{
    if (format == QLatin1String("AVI") || format == QLatin1String("MKV"))
        return FormatAvi;
    if (format == QLatin1String("FFMPEG"))
        return FormatFfmpeg;
    if (format == QLatin1String("HQAVI"))
        return FormatHqAvi;
    if (isMp3Format(format))
        return FormatMp3;
    return FormatMp4;
}

const char *const kRecordingWavOnStyle = "background:#0b6b1c;color:white;font-weight:bold";

constexpr int kRecordingAudioDelayLimitMs = 2000;

int audioDelay(int ms)
{
    return std::clamp(ms, -kRecordingAudioDelayLimitMs, kRecordingAudioDelayLimitMs);
}

} // namespace

void RecordingSetup::applyTo(Settings &settings) const
{
    settings.recordingFolder = folder;
    settings.recordingStem = stem;
    settings.recordingBitrateMbps = bitrateMbps;
    settings.recordingAudioKbps = audioKbps;
    settings.recordingProfile = profile;
    settings.recordingHardwareEncoder = hardwareEncoder;
    settings.recordingConfigured = true;
    OutputsConfig &outputs = settings.outputs;
    outputs.recordingFormat = format;
    outputs.recordingCodec = codec;
    outputs.recordingAudioOn = audioOn;
    outputs.recordingAudio = audio;
    outputs.recordingAudioDelayMs = audioDelay(audioDelayMs);
    outputs.recordingWav = wav;
    outputs.recordingMp3Kbps = mp3Kbps;
}

RecordingSetupDialog::RecordingSetupDialog(const Settings &settings, const QString &lastEncoder, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("녹화 설정"));
    const OutputsConfig &outputs = settings.outputs;
    m_stem = settings.recordingStem;
    m_formats = new QListWidget;
    m_formats->addItems({tr("AVI"), tr("WMV"), tr("WMV 스트리밍"), tr("MP4"), tr("FFMPEG"), tr("고화질 AVI"),
                         tr("MP3 (소리만)")});
    for (const int row : {int(FormatWmv), int(FormatWmvStreaming)})
        m_formats->item(row)->setFlags(m_formats->item(row)->flags() & ~Qt::ItemIsEnabled);
    m_formats->setMaximumWidth(150);

    m_form = new QFormLayout;
    m_folder = new QLineEdit(settings.effectiveRecordingFolder());
    auto *browseFolder = new QPushButton(tr("찾아보기..."));
    connect(browseFolder, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("녹화 폴더"), m_folder->text());
        if (!folder.isEmpty())
            m_folder->setText(folder);
    });
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browseFolder);
    m_form->addRow(tr("폴더"), folderRow);
    m_file = new QLineEdit;
    m_file->setObjectName(QStringLiteral("recFile"));
    auto *browse = new QPushButton(tr("찾아보기..."));
    connect(browse, &QPushButton::clicked, this, &RecordingSetupDialog::browseFile);
    auto *fileRow = new QWidget;
    auto *fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(m_file, 1);
    fileLayout->addWidget(browse);
    m_form->addRow(tr("파일"), fileRow);

    m_aviFile = new QComboBox;
    m_aviFile->addItems({QStringLiteral("AVI"), QStringLiteral("MKV")});
    m_aviFile->setCurrentText(outputs.recordingFormat == QLatin1String("MKV") ? QStringLiteral("MKV")
                                                                              : QStringLiteral("AVI"));
    addRow(tr("파일 형식"), m_aviFile, QStringLiteral("recAviFile"));
    m_codec = new QComboBox;
    m_codec->addItems({QStringLiteral("H.264"), QStringLiteral("HEVC"), QStringLiteral("MPEG-2"),
                       QStringLiteral("ProRes")});
    if (!outputs.recordingCodec.isEmpty())
        m_codec->setCurrentText(outputs.recordingCodec);
    addRow(tr("코덱"), m_codec, QStringLiteral("recCodec"));
    addRow(tr("화질"), new QLabel(tr("무손실에 가까운 화질")), QStringLiteral("recQuality"));
    m_profile = new QComboBox;
    m_profile->addItems({QStringLiteral("H264Baseline"), QStringLiteral("H264Main"), QStringLiteral("H264High"),
                         QStringLiteral("HEVC")});
    if (m_profile->findText(settings.recordingProfile) < 0)
        m_profile->addItem(settings.recordingProfile);
    m_profile->setCurrentText(settings.recordingProfile);
    addRow(tr("프로필"), m_profile, QStringLiteral("recProfile"));
    m_bitrate = new QSpinBox;
    m_bitrate->setRange(1, 200);
    m_bitrate->setSuffix(QStringLiteral(" Mb/s"));
    m_bitrate->setValue(settings.recordingBitrateMbps);
    addRow(tr("비디오 비트레이트"), m_bitrate, QStringLiteral("recBitrate"));
    const QSize size = settings.displayOutputSize;
    addRow(tr("크기"), new QLabel(tr("출력과 같음 (%1x%2)").arg(size.width()).arg(size.height())),
           QStringLiteral("recSize"));
    addRow(tr("프레임 레이트"), new QLabel(tr("출력과 같음 (%1)").arg(media::recordingRateText(settings.displayFrameRate))),
           QStringLiteral("recRate"));
    m_hardware = new QCheckBox(tr("하드웨어 인코더"));
    m_hardware->setChecked(settings.recordingHardwareEncoder);
    addRow(QString(), m_hardware, QStringLiteral("recHardware"));
    m_audio = new QSpinBox;
    m_audio->setRange(32, 512);
    m_audio->setSuffix(QStringLiteral(" kb/s"));
    m_audio->setValue(settings.recordingAudioKbps);
    addRow(tr("오디오 비트레이트"), m_audio, QStringLiteral("recAudioBitrate"));
    m_mp3Bitrate = new QComboBox;
    for (const int kbps : {128, 160, 192, 256, 320})
        m_mp3Bitrate->addItem(QStringLiteral("%1 kb/s").arg(kbps), kbps);
    m_mp3Bitrate->setCurrentIndex(std::max(m_mp3Bitrate->findData(outputs.recordingMp3Kbps), 0));
    addRow(tr("MP3 비트레이트"), m_mp3Bitrate, QStringLiteral("mp3Bitrate"));
    auto *note = new QLabel(tr("MP3는 영상 없이 소리만 녹음합니다."));
    note->setWordWrap(true);
    addRow(QString(), note, QStringLiteral("mp3Note"));
    // Fault tolerance and file splitting are set in the settings window; shown here as they stand.
    auto *fault = new QCheckBox(tr("오류가 나도 녹화를 이어 갑니다"));
    fault->setChecked(settings.recordingFaultTolerant);
    fault->setEnabled(false);
    addRow(QString(), fault, QStringLiteral("recFault"));
    addRow(tr("새 파일"), new QLabel(settings.recordingNewFileEvery > 0
                                       ? tr("%1분마다").arg(settings.recordingNewFileEvery)
                                       : tr("사용 안 함")),
           QStringLiteral("recNewFile"));

    m_audioOn = new QCheckBox(tr("소리 녹음"));
    m_audioOn->setObjectName(QStringLiteral("recAudioOn"));
    m_audioOn->setChecked(outputs.recordingAudioOn);
    m_audioChoice = new QComboBox;
    m_audioChoice->setObjectName(QStringLiteral("recAudioChoice"));
    m_audioChoice->addItem(QStringLiteral("Master"));
    for (const QChar bus : QStringLiteral("ABCDEFG"))
        m_audioChoice->addItem(QStringLiteral("Bus") + bus);
    m_audioChoice->setCurrentText(outputs.recordingAudio);
    connect(m_audioOn, &QCheckBox::toggled, m_audioChoice, &QWidget::setEnabled);
    auto *audioRow = new QHBoxLayout;
    audioRow->addWidget(m_audioOn);
    audioRow->addWidget(m_audioChoice, 1);
    m_form->addRow(tr("소리"), audioRow);
    m_audioDelay = new QSpinBox;
    m_audioDelay->setRange(-kRecordingAudioDelayLimitMs, kRecordingAudioDelayLimitMs);
    m_audioDelay->setSuffix(tr(" 밀리초"));
    m_audioDelay->setValue(audioDelay(outputs.recordingAudioDelayMs));
    m_audioDelay->setToolTip(tr("녹화의 소리를 그림보다 늦게(양수) 또는 빠르게(음수) 맞춥니다. 외부 믹서를 거친 소리는 "
                                "보통 30p에서 -80, 25p에서 -100 정도입니다."));
    addRow(tr("오디오 지연"), m_audioDelay, QStringLiteral("recAudioDelay"));

    m_wav = new QPushButton(tr("WAV 파일 녹음"));
    m_wav->setObjectName(QStringLiteral("recWav"));
    m_wav->setCheckable(true);
    connect(m_wav, &QPushButton::toggled, this, &RecordingSetupDialog::setWavLook);
    m_wav->setChecked(outputs.recordingWav);
    m_source = new QLabel(tr("녹화 소스: 출력 %1").arg(outputs.recordingSource));
    m_source->setObjectName(QStringLiteral("recSource"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *settingsColumn = new QVBoxLayout;
    settingsColumn->addLayout(m_form);
    auto *extras = new QHBoxLayout;
    extras->addWidget(m_wav);
    extras->addWidget(m_source, 1);
    settingsColumn->addLayout(extras);
    if (!lastEncoder.isEmpty())
        settingsColumn->addWidget(new QLabel(tr("마지막 녹화의 인코더: %1").arg(lastEncoder)));
    auto *body = new QHBoxLayout;
    body->addWidget(m_formats);
    body->addLayout(settingsColumn, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(body, 1);
    column->addWidget(buttons);

    // The file of the last setup, named by the stored folder and stem.
    m_file->setText(QDir::toNativeSeparators(QDir(m_folder->text()).filePath(settings.recordingStem)));
    // The file lies in the folder: a new folder moves it, a file chosen elsewhere moves the folder.
    connect(m_folder, &QLineEdit::textChanged, this, [this](const QString &folder) {
        const QFileInfo file(QDir::fromNativeSeparators(m_file->text().trimmed()));
        const QSignalBlocker block(m_file);
        m_file->setText(QDir::toNativeSeparators(QDir(folder.trimmed()).filePath(file.fileName())));
    });
    connect(m_file, &QLineEdit::textChanged, this, [this](const QString &path) {
        const QFileInfo file(QDir::fromNativeSeparators(path.trimmed()));
        if (file.fileName().isEmpty())
            return;
        const QSignalBlocker block(m_folder);
        m_folder->setText(file.path());
    });
    m_formats->setCurrentRow(recordingRowOfFormat(outputs.recordingFormat));
    connect(m_formats, &QListWidget::currentRowChanged, this, &RecordingSetupDialog::updateFormatRows);
    connect(m_codec, &QComboBox::currentIndexChanged, this, &RecordingSetupDialog::updateFormatRows);
    connect(m_aviFile, &QComboBox::currentIndexChanged, this, &RecordingSetupDialog::updateFormatRows);
    updateFormatRows();
    applyLightPane(this);
}

QWidget *RecordingSetupDialog::addRow(const QString &label, QWidget *field, const QString &objectName)
{
    field->setObjectName(objectName);
    if (label.isEmpty())
        m_form->addRow(field);
    else
        m_form->addRow(label, field);
    return field;
}

QString RecordingSetupDialog::formatName() const
{
    return recordingFormatName(m_formats->currentRow(), m_aviFile->currentText());
}

void RecordingSetupDialog::updateFormatRows()
{
    const QString format = formatName();
    const bool mp3 = isMp3Format(format);
    const int row = m_formats->currentRow();
    for (const char *name : {"recAviFile", "recCodec", "recQuality", "recProfile", "recBitrate", "recSize", "recRate",
                             "recHardware", "recAudioBitrate", "mp3Bitrate", "mp3Note", "recFault", "recNewFile"}) {
        if (auto *field = findChild<QWidget *>(QLatin1String(name)))
            m_form->setRowVisible(field, recordingRowShown(QLatin1String(name), row, format, m_shownRecording));
    }
    m_profile->setEnabled(true);
    m_wav->setVisible(!mp3);
    m_source->setVisible(!mp3);

    if (mp3 && !m_mp3Lock) {
        m_savedAudioOn = m_audioOn->isChecked();
        m_mp3Lock = true;
    } else if (!mp3 && m_mp3Lock) {
        m_mp3Lock = false;
        const QSignalBlocker block(m_audioOn);
        m_audioOn->setChecked(m_savedAudioOn);
    }
    if (m_mp3Lock) {
        const QSignalBlocker block(m_audioOn);
        m_audioOn->setChecked(true);
    }
    m_audioOn->setEnabled(!mp3);
    m_audioOn->setToolTip(mp3 ? tr("MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다") : QString());
    m_audioChoice->setEnabled(m_audioOn->isChecked());

    const QString extension =
        recordingFileExtension(format, format == QLatin1String("FFMPEG") ? m_codec->currentText() : QString());
    const QSignalBlocker block(m_file);
    m_file->setText(withRecordingExtension(m_file->text(), extension));
}

void RecordingSetupDialog::browseFile()
{
    const QString extension = recordingFileExtension(formatName(), m_codec->currentText());
    const QString chosen = QFileDialog::getSaveFileName(this, tr("녹화 파일 이름"), m_file->text(),
                                                        QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension));
    if (!chosen.isEmpty())
        m_file->setText(QDir::toNativeSeparators(chosen));
}

void RecordingSetupDialog::setWavLook(bool on)
{
    m_wav->setStyleSheet(on ? QLatin1String(kRecordingWavOnStyle) : QString());
}

RecordingSetup RecordingSetupDialog::result() const
{
    const QFileInfo file(QDir::fromNativeSeparators(m_file->text().trimmed()));
    RecordingSetup setup;
    setup.folder = m_folder->text().trimmed();
    setup.stem = file.completeBaseName().isEmpty() ? m_stem : file.completeBaseName();
    setup.bitrateMbps = m_bitrate->value();
    setup.audioKbps = m_audio->value();
    setup.profile = m_profile->currentText();
    setup.hardwareEncoder = m_hardware->isChecked();
    setup.format = formatName();
    setup.codec = setup.format == QLatin1String("FFMPEG") ? m_codec->currentText() : QString();
    setup.audioOn = m_mp3Lock ? m_savedAudioOn : m_audioOn->isChecked();
    setup.audio = m_audioChoice->currentText();
    setup.audioDelayMs = m_audioDelay->value();
    setup.wav = m_wav->isChecked();
    setup.mp3Kbps = m_mp3Bitrate->currentData().toInt();
    return setup;
}

} // namespace kelm::ui
