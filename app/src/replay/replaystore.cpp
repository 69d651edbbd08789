/*
 * Names, writes and closes the segments of a recording, each a media file with a binary index
 * beside it, and appends lines to the session log. Opening closes whatever the writer held,
 * creates the folders and writes the index header; the append functions then add media data and
 * little-endian entries that tie a time to a place in the media file. The writer carries the state
 * between calls: the last picture for video, the frame counts for sound. Closing a sound segment
 * also brings its WAV header up to date.
 */
#include "replay/replaystore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace kelm::replay {

namespace {

// A little-endian integer of exactly its own size.
template <typename T>
void appendLe(QByteArray &bytes, T value)
{
    const T le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof(T));
}

void makeParentFolder(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

QString absoluteSlashPath(const QFile &file)
{
    return QDir::fromNativeSeparators(QFileInfo(file.fileName()).absoluteFilePath());
}

bool writeAll(QFile &file, const QByteArray &bytes)
{
    // A short write counts as a failure, just like an error.
    return file.write(bytes) == bytes.size();
}

} // namespace

QString sessionDataFolder(const QString &sessionFolder)
{
    return QDir(sessionFolder).filePath(QStringLiteral("data"));
}

QString cameraStorageFolder(const QString &sessionFolder, const QString &storageFolder)
{
    const QString storage = storageFolder.trimmed();
    if (storage.isEmpty())
        return sessionFolder;
    return QDir(storage).filePath(QCoreApplication::applicationName().toLower() + QStringLiteral("replay"));
}

QString segmentBaseName(qint64 startMs, int camera)
{
    // Local time in whole seconds; a start at 14:05:09 for camera 3 ends in "-140509-3".
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(startMs, Qt::LocalTime).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return QStringLiteral("stream-%1-%2").arg(stamp).arg(camera);
}

QByteArray indexHeader(const char *magic, int a, int b, int c, const QString &mediaPath)
{
    // The length field counts UTF-8 bytes, not characters, so the path is converted first. It
    // follows 24 fixed bytes: the four of the magic and five 32-bit integers.
    const QByteArray path = mediaPath.toUtf8();
    QByteArray bytes;
    bytes.reserve(indexHeaderBytes + path.size());
    bytes.append(magic, 4);
    appendLe<qint32>(bytes, 1);
    appendLe<qint32>(bytes, a);
    appendLe<qint32>(bytes, b);
    appendLe<qint32>(bytes, c);
    appendLe<qint32>(bytes, qint32(path.size()));
    bytes.append(path);
    return bytes;
}

void appendSessionLogLine(QFile &log, const QString &text)
{
    if (!log.isOpen())
        return;
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + text +
                         QStringLiteral("\r\n");
    log.write(line.toUtf8());
    // Flushed line by line, so the log on disk keeps up with the session.
    log.flush();
}

VideoSegmentWriter::~VideoSegmentWriter()
{
    closeVideoSegment(*this);
}

AudioSegmentWriter::~AudioSegmentWriter()
{
    closeAudioSegment(*this);
}

bool openVideoSegment(VideoSegmentWriter &writer, const QString &mediaPath, const QString &indexPath,
                      QSize resolution, double fps, QString *error)
{
    // The files must be closed before setFileName() gives them new names.
    closeVideoSegment(writer);
    makeParentFolder(mediaPath);
    makeParentFolder(indexPath);
    writer.media.setFileName(mediaPath);
    writer.index.setFileName(indexPath);
    // Kept apart from the index result so that the error message names the file that failed.
    const bool mediaOpen = writer.media.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (mediaOpen && writer.index.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // The frame rate is stored in thousandths: 59.94 becomes 59940.
        const QByteArray header = indexHeader("VRVI", resolution.width(), resolution.height(),
                                              int(std::lround(fps * 1000.0)), absoluteSlashPath(writer.media));
        if (writeAll(writer.index, header) && writer.index.flush()) {
            // -1 means no picture yet; until one is written, appendVideoFrame() refuses repeats.
            writer.lastOffset = -1;
            writer.lastLength = 0;
            return true;
        }
    }
    if (error)
        *error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(mediaOpen ? indexPath : mediaPath));
    // Leaves both files closed, so a later append sees no open segment and returns false.
    closeVideoSegment(writer);
    return false;
}

bool appendVideoFrame(VideoSegmentWriter &writer, qint64 timeMs, const QByteArray &jpeg)
{
    if (!writer.media.isOpen())
        return false;
    qint64 offset = 0;
    int length = 0;
    qint32 repeat = 0;
    // An empty picture repeats the last one: after 50,000 bytes written at offset 0, the entry is
    // offset 0, length 50,000, repeat 1, and the media file does not grow.
    if (jpeg.isEmpty()) {
        if (writer.lastOffset < 0)
            return false;
        offset = writer.lastOffset;
        length = writer.lastLength;
        repeat = 1;
    } else {
        offset = writer.media.pos();
        if (!writeAll(writer.media, jpeg))
            return false;
        // The picture leaves the buffer before its index entry is written, so a reader following
        // the index does not meet an entry whose picture is still held back.
        writer.media.flush();
        writer.lastOffset = offset;
        writer.lastLength = int(jpeg.size());
        length = writer.lastLength;
    }
    QByteArray entry;
    entry.reserve(videoIndexEntryBytes);
    // Index times are in microseconds: 40 ms is stored as 40000.
    appendLe<qint64>(entry, timeMs * 1000);
    appendLe<qint64>(entry, offset);
    appendLe<qint32>(entry, length);
    appendLe<qint32>(entry, repeat);
    if (!writeAll(writer.index, entry))
        return false;
    writer.index.flush();
    return true;
}

