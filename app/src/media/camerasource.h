// The source of a Capture input: a camera opened in the format nearest the input's size and rate,
// every frame published to the media cache (padded to the output aspect), the sound of the
// input's audio device through the capture hub, and a 250 ms watchdog that shows errors, a
// stopped picture and a camera held by another program on the input, and restarts the camera
// when that can help. GUI thread, except the frame handler on the delivering thread.
#pragma once

#include "media/cameradevice.h"
#include "media/camerawatchdog.h"
#include "media/capturehub.h"
#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QElapsedTimer>
#include <QStringList>
#include <atomic>
#include <memory>

class QTimer;

namespace kelm::media {

class CameraSource : public MediaSource
{
    Q_OBJECT

public:
    CameraSource(const InputItem &item, const MediaContext &context, QObject *parent);
    // With the camera layer to use (tests hand in a fake one).
    CameraSource(const InputItem &item, const MediaContext &context, QObject *parent,
                 std::unique_ptr<CameraBackend> backend);
    ~CameraSource() override;

    void applyItem(const InputItem &item) override;

    const CameraWatchdog &watchdog() const { return m_watchdog; }
    CameraDevice *camera() const { return m_camera.get(); }
    const AudioCaptureHub::Lease *audioLease() const { return m_audioLease.get(); }
    // The index into the camera's format list it was set to, -1 when none.
    int chosenFormat() const { return m_chosenFormat; }

private:
    // What the frame handler shares with this object; it outlives the camera's last frame.
    struct FrameState
    {
        QElapsedTimer clock;
        std::atomic<qint64> lastFrameMs{-1};
        std::atomic<int> frameCount{0};
    };

    void setUpCamera(const InputItem &item);
    void setUpAudio(const InputItem &item);
    void onFrame(const QImage &picture) const; // delivering thread
    void onError(const QString &errorString);
    void onCodeFound(const QString &errorString, int code);
    void onDevicesChanged();
    void onWatchdog();
    void restart(const QString &reason);
    void updateStatus();
    QString displayName() const;
    qint64 now() const { return m_frames->clock.elapsed(); }

    std::unique_ptr<CameraBackend> m_backend;
    std::unique_ptr<CameraDevice> m_camera;
    std::shared_ptr<FrameState> m_frames = std::make_shared<FrameState>();
    std::shared_ptr<AudioCaptureHub::Lease> m_audioLease;
    bool m_audioWarned = false;
    CameraWatchdog m_watchdog;
    QTimer *m_watchdogTimer = nullptr; // child
    int m_chosenFormat = -1;
    QString m_lastErrorRaw;
    QString m_errorText;
    QString m_shownStatus;
    QString m_deviceId;
    QString m_deviceDescription;
    QStringList m_otherUsers;
    bool m_usageMonitorStarted = false;
};

// The factory of the media manager's table.
MediaSource *createCameraSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
