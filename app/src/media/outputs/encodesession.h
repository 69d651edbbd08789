// One FFmpeg encoding job fed from the live production: a stream channel, an SRT output, a
// multi-corder channel or a recording. It owns the job's writer, takes the program picture of
// one output (or the picture of one input) through a frame sink and the sound of one audio
// route through a tap, and turns the render clock (ns) and the audio clock (48 kHz frames) into
// the writer's picture indexes and sound sample times.
// Threads: created, started, stopped and deleted on the thread that owns it (the GUI thread),
// where its three signals are emitted. The frame sink runs on the frame-delivering thread, the
// sound tap on the audio thread (straight into the writer's sound ring), the writer's callbacks on
// the writer thread; they reach the session only through posted calls and atomic flags.
#pragma once

#include "audio/audioroute.h"
#include "media/outputs/encodeconfig.h"
#include "media/outputs/encodetiming.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace kelm {
class OutputFrames;
class RenderEngine;
struct CpuFrame;
}

namespace kelm::media {

class AudioEngine;
class LibavOutput;

class EncodeSession : public QObject
{
    Q_OBJECT

public:
    EncodeSession(RenderEngine &renderEngine, AudioEngine &audioEngine, OutputFrames &outputFrames,
                  QObject *parent = nullptr);
    // Removes a still-registered sink and tap; the writer then waits for a requested finish or
    // cancels.
    ~EncodeSession() override;

    // Call before start. The default is "Master".
    void setAudioRoute(const audio::AudioRoute &route);
    const audio::AudioRoute &audioRoute() const { return m_route; }

    // Program output 1 to 4, or with a non-null input key the frames of that input. The outcome
    // arrives later as opened(). A second start does nothing.
    void start(const EncodeConfig &settings, int outputNumber = 1, const QUuid &inputKey = QUuid());
    // Emits finished exactly once: at once after a cancel (finish false, or not yet opened),
    // after the trailer was written otherwise. A second stop does nothing.
    void stop(bool finish);

    // 0 until opened, then the wall-clock milliseconds since start.
    qint64 elapsedMs() const;
    // The settings as the writer got them (sound switched off for an empty route, channels set).
    const EncodeConfig &settings() const { return m_settings; }
    bool isOpened() const { return m_opened.load(); }
    bool isStopping() const { return m_stopping.load(); }
    // Statistics and log lines for status rows and stream logs.
    LibavOutput &writer() { return *m_writer; }
    const LibavOutput &writer() const { return *m_writer; }

Q_SIGNALS:
    void opened(bool ok, const QString &error);
    void failed(const QString &error);
    void finished(bool ok, const QString &error);

private:
    struct SinkGate;

    void onOpened(bool ok, const QString &error);
    void onError(const QString &error);
    void takeFrame(const CpuFrame &frame);       // frame-delivering thread
    void removeSinkAndTap();

    RenderEngine &m_renderEngine;
    AudioEngine &m_audioEngine;
    OutputFrames &m_outputFrames;
    std::unique_ptr<LibavOutput> m_writer;
    EncodeConfig m_settings;
    audio::AudioRoute m_route;
    int m_outputNumber = 1;
    QUuid m_inputKey;
    int m_sinkId = 0;
    int m_tapId = 0;
    std::shared_ptr<SinkGate> m_gate; // shared with the registered sink; closed before the sink goes
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_stopping{false};
    qint64 m_startTimeMs = 0;
    // Written by the open step before the sink exists, then by the frame sink only; the gate's
    // lock orders the reads at stop.
    PictureClock m_clock;
};

} // namespace kelm::media
