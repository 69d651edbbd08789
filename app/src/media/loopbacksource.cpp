#include "media/loopbacksource.h"

#include "audio/audioring.h"
#include "core/inputitem.h"
#include "platform/loopbackcapture.h"
#include "platform/processlookup.h"
#include "sources/mediasource.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace kelm {

bool isSystemLoopbackId(const QString &id)
{
    return id == QLatin1String("loopback:system");
}

bool parseAppLoopbackId(const QString &id, qint64 *processId, QString *name)
{
    static const QLatin1String prefix("loopback:app:");
    if (!id.startsWith(prefix))
        return false;
    const QString rest = id.mid(prefix.size());
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const QString number = colon < 0 ? rest : rest.left(colon);
    // Digits only: no sign, no blanks, no empty number.
    if (number.isEmpty() || !std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return false;
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    if (!ok)
        return false;
    if (processId)
        *processId = value;
    if (name)
        *name = colon < 0 ? QString() : rest.mid(colon + 1);
    return true;
}

} // namespace kelm

namespace kelm::media {

namespace {

constexpr int kRetryMs = 3000;
constexpr int kStatusMs = 2000;

QString notRunningText(const QString &name)
{
    return QCoreApplication::translate("ProcessLoopback", "응용 프로그램이 실행 중이 아닙니다: %1").arg(name);
}

class LoopbackSource final : public MediaSource
{
public:
    LoopbackSource(const InputItem &item, const MediaContext &context, QObject *parent)
        : MediaSource(item, context, parent), m_deviceId(item.deviceId)
    {
        registerAudio(item.title);
        m_retryTimer.setInterval(kRetryMs);
        m_statusTimer.setInterval(kStatusMs);
        QObject::connect(&m_retryTimer, &QTimer::timeout, this, [this] { open(); });
        QObject::connect(&m_statusTimer, &QTimer::timeout, this, [this] { pollStatus(); });
        open();
    }

    ~LoopbackSource() override
    {
        m_retryTimer.stop();
        m_statusTimer.stop();
        if (m_capture)
            m_capture->stop();
        m_capture.reset();
    }

private:
    void open();
    void pollStatus();
    // The not-running text and the retry, for a program that is not there (any more).
    void waitForApplication(const QString &name);

    const QString m_deviceId;
    std::unique_ptr<platform::LoopbackCapture> m_capture;
    QTimer m_retryTimer;
    QTimer m_statusTimer;
    QString m_lastStatus;
    // Application mode: the captured process and the executable it ran when the capture began.
    // A process id is reused once its program ends, so the program is followed by that name.
    quint32 m_target = 0;
    QString m_targetExe;
};

void LoopbackSource::open()
{
    if (!m_capture)
        m_capture = platform::createLoopbackCapture();
    if (!m_capture) {
        m_retryTimer.stop();
        setStatusText(platform::loopbackBackendText());
        return;
    }

    qint64 target = platform::currentProcessId();
    int mode = platform::LoopbackCapture::kExcludeTree;
    if (!isSystemLoopbackId(m_deviceId)) {
        QString name;
        if (!parseAppLoopbackId(m_deviceId, &target, &name)) {
            m_retryTimer.stop();
            setStatusText(QCoreApplication::translate("ProcessLoopback", "알 수 없는 오디오 장치: %1").arg(m_deviceId));
            return;
        }
        // An id without a name names its program once a capture has seen it run.
        if (name.isEmpty())
            name = m_targetExe;
        if (!name.isEmpty()) {
            if (target < 1 || platform::processExeName(target).compare(name, Qt::CaseInsensitive) != 0)
                target = platform::findProcessTreeRoot(name);
        } else if (platform::processExeName(target).isEmpty()) {
            target = 0;
        }
        if (target < 1) {
            waitForApplication(name.isEmpty() ? m_deviceId.section(QLatin1Char(':'), 2, 2) : name);
            return;
        }
        mode = platform::LoopbackCapture::kIncludeTree;
        m_target = quint32(target);
        m_targetExe = platform::processExeName(target);
    }

    QString error;
    const std::shared_ptr<audio::AudioRing> sink = ring();
    const bool started = m_capture->start(
        mode, target,
        [sink](const float *frames, int count) {
            if (sink)
                sink->write(frames, count);
        },
        &error);
    if (!started) {
        setStatusText(error);
        if (!m_retryTimer.isActive())
            m_retryTimer.start();
        return;
    }
    m_retryTimer.stop();
    setStatusText(QString());
    m_lastStatus.clear();
    m_statusTimer.start();
}

void LoopbackSource::waitForApplication(const QString &name)
{
    setStatusText(notRunningText(name));
    if (!m_retryTimer.isActive())
        m_retryTimer.start();
}

void LoopbackSource::pollStatus()
{
    // A program that ended leaves its capture running on nothing: its id could next belong to
    // another program. Stop, and look for the program by name until it is back.
    if (m_target != 0 && platform::processExeName(m_target).compare(m_targetExe, Qt::CaseInsensitive) != 0) {
        m_statusTimer.stop();
        m_capture->stop();
        m_target = 0;
        m_lastStatus.clear();
        waitForApplication(m_targetExe);
        return;
    }
    const QString text = m_capture ? m_capture->statusText() : QString();
    if (text == m_lastStatus)
        return;
    m_lastStatus = text;
    setStatusText(text);
}

} // namespace

MediaSource *createLoopbackSource(const InputItem &item, const MediaContext &context, QObject *parent)
{
    return new LoopbackSource(item, context, parent);
}

} // namespace kelm::media
