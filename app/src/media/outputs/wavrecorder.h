// Writes the sound of one audio route to 16-bit 48 kHz WAV files beside a recording: the tap
// queues blocks on the audio thread, a 100 ms timer converts and writes them on the recorder's
// thread, and the header is rewritten after every write so a file cut short still plays. Files
// are split before 4 GiB ("%1 (%2).wav"). The byte counts are of bytes the system accepted: a
// short write (a full disk) ends the recording with a header that states what is in the file.
// Threads: everything but queueSound on the thread that owns the recorder (the GUI thread).
#pragma once

#include "audio/audioroute.h"
#include "media/outputs/routetapchannels.h"
#include "media/outputs/soundhandoff.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace kelm::media {

class AudioEngine;

// The 44-byte PCM header for 1 or 2 channels, the 68-byte extensible one for more.
QByteArray wavHeader(int channels, qint64 dataBytes);
// The same folder and complete base name as `other`, suffix ".wav", native separators.
QString wavPathFor(const QString &other);

class WavFileRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxPartBytes = 4293918719; // 4 GiB - 1 MiB - 1
    static constexpr int maxChannels = 16;

    explicit WavFileRecorder(AudioEngine &audioEngine, QObject *parent = nullptr);
    ~WavFileRecorder() override;

    // Ends a running recording first. False with "No audio to record." for an empty route, or
    // "Cannot write %1" when the first file cannot be opened.
    bool start(const QString &path, const audio::AudioRoute &route, QString *error);
    // Removes the tap, writes what is queued and the final header, closes the file.
    void stop();

    // The tap's body (audio thread): copies one block of `channels` interleaved floats.
    void queueSound(const float *samples, int channels, int frames);
    // The drain the timer runs; tests call it to write what is queued now.
    void drain();

    // Smaller parts than maxPartBytes, so the split can be seen without writing 4 GiB.
    void setPartLimit(qint64 bytes) { m_partLimit = bytes; }

    bool isRecording() const { return m_file.isOpen(); }
    int channels() const { return m_channels; }
    qint64 framesWritten() const { return m_framesWritten; }
    QStringList files() const { return m_files; }
    const QString &lastError() const { return m_error; }

Q_SIGNALS:
    // The first write failure of a recording; the file is closed with a truthful header.
    // Delivered queued.
    void failed(const QString &error);

private:
    bool openPart(QString *error);
    QString partPath(int part) const;
    void writeHeader(); // at offset 0, then back to the end
    void finalizePart();
    bool writeSamples(const QByteArray &pcm);
    void fail(const QString &message);
    void removeTap();

    AudioEngine &m_audioEngine;
    QString m_basePath;
    int m_part = 1;
    QFile m_file;
    QStringList m_files;
    int m_channels = 2;
    int m_tapId = 0;
    qint64 m_dataBytes = 0;     // in the current part, as written by the system
    qint64 m_framesWritten = 0; // all parts
    qint64 m_partLimit = maxPartBytes;
    QString m_error;
    QTimer m_timer;
    std::unique_ptr<SoundHandoff> m_sound; // the tap's ring, made at start
};

} // namespace kelm::media
