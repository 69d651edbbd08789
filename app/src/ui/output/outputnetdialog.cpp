/*
 * Shows one output's network settings and turns the controls back into an entry. The constructor
 * fills each control from the entry and connects the warning last; settings() does the reverse on
 * top of the copy kept in m_entry. Codec and both bit rates travel as one preset text, which
 * presetText() builds and settings() takes apart, so the two must agree on its form. The exposure
 * warning calls settings() too and therefore judges the values on screen, before anything is
 * accepted.
 */
#include "ui/output/outputnetdialog.h"

#include "core/busnames.h"
#include "media/outputs/srtoutput.h"
#include "ui/addinput/devicedialogs.h"
#include "ui/output/outputdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace kelm::ui {
namespace {

// The box is a fixed list, so a value that is not among the items leaves the first one selected,
// and settings() then returns that first item.
QComboBox *choiceBox(QWidget *parent, const QStringList &items, const QString &current, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    selectComboText(box, current);
    return box;
}

// "2mbps", "2.5mbps", "800kbps".
QString videoRateText(int kbps)
{
    if (kbps < 1000)
        return QStringLiteral("%1kbps").arg(kbps);
    // The C locale keeps the decimal point whatever the system language, which the parser in
    // settings() depends on. The 'g' format drops trailing zeros, so 2000 gives "2mbps" and 2500
    // gives "2.5mbps". Six digits hold each rate up to 999999 kbps exactly.
    return QLocale::c().toString(kbps / 1000.0, 'g', 6) + QLatin1String("mbps");
}

} // namespace

QStringList OutputNetDialog::encoderPresets()
{
    // Each text must be four words split by single spaces: codec, video rate, audio codec, audio
    // rate. It must also be spelled just as presetText() writes it, or a stored entry would not
    // find its preset and would be added as a second item.
    return {QStringLiteral("H264 2mbps AAC 128kbps"),   QStringLiteral("HEVC 8mbps AAC 384kbps"),
            QStringLiteral("HEVC 4mbps AAC 128kbps"),   QStringLiteral("HEVC 2mbps AAC 128kbps"),
            QStringLiteral("HEVC 1.5mbps AAC 128kbps"), QStringLiteral("HEVC 800kbps AAC 64kbps"),
            QStringLiteral("HEVC 500kbps AAC 64kbps"),  QStringLiteral("H264 10mbps AAC 384kbps"),
            QStringLiteral("H264 8mbps AAC 384kbps"),   QStringLiteral("H264 6mbps AAC 128kbps"),
            QStringLiteral("H264 4mbps AAC 128kbps"),   QStringLiteral("H264 2.5mbps AAC 128kbps"),
            QStringLiteral("H264 1.5mbps AAC 128kbps")};
}

// Inverse of the parsing in settings(): HEVC with 1500 and 128 gives "HEVC 1.5mbps AAC 128kbps".
QString OutputNetDialog::presetText(const OutputsConfig::NetOutput &entry)
{
    return QStringLiteral("%1 %2 AAC %3kbps").arg(entry.srtCodec, videoRateText(entry.srtVideoKbps)).arg(entry.srtAudioKbps);
}

