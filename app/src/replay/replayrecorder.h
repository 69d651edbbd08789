// Records the replay cameras while replay recording runs: on every frame tick one picture per
// camera for the current frame slot, a repeat entry when it did not change, JPEG encoding on
// the "ReplayEncoders" pool (bounded: slots beyond the buffer time are dropped and counted),
// written strictly in slot order into each camera's motion-JPEG segment; plus the master and
// camera sound, the session log, the data rate and the disk-space watch.
// GUI thread; the pictures are encoded and written by pool jobs under their camera's mutex,
// which the tick never takes, so a slow disk costs dropped slots, never a late frame.
#pragma once

#include "replay/replaysound.h"
#include "replay/replaystore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QList>
#include <QObject>
#include <QThreadPool>
#include <QUuid>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace kelm {
class Engine;
class FrameSource;
class OutputFrames;
class RenderEngine;
namespace media {
class AudioEngine;
}
} // namespace kelm

namespace kelm::replay {

class FreeSpaceProbe;

struct PendingFrame
{
    qint64 timeMs = 0;
    QByteArray jpeg;        // empty unless encoded
    bool unchanged = false; // a repeat entry
    bool skip = false;      // nothing is written
};

struct ReplayCameraCounters
{
    qint64 framesWritten = 0;
    qint64 encodedWritten = 0;
    qint64 droppedBusy = 0; // slots dropped because the encoders were busy
    qint64 noPicture = 0;   // slots without a picture
    qint64 bytesWritten = 0;
};

// "LQ" 70, "SQ" 82, anything else 92 (exact spelling).
int jpegQualityFor(const QString &quality);
// Scaled to exactly the resolution when it differs; empty when the encoder fails.
QByteArray encodeJpeg(const QImage &picture, QSize resolution, int quality);

class ReplayRecorder : public QObject
{
    Q_OBJECT

public:
    ReplayRecorder(Engine &engine, RenderEngine &renderEngine, const FrameSource &pictures, OutputFrames &outputs,
                   media::AudioEngine &audioEngine, QObject *parent = nullptr);
    ~ReplayRecorder() override;

    // The replay clock, ms since the epoch; the wall clock until set.
    void setClock(std::function<qint64()> clock);
    // Not owned; null restores the volume's own reading.
    void setFreeSpaceProbe(const FreeSpaceProbe *probe);

    // The session configuration of the engine's replay state; logPath may be empty.
    bool start(const QString &logPath, QString *error);
    void stop();
    bool isRecording() const { return m_recording; }
    double bytesPerSecond() const { return m_bytesPerSecond; }
    int encoderThreads() const { return m_pool.maxThreadCount(); }
    // Per recorded camera, in slot order; read under each camera's lock.
    QList<QPair<int, ReplayCameraCounters>> cameraCounters() const;

    // Every frame tick (connected to the render engine's frameTick).
    void onFrameTick();
    // Every three seconds of recording, from the tick.
    void checkDiskSpace();
    void deleteOldestRecording();

Q_SIGNALS:
    // Recording stopped by itself; the text is for the operator.
    void failed(const QString &message);
    void segmentsDeleted();

private:
    struct Cam
    {
        int number = 1;
        int kind = 1; // 1 input, 2 program output
        QUuid input;
        int output = 1;
        QString storageFolder;
        QString dataFolder;
        QSize resolution;
        double fps = 59.94;
        int quality = 92;

        std::mutex mutex; // pending, writer, nextWrite, counters
        VideoSegmentWriter writer;
        qint64 segmentStartMs = 0;
        std::map<qint64, PendingFrame> pending;
        qint64 nextSequence = 0; // GUI thread
        qint64 nextWrite = 0;
        ReplayCameraCounters counters; // written and encoded counts, under the mutex
        // Counted by the GUI thread and read by it, so the tick never waits for a writer's lock.
        std::atomic<qint64> droppedBusy{0};
        std::atomic<qint64> noPicture{0};
        std::atomic<qint64> bytesWritten{0};

        std::atomic<int> inFlight{0};
        quint64 lastMarker = 0;
        bool hasLast = false;
        int sinkId = 0;
        QImage programPicture;  // output cameras: the latest program frame
        quint64 programCount = 0;
        QImage lastSent;        // output cameras: the last picture sent to encoding
        std::atomic<bool> writeFailed{false};
        QString sourceName;
    };

    static void storeFrame(Cam &cam, qint64 sequence, PendingFrame frame);
    static void writeReadyFrames(Cam &cam);
    // With the camera's mutex held.
    static ReplayCameraCounters countersOf(const Cam &cam);
    void logLine(const QString &text);
    void startSound();
    void writeMasterAudio();
    void stopSound();
    void removeSinks();
    QStringList filesInUse() const;
    qint64 now() const;

    Engine &m_engine;
    RenderEngine &m_renderEngine;
    const FrameSource &m_pictures;
    OutputFrames &m_outputs;
    media::AudioEngine &m_audioEngine;
    QThreadPool m_pool;
    QList<std::shared_ptr<Cam>> m_cams;
    bool m_recording = false;
    qint64 m_startMs = 0;
    qint64 m_lastSlot = -1;
    double m_intervalMs = 1000.0 / 59.94;
    QString m_sessionFolder;
    QString m_dataFolder;
    QFile m_log;

    int m_masterTapId = 0;
    int m_masterChannels = 2;
    SoundTimeBase m_soundBase;
    AudioBlockQueue m_masterQueue;
    SoundSegmentTrack m_master;
    std::unique_ptr<ReplayCameraAudio> m_cameraAudio;

    QElapsedTimer m_diskTimer;
    QElapsedTimer m_rateTimer;
    qint64 m_bytesCounted = 0;
    double m_bytesPerSecond = 0.0;
    std::function<qint64()> m_clock;
    const FreeSpaceProbe *m_freeSpace = nullptr;
};

} // namespace kelm::replay
