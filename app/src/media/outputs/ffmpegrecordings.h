// Recordings 1 and 2 as the output manager runs them: an FFmpeg job (AVI, MPEG-2 transport
// stream, ProRes, H.264 or HEVC) or an MP3 file per recording, and a separate WAV file of the
// recording's sound beside either. Reports recording n on and off to the engine, user-facing
// events through `message`.
// GUI thread only: the operations, the sessions' signals and the recorders' failures.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace kelm {
class Engine;
class OutputFrames;
class RenderEngine;
}

namespace kelm::media {

class AudioEngine;
class EncodeSession;
class Mp3FileRecorder;
class WavFileRecorder;

struct RecordingStatus
{
    bool active = false;
    QString file;
    QString audioSource;
    int kbps = 0;
    int channels = 0;
    int delayMs = 0;
    qint64 durationMs = 0;
    qint64 frames = 0;
    qint64 droppedFrames = 0;
    qint64 bytes = 0;
};

class FfmpegRecordings : public QObject
{
    Q_OBJECT

public:
    FfmpegRecordings(Engine &engine, RenderEngine &renderEngine, AudioEngine &audioEngine, OutputFrames &outputFrames,
                     QObject *parent = nullptr);
    // Finishes every job with its trailer (waiting for it), stops the MP3 and WAV recorders.
    ~FfmpegRecordings() override;

    // n is clamped to 1..2 by every operation. A recording that still runs refuses a new start.
    bool startFfmpegRecording(int n, QString *error);
    bool startMp3Recording(int n, QString *error);
    void startSideWav(int n, const QString &recordingFile);
    void stopSideWavs();
    void finishRecording(int n);
    // A slot with a live job or an MP3 recorder.
    bool isRunning(int n) const;
    // The defaults for an FFmpeg job or no recording; an MP3 recording's figures otherwise.
    RecordingStatus recordingInfo(int n) const;

Q_SIGNALS:
    void message(const QString &text);

private:
    struct Slot;

    bool makeFolder(const QString &folder, QString *error) const;
    QString baseNameFor(int n) const;
    void reportOn(int n, bool on, const QString &file);
    void installSlot(int n, std::unique_ptr<Slot> slot);
    void keepFinishing(EncodeSession *session);

    Engine &m_engine;
    RenderEngine &m_renderEngine;
    AudioEngine &m_audioEngine;
    OutputFrames &m_outputFrames;
    std::array<std::unique_ptr<Slot>, 2> m_slots;
    std::array<std::unique_ptr<WavFileRecorder>, 2> m_sideWavs;
    // Jobs taken out of their slot that are still writing their trailer.
    std::vector<QPointer<EncodeSession>> m_finishing;
};

} // namespace kelm::media