OutputNetDialog::OutputNetDialog(int output, const OutputsConfig::NetOutput &entry, QWidget *parent)
    : QDialog(parent), m_entry(entry)
{
    setObjectName(QStringLiteral("outputNetDialog"));
    setWindowTitle(tr("출력 설정 - Output %1").arg(output + 1));
    auto *layout = new QVBoxLayout(this);

    auto *form = new QFormLayout;
    const QStringList routes = audioBusRoutingNames();
    m_audioChannels = choiceBox(this, routes, matchNameInList(routes, entry.audioChannels), "netAudioChannels");
    m_audioChannels->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_boost = new QCheckBox(tr("20 dB 증폭"), this);
    m_boost->setChecked(entry.boost20dB);
    auto *audioRow = new QHBoxLayout;
    audioRow->addWidget(m_audioChannels, 1);
    audioRow->addWidget(m_boost);
    form->addRow(tr("오디오 채널"), audioRow);
    m_alpha = choiceBox(this, {QStringLiteral("None"), QStringLiteral("Premultiplied"), QStringLiteral("Straight")},
                        entry.alpha, "netAlpha");
    form->addRow(tr("알파 채널"), m_alpha);
    m_resolution = choiceBox(this, {QStringLiteral("Default"), QStringLiteral("SD"), QStringLiteral("HD720"),
                                    QStringLiteral("HD1080")},
                             entry.resolution, "netResolution");
    form->addRow(tr("해상도"), m_resolution);
    layout->addLayout(form);

    auto *omt = new QGroupBox(tr("OMT 설정"), this);
    auto *omtForm = new QFormLayout(omt);
    m_omtQuality = choiceBox(omt, {QStringLiteral("Default"), QStringLiteral("Low"), QStringLiteral("Medium"),
                                   QStringLiteral("High")},
                             entry.omtQuality, "netOmtQuality");
    // Disabled, so the user can't change it, but settings() still reads its current item.
    m_omtQuality->setEnabled(false);
    omtForm->addRow(tr("품질"), m_omtQuality);
    layout->addWidget(omt);

    auto *srt = new QGroupBox(tr("SRT 설정"), this);
    auto *srtForm = new QFormLayout(srt);
    m_srt = new QCheckBox(tr("SRT 사용"), srt);
    m_srt->setObjectName(QStringLiteral("netSrt"));
    m_srt->setChecked(entry.srt);
    srtForm->addRow(m_srt);
    m_srtType = choiceBox(srt, {QStringLiteral("Caller"), QStringLiteral("Listener"), QStringLiteral("Rendezvous")},
                          entry.srtType, "netSrtType");
    srtForm->addRow(tr("유형"), m_srtType);
    m_host = new QLineEdit(entry.srtHost, srt);
    m_host->setObjectName(QStringLiteral("netSrtHost"));
    srtForm->addRow(tr("호스트 이름"), m_host);
    m_port = new QSpinBox(srt);
    m_port->setObjectName(QStringLiteral("netSrtPort"));
    // The spin box clamps what it is given, so a stored port of 0 shows as 1 and is returned as 1
    // on acceptance. The range has to be set before the value, because the default maximum of 99
    // would cut a larger port.
    m_port->setRange(1, 65535);
    m_port->setValue(entry.srtPort);
    srtForm->addRow(tr("포트"), m_port);
    m_latency = new QSpinBox(srt);
    m_latency->setObjectName(QStringLiteral("netSrtLatency"));
    // Same order as for the port: with the default range a latency of 120 would be cut to 99.
    m_latency->setRange(20, 8000);
    m_latency->setValue(entry.srtLatencyMs);
    srtForm->addRow(tr("지연 (ms)"), m_latency);
    m_passphrase = new QLineEdit(entry.srtPassphrase, srt);
    m_passphrase->setObjectName(QStringLiteral("netSrtPassphrase"));
    // The passphrase is readable only while it is being edited and masked otherwise.
    m_passphrase->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    srtForm->addRow(tr("암호"), m_passphrase);
    // The lengths are texts here and settings() converts them with toInt(), so an item must stay a
    // bare number.
    m_keyLength = choiceBox(srt, {QStringLiteral("32"), QStringLiteral("24"), QStringLiteral("16")},
                            QString::number(entry.srtKeyLength), "netSrtKeyLength");
    srtForm->addRow(tr("키 길이"), m_keyLength);
    m_streamId = new QLineEdit(entry.srtStreamId, srt);
    m_streamId->setObjectName(QStringLiteral("netSrtStreamId"));
    srtForm->addRow(tr("스트림 ID"), m_streamId);
    m_preset = new QComboBox(srt);
    m_preset->setObjectName(QStringLiteral("netSrtPreset"));
    m_preset->addItems(encoderPresets());
    // Values written by other means stay selectable, so OK keeps them.
    const QString stored = presetText(entry);
    // With H264, 3000 and 128 stored, "H264 3mbps AAC 128kbps" is not among the presets and is
    // added at the end. The lookup after it then always finds an item.
    if (m_preset->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        m_preset->addItem(stored);
    m_preset->setCurrentIndex(m_preset->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive));
    srtForm->addRow(tr("품질"), m_preset);
    m_hardware = new QCheckBox(tr("하드웨어 인코더 사용"), srt);
    m_hardware->setChecked(entry.srtHardwareEncoder);
    srtForm->addRow(m_hardware);
    m_lowPower = new QCheckBox(tr("저전력 인코더 사용"), srt);
    m_lowPower->setChecked(entry.srtLowPower);
    m_lowPower->setToolTip(tr("일부 Intel 그래픽의 저전력 인코더(VDENC). 이 설정은 저장만 됩니다"));
    srtForm->addRow(m_lowPower);
    m_exposure = new QLabel(srt);
    m_exposure->setObjectName(QStringLiteral("netSrtExposure"));
    m_exposure->setWordWrap(true);
    m_exposure->setStyleSheet(QStringLiteral("color: rgb(238, 136, 14);"));
    srtForm->addRow(m_exposure);
    layout->addWidget(srt);
    layout->addWidget(okCancelButtons(this));

    // Connected only now because the slot reads nearly all the controls through settings(), and a
    // signal during setup would reach pointers that are still null. The direct call at the end
    // supplies the first state, since filling the controls triggered nothing.
    connect(m_srt, &QCheckBox::toggled, this, &OutputNetDialog::updateExposureWarning);
    connect(m_srtType, &QComboBox::currentTextChanged, this, &OutputNetDialog::updateExposureWarning);
    connect(m_passphrase, &QLineEdit::textChanged, this, &OutputNetDialog::updateExposureWarning);
    connect(m_port, &QSpinBox::valueChanged, this, &OutputNetDialog::updateExposureWarning);
    updateExposureWarning();
}

