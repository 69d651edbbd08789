#include "ui/main/recordingsetupdialog.h"

#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace kelm::ui {

void RecordingSetup::applyTo(Settings &settings) const
{
    settings.recordingFolder = folder;
    settings.recordingStem = stem;
    settings.recordingBitrateMbps = bitrateMbps;
    settings.recordingAudioKbps = audioKbps;
    settings.recordingProfile = profile;
    settings.recordingHardwareEncoder = hardwareEncoder;
    settings.recordingConfigured = true;
}

RecordingSetupDialog::RecordingSetupDialog(const Settings &settings, const QString &lastEncoder, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("녹화 설정"));
    m_folder = new QLineEdit(settings.effectiveRecordingFolder());
    auto *browse = new QPushButton(tr("찾아보기..."));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("녹화 폴더"), m_folder->text());
        if (!folder.isEmpty())
            m_folder->setText(folder);
    });
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    m_stem = new QLineEdit(settings.recordingStem);
    m_bitrate = new QSpinBox;
    m_bitrate->setRange(1, 200);
    m_bitrate->setSuffix(QStringLiteral(" Mb/s"));
    m_bitrate->setValue(settings.recordingBitrateMbps);
    m_audio = new QSpinBox;
    m_audio->setRange(32, 512);
    m_audio->setSuffix(QStringLiteral(" kb/s"));
    m_audio->setValue(settings.recordingAudioKbps);
    m_profile = new QComboBox;
    m_profile->addItems({QStringLiteral("H264Baseline"), QStringLiteral("H264Main"), QStringLiteral("H264High"),
                         QStringLiteral("HEVC")});
    if (m_profile->findText(settings.recordingProfile) < 0)
        m_profile->addItem(settings.recordingProfile);
    m_profile->setCurrentText(settings.recordingProfile);
    m_hardware = new QCheckBox(tr("하드웨어 인코더"));
    m_hardware->setChecked(settings.recordingHardwareEncoder);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(tr("폴더"), folderRow);
    form->addRow(tr("파일 이름"), m_stem);
    form->addRow(tr("비디오 비트레이트"), m_bitrate);
    form->addRow(tr("오디오 비트레이트"), m_audio);
    form->addRow(tr("프로필"), m_profile);
    form->addRow(QString(), m_hardware);
    if (!lastEncoder.isEmpty())
        form->addRow(new QLabel(tr("마지막 녹화의 인코더: %1").arg(lastEncoder)));
    form->addRow(buttons);
    applyLightPane(this);
}

RecordingSetup RecordingSetupDialog::result() const
{
    return {m_folder->text().trimmed(), m_stem->text().trimmed(), m_bitrate->value(), m_audio->value(),
            m_profile->currentText(), m_hardware->isChecked()};
}

} // namespace kelm::ui
