// The files of a replay session: folder layout, segment names, and the writers of the
// motion-JPEG (".mjpg" + ".mjpg.vidx") and float WAV (".wav" + ".wav.aidx") segments.
// Index integers are little-endian; every index entry is flushed after the media bytes it
// points to, so a reader that sees an entry can read its data. A writer is used by one thread
// at a time and takes no lock.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>

namespace kelm::replay {

inline constexpr int masterSoundNumber = 9;          // the master sound in segment names
inline constexpr qint64 segmentLengthMs = 1200000;   // a writer rotates after 20 minutes
inline constexpr int indexHeaderBytes = 24;          // then the media path
inline constexpr int videoIndexEntryBytes = 24;
inline constexpr int audioIndexEntryBytes = 16;
inline constexpr int wavHeaderBytes = 44;
inline constexpr int replaySampleRate = 48000;
inline constexpr int audioIndexSpacingFrames = 4800; // an index entry every 100 ms of sound
inline constexpr int maxIndexPathBytes = 4096;

QString sessionDataFolder(const QString &sessionFolder);
// The session folder for a blank storage entry, else "<storage>/<application name>replay".
QString cameraStorageFolder(const QString &sessionFolder, const QString &storageFolder);
// "stream-yyyyMMdd-HHmmss-<camera>", the start time in local time.
QString segmentBaseName(qint64 startMs, int camera);
// Magic (4 bytes), version 1, a, b, c, the path's byte length, the UTF-8 path.
QByteArray indexHeader(const char *magic, int a, int b, int c, const QString &mediaPath);
// "yyyy-MM-dd HH:mm:ss.zzz <text>\r\n", appended and flushed; nothing when the log is closed.
void appendSessionLogLine(QFile &log, const QString &text);

struct VideoSegmentWriter
{
    QFile media;
    QFile index;
    qint64 lastOffset = -1; // of the last image appended in this segment
    int lastLength = 0;

    ~VideoSegmentWriter();
};

struct AudioSegmentWriter
{
    QFile media;
    QFile index;
    int channels = 2;
    qint64 framesWritten = 0;
    qint64 lastIndexFrame = -1;

    ~AudioSegmentWriter();
};

bool openVideoSegment(VideoSegmentWriter &writer, const QString &mediaPath, const QString &indexPath,
                      QSize resolution, double fps, QString *error);
// An empty jpeg writes a repeat entry of the last image; false when nothing was written.
bool appendVideoFrame(VideoSegmentWriter &writer, qint64 timeMs, const QByteArray &jpeg);
void closeVideoSegment(VideoSegmentWriter &writer);

bool openAudioSegment(AudioSegmentWriter &writer, const QString &mediaPath, const QString &indexPath, int channels,
                      QString *error);
// frames x channels interleaved floats; timeMs is the time of the first frame.
void appendAudioFrames(AudioSegmentWriter &writer, const float *samples, int frames, double timeMs);
void writeWavHeader(AudioSegmentWriter &writer);
void closeAudioSegment(AudioSegmentWriter &writer);

} // namespace kelm::replay
