/*
 * Builds two dialogs that turn a chosen sound source or camera into a description string with
 * fields split by "|". Both fill their combo boxes from the provider functions, keep the
 * machine-readable value as item data and assemble the description from that data when asked. In
 * the audio dialog updateDeviceRows() follows the device choice: it shows or hides rows, refills
 * the channels and emits deviceChanged(). In the camera dialog the device choice refills the
 * formats. Embedded dialogs have no button box, so their owner has to ask hasChoice() or
 * hasCamera() itself.
 */
#include "ui/addinput/devicedialogs.h"

#include "core/channelspec.h"
#include "ui/addinput/addinputproviders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// These two stand in the item data in place of a device id and go into the description as they
// are, so they must stay untranslated; only their visible labels pass through tr().
const QString kApplicationAudio = QStringLiteral("Application Audio");
const QString kSystemAudio = QStringLiteral("System Audio");

// Embedded: a plain widget's flags, no buttons, a closing stretch; else the OK/Cancel box.
QDialogButtonBox *finishDeviceDialog(QDialog *dialog, QVBoxLayout *layout, bool embedded)
{
    // As a page inside another widget the dialog must lose its dialog flags, or it would open as a
    // window of its own. Callers get null in this case and have to test for it.
    if (embedded) {
        dialog->setWindowFlags(Qt::Widget);
        layout->addStretch(1);
        return nullptr;
    }
    QDialogButtonBox *buttons = okCancelButtons(dialog);
    layout->addWidget(buttons);
    dialog->resize(460, dialog->sizeHint().height());
    return buttons;
}

