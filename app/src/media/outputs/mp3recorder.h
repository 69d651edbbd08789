// Writes the sound of one audio route to constant-bit-rate MP3 files through the run-time loaded
// LAME library: the tap converts to the file's channels and queues on the audio thread; a 100 ms
// timer encodes in chunks of at most 4800 frames and writes on the recorder's thread. Files are
// split before 4 GiB ("%1 (%2).%3"), each closed with its tag frame.
// Threads: everything but queueSound and droppedFrames on the thread that owns the recorder (the
// GUI thread); `failed` is delivered through the event queue.
#pragma once

#include "audio/audioroute.h"
#include "media/outputs/routetapchannels.h"
#include "media/outputs/soundhandoff.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

namespace kelm::platform {
struct LameApi;
struct LameEncoder;
}

namespace kelm::media {

class AudioEngine;

class Mp3FileRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxPartBytes = 4293918719; // 4 GiB - 1 MiB - 1
    static constexpr int chunkFrames = 4800;

    // 192 for kbps <= 0, else the nearest of 128, 192, 256 and 320 (the lower one on a tie).
    static int bitrateFor(int kbps);

    explicit Mp3FileRecorder(AudioEngine &audioEngine, QObject *parent = nullptr);
    ~Mp3FileRecorder() override;

    // Stops a running recording first. The route's delayMs (clamped to +-2000) delays the sound
    // with leading silence, or skips its start when negative.
    bool start(const QString &path, const audio::AudioRoute &route, int kbps, QString *error);
    // Encodes what is queued, finishes the part; a failed finish is kept as the error text.
    void stop();

    // The tap's body (audio thread).
    void queueSound(const float *samples, int channels, int frames);
    // The drain the timer runs; tests call it to encode what is queued now.
    void drain();
    // Smaller parts than maxPartBytes, so the split can be seen without writing 4 GiB.
    void setPartLimit(qint64 bytes) { m_partLimit = bytes; }

    bool isEncoderOpen() const { return m_encoder != nullptr; }
    const QString &basePath() const { return m_basePath; }
    const QString &currentPath() const { return m_currentPath; }
    QStringList files() const { return m_files; }
    int kbps() const { return m_kbps; }
    int channels() const { return m_channels; }
    qint64 framesEncoded() const { return m_framesEncoded; }
    qint64 bytesWritten() const { return m_bytesTotal; }
    qint64 droppedFrames() const { return m_sound ? m_sound->counts().framesDropped : 0; }
    const QString &errorText() const { return m_error; }

Q_SIGNALS:
    // The first error while recording, once per recording.
    void failed(const QString &error);

private:
    bool open(const QString &path, int channels, int kbps, int delayMs, QString *error);
    bool openPart(QString *error);
    bool finishPart();
    void encode(const float *frames, qint64 count);
    bool writeBytes(const unsigned char *data, qint64 n);
    void fail(const QString &message);
    void removeTap();
    void closeEncoder();

    AudioEngine &m_audioEngine;
    const platform::LameApi *m_api = nullptr;
    platform::LameEncoder *m_encoder = nullptr;
    QString m_basePath;
    QString m_currentPath;
    QStringList m_files;
    int m_part = 1;
    QFile m_file;
    int m_channels = 2;
    int m_kbps = 192;
    int m_tapId = 0;
    qint64 m_skipFrames = 0;
    qint64 m_framesEncoded = 0;
    qint64 m_partBytes = 0;
    qint64 m_bytesTotal = 0;
    qint64 m_partLimit = maxPartBytes;
    QString m_error;
    std::vector<unsigned char> m_encoded;
    std::vector<float> m_scratch;
    QTimer m_timer;
    std::unique_ptr<SoundHandoff> m_sound; // the tap's ring, made at open
    std::vector<float> m_tapScratch;       // the tap's converted block, made at open
};

} // namespace kelm::media
