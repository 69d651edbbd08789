/*
 * Runs one capture input: its camera, its sound and the recovery from camera trouble. Pictures
 * take one path: onFrame notes time and count on the delivering thread, then publishes the padded
 * image. Trouble takes another: errors, device list changes and the list of other users feed
 * m_watchdog, and the timer's tick decides on restarts and on the status text. The paths meet in
 * m_frames, whose time and count are atomic. The clock must run and the handler must be set before
 * the camera is activated, since frames can come from then on.
 */
#include "media/camerasource.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "media/capturehubsource.h"
#include "media/devicelookup.h"
#include "media/ffmpeg/medialog.h"
#include "media/sourcepictures.h"
#include "platform/camerausage.h"
#include "platform/systemerrors.h"
#include "platform/threadguard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <cerrno>
#include <cmath>

namespace kelm::media {
namespace {

constexpr int kWatchdogMs = 250;

// The system error codes a camera reports in its error text, and what the operator is told.
struct KnownCameraError
{
    int code;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks the texts for the translation tools; knownErrorText translates them
// at each lookup, so the table can be built before a translator is installed.
const KnownCameraError kKnownErrors[] = {
    {EBUSY, QT_TRANSLATE_NOOP("kelm::media::CameraSource", "다른 프로그램이 이 캡처 장치를 쓰고 있습니다")},
    {ENODEV, QT_TRANSLATE_NOOP("kelm::media::CameraSource", "캡처 장치 연결이 끊겼습니다")},
    {ENXIO, QT_TRANSLATE_NOOP("kelm::media::CameraSource", "캡처 장치 연결이 끊겼습니다")},
    {ENOENT, QT_TRANSLATE_NOOP("kelm::media::CameraSource", "캡처 장치 연결이 끊겼습니다")},
    {EACCES, QT_TRANSLATE_NOOP("kelm::media::CameraSource", "카메라 사용 권한이 없습니다 (사용자를 video 그룹에 넣거나 /dev/video 장치 권한을 확인하세요)")},
    {EPERM, QT_TRANSLATE_NOOP("kelm::media::CameraSource", "카메라 사용 권한이 없습니다 (사용자를 video 그룹에 넣거나 /dev/video 장치 권한을 확인하세요)")},
    {EIO, QT_TRANSLATE_NOOP("kelm::media::CameraSource", "캡처 장치를 시작할 수 없습니다")},
    {EAGAIN, QT_TRANSLATE_NOOP("kelm::media::CameraSource", "캡처 장치가 준비되지 않았습니다")},
};

QString knownErrorText(int code)
{
    for (const KnownCameraError &known : kKnownErrors) {
        if (known.code == code)
            return cameraText(known.text);
    }
    return QString();
}

// The known code whose system text is the error text, or its last part after ": " (device
// errors name the device first); 0 when none.
int knownErrorCode(const QString &errorString)
{
    QList<int> codes;
    for (const KnownCameraError &known : kKnownErrors)
        codes << known.code;
    if (const int code = platform::errorCodeForText(errorString, codes))
        return code;
    // When the whole text matches no code, the part after the last ": " is tried: "/dev/video0:
    // Device or resource busy" is cut to "Device or resource busy", the system text of EBUSY.
    const int colon = errorString.lastIndexOf(QLatin1String(": "));
    return colon < 0 ? 0 : platform::errorCodeForText(errorString.mid(colon + 2).trimmed(), codes);
}

} // namespace

CameraSource::CameraSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : CameraSource(item, context, parent, makeCameraBackend())
{
}

CameraSource::CameraSource(const InputItem &item, const MediaContext &context, QObject *parent,
                           std::unique_ptr<CameraBackend> backend)
    : MediaSource(item, context, parent), m_backend(std::move(backend))
{
    setUpCamera(item);
    setUpAudio(item);
}

CameraSource::~CameraSource()
{
    // The monitor is stopped only if setUpCamera got as far as starting it, which keeps start and
    // stop paired.
    if (m_usageMonitorStarted)
        platform::camerausage::stop();
    if (m_camera)
        m_camera->setActive(false);
    // No frame arrives once the camera is gone; the sound stops with the lease.
    m_camera.reset();
    // The camera has to be reset by hand before this point: its handler uses this object, and
    // m_frames, declared after m_camera, would otherwise be destroyed before it.
    m_audioLease.reset();
}

void CameraSource::setUpCamera(const InputItem &item)
{
    const CameraInfo info = m_backend->find(item.deviceId);
    // After this return m_camera may be null, but the timer was not created either, so onWatchdog
    // and restart do not run and can use m_camera unchecked. The sound is still set up by the
    // constructor.
    if (info.isNull() || !(m_camera = m_backend->open(info))) {
        setStatusText(cameraText(QT_TRANSLATE_NOOP("kelm::media::CameraSource", "카메라를 찾을 수 없습니다")));
        return;
    }
    const QList<CameraFormat> formats = m_camera->formats();
    m_chosenFormat = chooseCameraFormat(formats, item.size, item.fps);
    if (m_chosenFormat >= 0)
        m_camera->setFormat(formats.at(m_chosenFormat));
    m_frames->clock.start();
    m_watchdogTimer = new QTimer(this);
    m_watchdogTimer->setInterval(kWatchdogMs);
    m_camera->setFrameHandler([this](const QImage &picture) { onFrame(picture); });
    // Connected before the activation, so that an error reported while the camera starts is not
    // lost.
    connect(m_camera.get(), &CameraDevice::errorOccurred, this, &CameraSource::onError);
    connect(m_watchdogTimer, &QTimer::timeout, this, &CameraSource::onWatchdog);
    m_deviceId = info.id;
    m_deviceDescription = info.description;
    connect(m_backend.get(), &CameraBackend::videoInputsChanged, this, &CameraSource::onDevicesChanged);
    // Camera access needs no permission step on this system: granted at once.
    m_camera->setActive(true);
    m_watchdog.activated(now());
    m_watchdogTimer->start();
    platform::camerausage::start();
    m_usageMonitorStarted = true;
}

void CameraSource::setUpAudio(const InputItem &item)
{
    if (item.audioDeviceId.isEmpty())
        return;
    const QAudioDevice device = findAudioInput(item.audioDeviceId);
    std::shared_ptr<audio::AudioRing> ring = registerAudio(item.title);
    m_audioLease = openDeviceAudio(*this, device, std::move(ring), item.deviceChannels, m_audioWarned);
}

void CameraSource::applyItem(const InputItem &item)
{
    // Only the channel pick is followed here; the camera, its format and the sound device stay as
    // the constructor set them.
    applyChannelSpec(*this, m_audioLease.get(), item.deviceChannels, m_audioWarned);
}

void CameraSource::onFrame(const QImage &picture) const
{
    // Time and count are noted for a picture that would not convert too: the watchdog judges
    // whether the camera delivers, not whether the image could be shown.
    m_frames->lastFrameMs.store(m_frames->clock.elapsed());
    m_frames->frameCount.fetch_add(1);
    if (!picture.isNull())
        publishImage(padToOutputAspect(picture, context().outputSize));
}

QString CameraSource::displayName() const
{
    if (const Engine *engine = context().engine) {
        if (const InputItem *input = engine->findInput(key()))
            return input->title;
    }
    return key().toString(QUuid::WithoutBraces);
}

void CameraSource::onError(const QString &errorString)
{
    // The watchdog hears of each error, even a repeated one. The block below is skipped while the
    // same text repeats, which keeps a camera that reports one error over and over from filling
    // the log and starting a lookup each time.
    m_watchdog.cameraError(now(), m_frames->frameCount.load());
    if (errorString != m_lastErrorRaw || m_errorText.isEmpty()) {
        m_lastErrorRaw = errorString;
        const int code = knownErrorCode(errorString);
        const QString name = displayName();
        if (code) {
            m_errorText = knownErrorText(code);
            qCWarning(lcMedia, "Camera %s: error 0x%08X (%s)", qUtf8Printable(name), unsigned(code),
                      qUtf8Printable(m_errorText));
        } else {
            const QString trimmed = errorString.trimmed();
            // U+FFFD is what Qt puts in place of bytes it could not decode, so such a text is not
            // shown; a general text stands in until the lookup answers.
            const bool unreadable = errorString.contains(QChar(0xFFFD));
            m_errorText = trimmed.isEmpty() || unreadable ? cameraText(QT_TRANSLATE_NOOP("kelm::media::CameraSource", "카메라 오류")) : trimmed;
            if (unreadable) {
                qCWarning(lcMedia, "Camera %s: an error in unreadable text, looking up its code", qUtf8Printable(name));
                // The search runs on a pool thread, and its answer is queued to the application
                // object, not to this source, which may be gone by then. The QPointer is tested
                // only back on the GUI thread, where the source is destroyed, so it cannot vanish
                // between the test and the call.
                QThreadPool::globalInstance()->start(platform::guarded(
                    lcMedia(), "camera error lookup", [self = QPointer<CameraSource>(this), errorString] {
                        const int found = platform::searchErrorCodeForText(errorString);
                        QMetaObject::invokeMethod(
                            QCoreApplication::instance(),
                            [self, errorString, found] {
                                if (self)
                                    self->onCodeFound(errorString, found);
                            },
                            Qt::QueuedConnection);
                    }));
            } else {
                qCWarning(lcMedia, "Camera %s: %s", qUtf8Printable(name), qUtf8Printable(m_errorText));
            }
        }
    }
    updateStatus();
}

void CameraSource::onCodeFound(const QString &errorString, int code)
{
    // A late answer is dropped when another error has come since, or when the picture came back,
    // as onWatchdog then clears m_lastErrorRaw.
    if (errorString != m_lastErrorRaw)
        return;
    const QString name = displayName();
    if (!code) {
        qCWarning(lcMedia, "Camera %s: no system error code has that text", qUtf8Printable(name));
        return;
    }
    QString text = knownErrorText(code);
    if (text.isEmpty())
        text = platform::systemErrorText(code);
    // The texts are tried in order: our own for a known code, the system's, and if that is empty
    // or unreadable too, the one already held.
    if (text.isEmpty() || text.contains(QChar(0xFFFD)))
        text = m_errorText;
    qCWarning(lcMedia, "Camera %s: error 0x%08X (%s)", qUtf8Printable(name), unsigned(code), qUtf8Printable(text));
    m_errorText = text;
    // In another state the error text is not what the input shows, so it is only stored.
    if (m_watchdog.state() == CameraWatchdog::CameraError)
        updateStatus();
}

void CameraSource::onDevicesChanged()
{
    if (m_watchdog.state() == CameraWatchdog::PictureOk)
        return;
    // A change that leaves our camera out of the list is no reason to restart. Otherwise the wish
    // is only noted, and the next watchdog tick acts on it.
    if (m_backend->find(m_deviceId).id != m_deviceId)
        return;
    qCInfo(lcMedia, "Camera %s: the device list changed", qUtf8Printable(displayName()));
    m_watchdog.wantRestart();
}

void CameraSource::onWatchdog()
{
    bool reported = false;
    const QStringList users = platform::camerausage::processesUsing(m_deviceId, false, &reported);
    // Only a change of the list counts, so the warning appears once per set of users. This has to
    // come before the tick: a wish noted here can then be granted in the same pass.
    if (users != m_otherUsers) {
        if (!users.isEmpty())
            qCWarning(lcMedia, "Camera %s: also used by %s", qUtf8Printable(displayName()),
                      qUtf8Printable(users.join(QStringLiteral(", "))));
        else if (reported)
            m_watchdog.wantRestart();
        m_otherUsers = users;
    }
    const CameraWatchdog::Tick tick = m_watchdog.tick(
        now(), {m_frames->lastFrameMs.load(), m_frames->frameCount.load()}, !m_otherUsers.isEmpty());
    if (tick.restartHeldBack)
        qCInfo(lcMedia, "Camera %s: no restart while %s uses the device", qUtf8Printable(displayName()),
               qUtf8Printable(m_otherUsers.join(QStringLiteral(", "))));
    if (!tick.restartReason.isEmpty())
        restart(tick.restartReason);

    const CameraWatchdog::State state = m_watchdog.state();
    if (state != CameraWatchdog::PictureOk) {
        if (tick.previous == CameraWatchdog::PictureOk && state != CameraWatchdog::CameraError)
            qCWarning(lcMedia, "Camera %s: %s", qUtf8Printable(displayName()),
                      state == CameraWatchdog::PictureStopped ? "the picture stopped" : "no picture");
        updateStatus();
    } else if (tick.previous != CameraWatchdog::PictureOk) {
        qCInfo(lcMedia, "Camera %s: the picture is back", qUtf8Printable(displayName()));
        m_lastErrorRaw.clear();
        m_errorText.clear();
        const Engine *engine = context().engine;
        const InputItem *input = engine ? engine->findInput(key()) : nullptr;
        // The status is cleared only if it is still the text this source set last; a message from
        // elsewhere stays.
        if (input && input->statusText == m_shownStatus)
            setStatusText(QString());
        m_shownStatus.clear();
    }
}

void CameraSource::restart(const QString &reason)
{
    QElapsedTimer took;
    took.start();
    // Off and on again keeps the format and the frame handler. The tick has already counted this
    // restart, so the first one is logged as 1.
    m_camera->setActive(false);
    m_camera->setActive(true);
    qCInfo(lcMedia, "Camera %s: restart %d (%s) took %lld ms", qUtf8Printable(displayName()), m_watchdog.restartCount(),
           qUtf8Printable(reason), took.elapsed());
}

void CameraSource::updateStatus()
{
    const QString text =
        cameraStatusText(m_watchdog.state(), m_errorText, m_otherUsers, m_watchdog.restartPlanned());
    // Called on each tick while there is trouble, so an unchanged text is not set again every 250
    // ms.
    if (text.isEmpty() || text == m_shownStatus)
        return;
    m_shownStatus = text;
    setStatusText(text);
}

MediaSource *createCameraSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new CameraSource(item, setup.context, parent);
}

} // namespace kelm::media