// 30.00 -> "30", 29.97 -> "29.97".
QString cameraRateText(double rate)
{
    // Two fixed decimals guarantee a point, which stops the loop before the integer part: 100.00
    // becomes "100." and then "100", not "1".
    QString text = QString::number(rate, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

// The accept button goes in first; both dialogs take buttons().constFirst() as the button to
// enable or disable.
QDialogButtonBox *okCancelButtons(QDialog *dialog)
{
    auto *box = new QDialogButtonBox(dialog);
    box->addButton(QObject::tr("확인"), QDialogButtonBox::AcceptRole);
    box->addButton(QObject::tr("취소"), QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

void fillAudioInputDevices(QComboBox *box, const QString &firstText)
{
    box->addItem(firstText, QString());
    for (const AudioInputDevice &device : audioInputDevices())
        box->addItem(device.description, device.id);
}

// Signals are connected after the device box is filled, so filling it runs no handler. The closing
// updateDeviceRows() sets the first state and needs the form rows and m_buttons in place, hence it
// comes last.
AudioInputDialog::AudioInputDialog(QWidget *parent, bool embedded) : QDialog(parent)
{
    setWindowTitle(tr("입력 추가 - 오디오 입력"));
    auto *layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    m_device = new QComboBox(this);
    m_device->setObjectName(QStringLiteral("audioDevices"));
    m_device->addItem(tr("없음"), QString());
    m_device->addItem(tr("응용 프로그램 오디오"), kApplicationAudio);
    for (const AudioInputDevice &device : audioInputDevices())
        m_device->addItem(device.description, device.id);
    m_device->addItem(tr("시스템 오디오 (이 프로그램 소리 제외)"), kSystemAudio);
    m_applicationRow = new QWidget(this);
    auto *appLayout = new QHBoxLayout(m_applicationRow);
    appLayout->setContentsMargins(0, 0, 0, 0);
    m_applications = new QComboBox(m_applicationRow);
    m_applications->setObjectName(QStringLiteral("audioApplications"));
    m_applications->setMinimumWidth(320);
    auto *refresh = new QPushButton(tr("새로 고침"), m_applicationRow);
    refresh->setObjectName(QStringLiteral("refreshApplications"));
    appLayout->addWidget(m_applications, 1);
    appLayout->addWidget(refresh);
    m_format = new QLabel(this);
    m_format->setObjectName(QStringLiteral("audioFormat"));
    m_channels = new QComboBox(this);
    m_channels->setObjectName(QStringLiteral("deviceChannels"));
    m_channels->setToolTip(tr("여러 채널 장치(오디오 인터페이스)에서 이 입력이 받을 채널. 마이크 하나는 채널 하나(양쪽으로), "
                              "스테레오는 두 채널."));
    auto *muteHeadphones = new QCheckBox(tr("헤드폰에서 음소거"), this);
    muteHeadphones->setEnabled(false);
    m_form->addRow(tr("오디오 장치"), m_device);
    m_form->addRow(tr("애플리케이션"), m_applicationRow);
    m_form->addRow(tr("오디오 포맷"), m_format);
    m_form->addRow(tr("채널"), m_channels);
    m_form->addRow(QString(), muteHeadphones);
    layout->addLayout(m_form);
    m_buttons = finishDeviceDialog(this, layout, embedded);

    connect(refresh, &QPushButton::clicked, this, [this] { fillApplications(); });
    // The programs playing sound are asked for when this source is first chosen, not when the
    // dialog opens. The placeholder counts as an item, so after an empty answer the refresh button
    // is the way to ask again.
    connect(m_device, &QComboBox::currentIndexChanged, this, [this] {
        if (m_device->currentData().toString() == kApplicationAudio && m_applications->count() == 0)
            fillApplications();
        updateDeviceRows();
    });
    connect(m_applications, &QComboBox::currentIndexChanged, this, [this] { updateDeviceRows(); });
    updateDeviceRows();
}

void AudioInputDialog::fillApplications()
{
    // Clearing and adding would change the current index and run updateDeviceRows() on a
    // half-filled list. The block covers this combo box alone, so the call at the end still emits
    // deviceChanged().
    const QSignalBlocker block(m_applications);
    m_applications->clear();
    for (const SoundApplication &app : soundApplications()) {
        // A title is the last of three fields: its "|" would make a fourth.
        const QString title = QString(app.title).replace(QLatin1Char('|'), QLatin1Char('/'));
        // Both texts go into one arg() call, so a "%3" inside a program name is not taken for a
        // placeholder. Process 4120 with the title "A|B" gives "4120|player.exe|A/B".
        m_applications->addItem(app.displayName, QStringLiteral("%1|%2|%3").arg(app.processId).arg(app.executable, title));
    }
    // The placeholder has empty data, and hasChoice() turns it down for that reason.
    if (m_applications->count() == 0)
        m_applications->addItem(tr("(소리를 내는 응용 프로그램 없음)"), QString());
    updateDeviceRows();
}

void AudioInputDialog::updateDeviceRows()
{
    const QString d = m_device->currentData().toString();
    const bool app = d == kApplicationAudio;
    const bool sys = d == kSystemAudio;
    m_form->setRowVisible(m_applicationRow, app);
    m_form->setRowVisible(m_format, !app && !sys);
    m_form->setRowVisible(m_channels, !app && !sys && !d.isEmpty());
    // There is no button box when the dialog is embedded.
    if (m_buttons)
        m_buttons->buttons().constFirst()->setEnabled(hasChoice());
    Q_EMIT deviceChanged();
    m_format->clear();
    int channelCount = 0; // 0: the device is not present
    // The devices are asked for anew on each update, so one unplugged since the combo box was
    // filled matches nothing: the format stays blank and channelCount stays 0.
    for (const AudioInputDevice &device : audioInputDevices()) {
        if (device.id != d)
            continue;
        m_format->setText(tr("%1 Hz %2채널 (엔진: 48000 Hz 32비트 부동소수 스테레오)").arg(device.sampleRate).arg(device.channels));
        // A reported 40 is cut to 32 and a reported 0 raised to 1, which keeps 0 free to mean that
        // no device matched.
        channelCount = std::clamp(device.maxChannels, 1, 32);
    }
    // Read before clear(), so that the choice survives the refill when the new list offers it too.
    const QString kept = m_channels->currentData().toString();
    const QSignalBlocker block(m_channels);
    m_channels->clear();
    // At least two channels are asked for, so a mono device (1) and an absent one (0) get the same
    // choices as a stereo device.
    for (const audio::ChannelSpec &spec : audio::channelSpecChoices(std::max(2, channelCount))) {
        const QString text = audio::channelSpecText(spec);
        m_channels->addItem(tr("채널 %1").arg(text), text);
    }
    // findData() gives -1 for a choice that is gone, which max() turns into the first entry.
    m_channels->setCurrentIndex(std::max(0, m_channels->findData(kept)));
}

// System sound counts as chosen at once because its data is not empty, while application sound
// needs a real program as well.
bool AudioInputDialog::hasChoice() const
{
    const QString d = m_device->currentData().toString();
    if (d == kApplicationAudio)
        return !m_applications->currentData().toString().isEmpty();
    return !d.isEmpty();
}

// With no device chosen the text ends right after the bar, so hasChoice() has to tell whether it
// is usable.
QString AudioInputDialog::inputDescription() const
{
    const QString d = m_device->currentData().toString();
    if (d == kApplicationAudio)
        return QStringLiteral("AudioInput|Application Audio|") + m_applications->currentData().toString();
    // A hidden channel row still holds entries. Without the visibility test, system sound could
    // carry a channel choice left over from a device.
    const QString c = m_form->isRowVisible(m_channels) ? m_channels->currentData().toString() : QString();
    // The pair 1+2 is left unsaid: device "mic" gives "AudioInput|mic", and with 3+4 chosen
    // "AudioInput|mic|Channels=3+4".
    if (!c.isEmpty() && c != QLatin1String("1+2"))
        return QStringLiteral("AudioInput|") + d + QStringLiteral("|Channels=") + c;
    return QStringLiteral("AudioInput|") + d;
}

CameraInputDialog::CameraInputDialog(QWidget *parent, bool embedded) : QDialog(parent)
{
    setWindowTitle(tr("입력 추가 - 카메라"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_device = new QComboBox(this);
    m_device->setObjectName(QStringLiteral("cameraDevices"));
    for (const CameraDevice &camera : cameraDevices())
        m_device->addItem(camera.description, camera.id);
    // Counted before the placeholder goes in, else a computer without a camera would seem to have
    // one.
    m_hasCamera = m_device->count() > 0;
    if (!m_hasCamera)
        m_device->addItem(tr("(카메라 없음)"), QString());
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("cameraFormats"));
    m_audio = new QComboBox(this);
    m_audio->setObjectName(QStringLiteral("cameraAudio"));
    fillAudioInputDevices(m_audio, tr("없음"));
    form->addRow(tr("카메라"), m_device);
    form->addRow(tr("해상도 / 프레임 속도"), m_format);
    form->addRow(tr("오디오 장치"), m_audio);
    layout->addLayout(form);
    m_hint = new QLabel(this);
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint);
    QDialogButtonBox *buttons = finishDeviceDialog(this, layout, embedded);
    if (buttons)
        buttons->buttons().constFirst()->setEnabled(m_hasCamera);
    if (!m_hasCamera) {
        m_device->setEnabled(false);
        m_format->setEnabled(false);
        m_hint->setText(tr("이 컴퓨터에서 카메라·캡처 장치를 찾지 못했습니다. 장치를 연결한 뒤 다시 여세요."));
    }
    connect(m_device, &QComboBox::currentIndexChanged, this, [this] { refreshFormats(); });
    // The device box was filled before the connection existed, so the first camera's formats are
    // loaded by this call.
    refreshFormats();
}

// Matches the camera by id in a new query, not by row. If it has gone since the box was filled,
// just the default entry remains.
void CameraInputDialog::refreshFormats()
{
    m_format->clear();
    m_format->addItem(tr("기본값"));
    const QString id = m_device->currentData().toString();
    for (const CameraDevice &camera : cameraDevices()) {
        if (camera.id != id)
            continue;
        for (const CameraFormat &format : camera.formats) {
            // The label rounds the rate to two decimals, the data keeps six significant digits:
            // 59.94006 shows as 59.94 and is stored as 59.9401. The pixel format is in the label
            // alone.
            m_format->addItem(QStringLiteral("%1x%2  %3p  %4")
                                  .arg(format.size.width())
                                  .arg(format.size.height())
                                  .arg(cameraRateText(format.maxFrameRate), format.pixelFormat),
                              QStringLiteral("%1x%2|%3").arg(format.size.width()).arg(format.size.height()).arg(format.maxFrameRate, 0, 'g', 6));
        }
    }
}

QString CameraInputDialog::inputDescription() const
{
    const QString format = m_format->currentData().toString();
    // Format data holds two fields, so the default entry, which has no data, puts in a lone bar to
    // keep five fields in all: "Camera|cam0|1920x1080|30|mic0" against "Camera|cam0|||mic0".
    // Without a sound device the last field is empty.
    return QStringLiteral("Camera|%1|%2|%3")
        .arg(m_device->currentData().toString(), format.isEmpty() ? QStringLiteral("|") : format,
             m_audio->currentData().toString());
}

} // namespace kelm::ui