// Works at any time after construction, not only after acceptance, and changes neither the
// controls nor m_entry.
OutputsConfig::NetOutput OutputNetDialog::settings() const
{
    OutputsConfig::NetOutput e = m_entry;
    e.audioChannels = m_audioChannels->currentText();
    e.alpha = m_alpha->currentText();
    e.resolution = m_resolution->currentText();
    e.omtQuality = m_omtQuality->currentText();
    e.srtType = m_srtType->currentText();
    e.boost20dB = m_boost->isChecked();
    e.srt = m_srt->isChecked();
    e.srtHost = m_host->text().trimmed();
    e.srtPort = m_port->value();
    e.srtLatencyMs = m_latency->value();
    e.srtPassphrase = m_passphrase->text();
    e.srtKeyLength = m_keyLength->currentText().toInt();
    e.srtStreamId = m_streamId->text().trimmed();
    // The word positions matter, so empty parts are kept. If the text has fewer than four words or
    // its rate is no number, codec and both rates stay as they were in m_entry.
    const QStringList parts = m_preset->currentText().split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() > 3) {
        const QString video = parts.at(1);
        bool ok = false;
        // Both units are four characters long, so cutting four leaves the number: "2.5mbps"
        // becomes 2.5 and "800kbps" becomes 800. The minimum keeps the cut within a shorter word.
        const double rate = QLocale::c().toDouble(video.chopped(std::min<qsizetype>(4, video.size())), &ok);
        if (ok && std::isfinite(rate)) {
            e.srtCodec = parts.at(0);
            // Megabits are scaled to kilobits, so 2.5 becomes 2500, while a rate in kbps is taken
            // as it is. Rounding is needed because the product can land just below the whole
            // number, and plain conversion would then lose 1 kbps.
            e.srtVideoKbps = int(std::lround(video.endsWith(QLatin1String("mbps")) ? rate * 1000 : rate));
            e.srtAudioKbps = parts.at(3).chopped(std::min<qsizetype>(4, parts.at(3).size())).toInt();
        }
    }
    e.srtHardwareEncoder = m_hardware->isChecked();
    e.srtLowPower = m_lowPower->isChecked();
    return e;
}

void OutputNetDialog::updateExposureWarning()
{
    // Only an SRT output that is switched on can expose the program.
    const OutputsConfig::NetOutput edited = settings();
    const QString warning = edited.srt ? media::srtExposureWarning(edited) : QString();
    m_exposure->setText(warning);
    // Hiding the empty label keeps it from taking up space in the form.
    m_exposure->setVisible(!warning.isEmpty());
}

} // namespace kelm::ui
