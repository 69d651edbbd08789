// Receives one NDI source on a thread of its own: converts every picture there and hands it and
// every block of sound to the owner's handlers on that thread, keeps trying while the source is
// missing, reconnects when it drops, skips pictures when it falls behind and passes tally on.
// start, stop and the handler setters: the owner's thread; setTally and the readers: any thread.
// The signals are emitted on the receive thread.
#pragma once

#include "netvideo/ndibackend.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QUuid>
#include <atomic>
#include <functional>
#include <thread>

namespace kelm::ndi {

enum class ReceiverState { Stopped = 0, Unavailable = 1, Connecting = 2, NoSource = 3, Receiving = 4 };
// "Stopped", "Unavailable", "Connecting", "NoSource", "Receiving"; empty for other values.
QString receiverStateName(ReceiverState state);

struct ReceiverOptions
{
    QString sourceName;
    QString address; // may be empty
    bool lowBandwidth = false; // used while video is wanted; without video only sound is asked for
    bool wantVideo = true;
    bool wantAudio = true;
    QString receiverName;
    int reconnectIntervalMs = 2000; // at least 50
    int noSourceLimitMs = 4000;     // NoSource after this long without a connection
    // Asked before the first attempt and every reconnection; an empty answer keeps the address.
    std::function<QString(const QString &name)> resolveAddress;
    std::shared_ptr<Backend> backend; // null: the installed one
};

struct ReceiverStats
{
    quint64 videoFrames = 0;        // converted and handed on
    quint64 audioFrames = 0;
    quint64 skippedVideoFrames = 0; // released unconverted because newer ones were queued
    qint64 droppedVideoFrames = 0;  // the runtime's own count
    quint64 connects = 0;
    quint64 reconnectAttempts = 0;
    int width = 0;
    int height = 0;
    int frameRateN = 0;
    int frameRateD = 1;
    double receiveFps = 0;
    quint32 fourcc = 0;
    bool hasAlpha = false;
    int audioChannels = 0;
    int audioSampleRate = 0;
    bool tallyProgram = false; // last sent
    bool tallyPreview = false;
};

class NdiReceiver : public QObject
{
    Q_OBJECT

public:
    using VideoHandler = std::function<void(const QImage &, const VideoFrame &)>;
    using AudioHandler = std::function<void(const AudioFrame &)>;

    explicit NdiReceiver(QObject *parent = nullptr);
    ~NdiReceiver() override;

    // Set before start, never during a run: the receive thread reads them without a lock.
    void setVideoHandler(VideoHandler handler) { m_videoHandler = std::move(handler); }
    void setAudioHandler(AudioHandler handler) { m_audioHandler = std::move(handler); }
    // Sent as soon as a connection exists and again after every reconnection.
    void setTally(bool program, bool preview);

    void start(const ReceiverOptions &options);
    // Joins the receive thread; never from a handler.
    void stop();

    ReceiverState state() const { return ReceiverState(m_state.load()); }
    // The source connected or being connected to, and the address it resolved to.
    QPair<QString, QString> connection() const;
    // The back end's status while Unavailable; code 0 otherwise.
    Status runtimeStatus() const;
    ReceiverStats statistics() const;

Q_SIGNALS:
    void stateChanged(kelm::ndi::ReceiverState state);
    void formatChanged(int width, int height, int frameRateN, int frameRateD);

private:
    void run(ReceiverOptions options);
    void setState(ReceiverState state);
    ReceiverSettings settingsFor(const ReceiverOptions &options) const;

    std::thread m_worker;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_state{int(ReceiverState::Stopped)};
    VideoHandler m_videoHandler;
    AudioHandler m_audioHandler;
    std::atomic<int> m_tallyBits{0}; // bit 0 program, bit 1 preview, bit 2 given
    std::atomic<int> m_tallySerial{0};
    mutable QMutex m_mutex;
    Status m_status;
    QString m_sourceName;
    QString m_address;
    ReceiverStats m_stats;
};

// What an NDI input shows of its receiver; the NDI page of the input settings reads it.
struct InputStatus
{
    ReceiverState state = ReceiverState::Stopped;
    int statusCode = 0;
    QString statusText;
    QString sourceName;
    QString address;
    ReceiverStats stats;
};

// The process-wide table of NDI inputs' status by input key. Any thread.
void setInputStatus(const QUuid &key, const InputStatus &status);
void removeInputStatus(const QUuid &key);
// False (out untouched) for an unknown key.
bool inputStatus(const QUuid &key, InputStatus *out);

} // namespace kelm::ndi

Q_DECLARE_METATYPE(kelm::ndi::ReceiverState)