void closeVideoSegment(VideoSegmentWriter &writer)
{
    writer.media.close();
    writer.index.close();
}

bool openAudioSegment(AudioSegmentWriter &writer, const QString &mediaPath, const QString &indexPath, int channels,
                      QString *error)
{
    closeAudioSegment(writer);
    makeParentFolder(mediaPath);
    makeParentFolder(indexPath);
    writer.media.setFileName(mediaPath);
    writer.index.setFileName(indexPath);
    // Callers must append samples interleaved in this width, since the byte counts and the header
    // are computed from it.
    writer.channels = std::clamp(channels, 1, 16);
    if (writer.media.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        writer.index.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Reset before the header is written, because writeWavHeader() takes the data size from
        // framesWritten.
        writer.framesWritten = 0;
        writer.lastIndexFrame = -1;
        writeWavHeader(writer);
        writeAll(writer.index,
                 indexHeader("VRAI", writer.channels, replaySampleRate, 0, absoluteSlashPath(writer.media)));
        writer.index.flush();
        return true;
    }
    if (error)
        *error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(mediaPath));
    writer.media.close();
    writer.index.close();
    return false;
}

void appendAudioFrames(AudioSegmentWriter &writer, const float *samples, int frames, double timeMs)
{
    if (!writer.media.isOpen() || frames <= 0)
        return;
    // The first block of a segment gets an entry, later ones once the spacing has passed. The
    // entry pairs the block's time with the number of its first frame, so it must come before
    // framesWritten grows.
    if (writer.lastIndexFrame < 0 || writer.framesWritten - writer.lastIndexFrame >= audioIndexSpacingFrames) {
        QByteArray entry;
        entry.reserve(audioIndexEntryBytes);
        appendLe<qint64>(entry, std::llround(timeMs * 1000.0));
        appendLe<qint64>(entry, writer.framesWritten);
        writeAll(writer.index, entry);
        writer.index.flush();
        writer.lastIndexFrame = writer.framesWritten;
    }
    writer.media.write(reinterpret_cast<const char *>(samples), qint64(frames) * writer.channels * 4);
    writer.framesWritten += frames;
    // Every two seconds of sound the header catches up, so a reader of the open file sees its length.
    if (writer.framesWritten % (2 * replaySampleRate) < frames) {
        // The remainder is smaller than the block just when the block reached a multiple of 96,000
        // frames: 94 blocks of 1,024 make 96,256, which leaves 256.
        writeWavHeader(writer);
        writer.media.flush();
    }
}

void writeWavHeader(AudioSegmentWriter &writer)
{
    if (!writer.media.isOpen())
        return;
    constexpr qint64 maxData = 4294967259LL; // D + 36 still fits in 32 bits
    // Past the limit the sound goes on being written, but the sizes in the header stay at the
    // maximum.
    const qint64 data = std::min<qint64>(writer.framesWritten * writer.channels * 4, maxData);
    const int c = writer.channels;
    QByteArray header;
    header.reserve(wavHeaderBytes);
    header.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 gives 36.
    appendLe<quint32>(header, quint32(data + 36));
    header.append("WAVEfmt ", 8);
    appendLe<quint32>(header, 16);
    // Format 3 is WAV's floating-point format, matching the 32-bit samples. For stereo the fields
    // below come to 384,000 bytes per second and 8 bytes per frame.
    appendLe<quint16>(header, 3);
    appendLe<quint16>(header, quint16(c));
    appendLe<quint32>(header, replaySampleRate);
    appendLe<quint32>(header, quint32(c * replaySampleRate * 4));
    appendLe<quint16>(header, quint16(c * 4));
    appendLe<quint16>(header, 32);
    header.append("data", 4);
    appendLe<quint32>(header, quint32(data));
    const qint64 position = writer.media.pos();
    writer.media.seek(0);
    writer.media.write(header);
    // Returns to the end of the sound so that the next block is appended; in a new file the
    // position was 0 and moves behind the header.
    writer.media.seek(std::max<qint64>(position, wavHeaderBytes));
}

void closeAudioSegment(AudioSegmentWriter &writer)
{
    if (writer.media.isOpen()) {
        // Covers the frames added since the last periodic update, and needs the file still open.
        writeWavHeader(writer);
        writer.media.close();
    }
    writer.index.close();
}

} // namespace kelm::replay
