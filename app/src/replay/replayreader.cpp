/*
 * Keeps an in-memory index of a growing recording and answers lookups by time from it. rescan
 * lists new index files and hands each segment to readVideoIndex or readAudioIndex, which resume
 * at the byte offset stored in consumed. Picture lookups take two steps: findFrame gives a
 * FrameRef, and readFrameData or readFrame turns it into bytes or an image. readAudio does both in
 * one call. The lookups see nothing until rescan has run after setFolder, and they copy what they
 * need under the mutex before opening a media file.
 */
#include "replay/replayreader.h"
#include "core/corelog.h"
#include "replay/replaystore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelm::replay {

namespace {

// Pictures are indexed for cameras 1 to 16, while separate camera sound exists only for 1 to 8.
constexpr int maxVideoCamera = 16;
constexpr int maxImageBytes = 64 * 1024 * 1024; // larger lengths come only from a damaged index

// Reads from a byte pointer of any alignment, which matters because entries sit at arbitrary
// offsets in the buffer.
qint64 int64At(const char *bytes)
{
    return qFromLittleEndian<qint64>(bytes);
}

qint32 int32At(const char *bytes)
{
    return qFromLittleEndian<qint32>(bytes);
}

// The camera number of "stream-<date>-<time>-<n>.<ext>": after the last "-" of the part before
// the first "."; 0 when that is no number.
int cameraOfIndexName(const QString &name)
{
    const QString stem = name.section(QLatin1Char('.'), 0, 0);
    bool ok = false;
    const int camera = stem.mid(stem.lastIndexOf(QLatin1Char('-')) + 1).toInt(&ok, 10);
    return ok ? camera : 0;
}

// The header of an index: true with the media path once it is complete; *foreign when it never will be.
bool readIndexHeader(QFile &file, const char *magic, QString *mediaPath, qint64 *consumed, quint32 *field8,
                     bool *foreign)
{
    // A short read here or at the path below leaves consumed at 0 and foreign false, so the next
    // rescan tries again from the start; the recorder may still be writing the header.
    const QByteArray header = file.read(indexHeaderBytes);
    if (header.size() < indexHeaderBytes)
        return false;
    // Taken as unsigned, so a negative length becomes a huge one and fails the limit check below
    // instead of reaching read.
    const quint32 length = quint32(int32At(header.constData() + 20));
    if (std::memcmp(header.constData(), magic, 4) != 0 || length > quint32(maxIndexPathBytes)) {
        *foreign = true;
        return false;
    }
    const QByteArray path = file.read(qint64(length));
    if (path.size() < qsizetype(length))
        return false;
    *mediaPath = QString::fromUtf8(path);
    *consumed = indexHeaderBytes + qint64(length);
    *field8 = quint32(int32At(header.constData() + 8));
    return true;
}

// The whole entries of entrySize bytes after consumed; a half-written last entry waits.
QByteArray readWholeEntries(QFile &file, qint64 consumed, int entrySize)
{
    // Only complete entries are taken: with 24-byte entries and 60 new bytes, 48 are read and 12
    // stay for the next rescan.
    const qint64 available = file.size() - consumed;
    if (available < entrySize || !file.seek(consumed))
        return QByteArray();
    return file.read(available - available % entrySize);
}

// Opens an index for its next entries: true once its header has been read (now or before).
// A foreign index is marked (consumed -1) and never read again.
bool openIndex(QFile &file, const char *magic, QString *mediaPath, qint64 *consumed, quint32 *field8)
{
    // The test on consumed comes first, so a file marked foreign is not even opened.
    if (*consumed < 0 || !file.open(QIODevice::ReadOnly))
        return false;
    // The header is already known; the caller seeks to consumed itself, so the file position does
    // not matter here.
    if (*consumed > 0)
        return true;
    bool foreign = false;
    if (readIndexHeader(file, magic, mediaPath, consumed, field8, &foreign))
        return true;
    if (foreign) {
        *consumed = -1;
        qCWarning(lcProgram, "Replay: %s is no replay index and is left out",
                  qUtf8Printable(QDir::toNativeSeparators(file.fileName())));
    }
    return false;
}

// Stable insertion sort: the order mixes times and paths, which need not form a strict order.
template <class List, class Before>
void stableInsertionSort(List &list, Before before)
{
    // Moves an element back only while it belongs strictly before its neighbour, so equal ones
    // keep their order. Unlike std::sort it stays within the list even if the comparison is
    // inconsistent. The cost is quadratic for shuffled lists but close to linear here, where new
    // segments mostly belong at the end.
    for (qsizetype i = 1; i < list.size(); ++i) {
        for (qsizetype j = i; j > 0 && before(list.at(j), list.at(j - 1)); --j)
            list.swapItemsAt(j, j - 1);
    }
}

// Returns all of the requested bytes or none, so callers can take an empty result as the one sign
// of failure. The length is checked before reading because it comes straight from an index entry
// and decides how much memory is allocated.
QByteArray readFileBytes(const QString &path, qint64 offset, qint64 length)
{
    if (path.isEmpty() || offset < 0 || length <= 0 || length > maxImageBytes)
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QByteArray();
    QByteArray bytes = file.read(length);
    if (bytes.size() != length)
        return QByteArray(); // the media file ends early: a truncated recording
    return bytes;
}

} // namespace

ReplayReader::ReplayReader(const QString &sessionFolder)
{
    setFolder(sessionFolder);
}

ReplayReader::~ReplayReader() = default;

// Clears m_known together with the segments; otherwise rescan would skip names that also occur in
// the new folder. FrameRefs obtained earlier refer to positions in the lists cleared here and must
// not be used afterwards.
void ReplayReader::setFolder(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    m_folder = folder;
    m_video.clear();
    m_master.clear();
    m_cameraAudio.clear();
    m_known.clear();
    m_reportedMedia.clear();
}

QString ReplayReader::folder() const
{
    QMutexLocker lock(&m_mutex);
    return m_folder;
}

// Lists the folder, adds a segment for each name not seen before, then reads new entries of all
// segments, old and new. The mutex is held throughout, so lookups on other threads wait while the
// index files are read.
void ReplayReader::rescan()
{
    QMutexLocker lock(&m_mutex);
    if (m_folder.isEmpty())
        return;
    const QDir data(sessionDataFolder(m_folder));
    const QStringList names =
        data.entryList({QStringLiteral("stream-*.vidx"), QStringLiteral("stream-*.aidx")}, QDir::Files, QDir::Name);
    bool added = false;
    for (const QString &name : names) {
        if (m_known.contains(name))
            continue;
        // Remembered even when the name gives no usable camera number, so such a file is looked at
        // only once.
        m_known.insert(name);
        added = true;
        const QString indexPath = data.filePath(name);
        const int camera = cameraOfIndexName(name);
        if (name.endsWith(QLatin1String(".aidx"))) {
            auto segment = std::make_shared<AudioSegment>();
            segment->indexPath = indexPath;
            // Sound without a camera number from 1 to 8 counts as master sound.
            if (camera >= 1 && camera <= 8)
                m_cameraAudio[camera].append(segment);
            else
                m_master.append(segment);
        } else if (camera >= 1 && camera <= maxVideoCamera) {
            auto segment = std::make_shared<Segment>();
            segment->indexPath = indexPath;
            m_video[camera].append(segment);
        }
    }
    for (Segments &segments : m_video) {
        // Entries are read before sorting because the order depends on each segment's first
        // picture time.
        for (const std::shared_ptr<Segment> &segment : std::as_const(segments))
            readVideoIndex(*segment);
        if (added) {
            stableInsertionSort(segments, [](const std::shared_ptr<Segment> &a, const std::shared_ptr<Segment> &b) {
                // Segments compare by first picture time, and by path while either has no entries
                // yet. findFrame walks the list from its end and relies on later recordings
                // standing last.
                if (!a->times.empty() && !b->times.empty())
                    return a->times.front() < b->times.front();
                return a->indexPath < b->indexPath;
            });
        }
    }
    for (const std::shared_ptr<AudioSegment> &segment : std::as_const(m_master))
        readAudioIndex(*segment);
    for (const AudioSegments &segments : std::as_const(m_cameraAudio)) {
        for (const std::shared_ptr<AudioSegment> &segment : segments)
            readAudioIndex(*segment);
    }
}

// Appends to three parallel vectors, so index i describes the same picture in times, offsets and
// lengths. They must grow together, as findFrame uses one i for all three.
void ReplayReader::readVideoIndex(Segment &segment)
{
    QFile file(segment.indexPath);
    quint32 unused = 0;
    if (!openIndex(file, "VRVI", &segment.mediaPath, &segment.consumed, &unused))
        return;
    const QByteArray entries = readWholeEntries(file, segment.consumed, videoIndexEntryBytes);
    const qsizetype count = entries.size() / videoIndexEntryBytes;
    segment.times.reserve(segment.times.size() + size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const char *entry = entries.constData() + i * videoIndexEntryBytes;
        // The index stores thousandths of a millisecond; whole milliseconds are kept, so 1500999
        // becomes 1500.
        segment.times.push_back(int64At(entry) / 1000);
        segment.offsets.push_back(int64At(entry + 8));
        segment.lengths.push_back(int32At(entry + 16));
    }
    // Advances by the entries actually parsed, so a read that returned less than asked is
    // continued next time.
    segment.consumed += qint64(count) * videoIndexEntryBytes;
}

void ReplayReader::readAudioIndex(AudioSegment &segment)
{
    QFile file(segment.indexPath);
    // Noted before openIndex, which sets consumed when it reads the header. The channel count
    // comes only from that first read; on later calls channels is still 0 and would overwrite the
    // real count with 1.
    const bool headerBefore = segment.consumed > 0;
    quint32 channels = 0;
    if (!openIndex(file, "VRAI", &segment.mediaPath, &segment.consumed, &channels))
        return;
    if (!headerBefore)
        segment.channels = channels == 0 ? 1 : int(std::min<quint32>(channels, 16));
    const QByteArray entries = readWholeEntries(file, segment.consumed, audioIndexEntryBytes);
    const qsizetype count = entries.size() / audioIndexEntryBytes;
    for (qsizetype i = 0; i < count; ++i) {
        const char *entry = entries.constData() + i * audioIndexEntryBytes;
        // Unlike picture times, the fraction is kept: 1500999 becomes 1500.999, since one sample
        // at 48 kHz lasts only about 0.02 ms.
        segment.times.push_back(double(int64At(entry)) / 1000.0);
        segment.positions.push_back(int64At(entry + 8));
    }
    segment.consumed += qint64(count) * audioIndexEntryBytes;
}

// Picks the last segment that starts at or before timeMs, then searches inside it. A time in the
// gap between two segments therefore gives the last picture of the earlier one.
FrameRef ReplayReader::findFrame(int camera, qint64 timeMs) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_video.constFind(camera);
    if (found == m_video.cend() || found->isEmpty())
        return FrameRef();
    const Segments &segments = *found;
    int chosen = -1;
    for (int s = int(segments.size()) - 1; s >= 0; --s) {
        const Segment &segment = *segments.at(s);
        if (segment.times.empty())
            continue;
        if (segment.times.front() <= timeMs || s == 0) {
            chosen = s;
            break;
        }
    }
    if (chosen < 0)
        return FrameRef(); // the first segment has no entries and no later one starts in time
    const Segment &segment = *segments.at(chosen);
    const auto after = std::upper_bound(segment.times.begin(), segment.times.end(), timeMs);
    // upper_bound gives the first later picture, so the one wanted stands just before it. With
    // times 100, 133 and 166, a query for 150 finds 166 and steps back to 133; a query for 50 has
    // nothing before it and takes 100.
    const size_t i = after == segment.times.begin() ? 0 : size_t(after - segment.times.begin()) - 1;
    return FrameRef{chosen, segment.offsets[i], segment.lengths[i], segment.times[i]};
}

// An unknown camera or a segment number outside the list gives an empty path, which readFileBytes
// turns into an empty result.
QString ReplayReader::mediaPathOf(int camera, int segment) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_video.constFind(camera);
    if (found == m_video.cend() || segment < 0 || segment >= found->size())
        return QString();
    return found->at(segment)->mediaPath;
}

QByteArray ReplayReader::readFrameData(int camera, const FrameRef &ref) const
{
    const QString path = mediaPathOf(camera, ref.segment);
    QByteArray bytes = readFileBytes(path, ref.offset, ref.length);
    if (bytes.isEmpty() && !path.isEmpty()) {
        // Once per file: playback asks again on every frame.
        QMutexLocker lock(&m_mutex);
        // The mutex was free during the file read, so it is taken again here for the set shared
        // between threads.
        if (!m_reportedMedia.contains(path)) {
            m_reportedMedia.insert(path);
            qCWarning(lcProgram, "Replay: a picture of %s cannot be read (the file is missing, short or damaged)",
                      qUtf8Printable(QDir::toNativeSeparators(path)));
        }
    }
    return bytes;
}

QImage ReplayReader::readFrame(int camera, const FrameRef &ref, QSize scaledSize) const
{
    QByteArray bytes = readFrameData(camera, ref);
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // Set before read so the JPEG decoder can reduce the picture while decoding, which is cheaper
    // than scaling a full-size image.
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

// The caller must hold m_mutex for as long as it uses the pointer, which leads into the member
// lists; null means no sound index for that camera.
const ReplayReader::AudioSegments *ReplayReader::audioList(int source) const
{
    if (source == masterSoundNumber)
        return &m_master;
    const auto found = m_cameraAudio.constFind(source);
    return found == m_cameraAudio.cend() ? nullptr : &*found;
}

// Finds the sample position under the lock, then reads the file without it. The result always has
// the full requested size and starts out as zeros, so every early return and every short read ends
// in silence.
std::vector<float> ReplayReader::readAudio(double timeMs, int frames, int source) const
{
    QString mediaPath;
    int channels = 0;
    qint64 position = 0;
    qint64 available = 0;
    bool candidate = false;
    {
        QMutexLocker lock(&m_mutex);
        const AudioSegments *list = audioList(source);
        if (list) {
            for (const std::shared_ptr<AudioSegment> &segment : *list) {
                if (segment->times.empty() || segment->times.front() > timeMs)
                    continue;
                const auto after = std::upper_bound(segment->times.begin(), segment->times.end(), timeMs);
                const size_t i = size_t(after - segment->times.begin()) - 1;
                // Counts on from the last index entry at or before timeMs: an entry at 1000 ms
                // with position 48000 puts 1010 ms at frame 48480.
                const qint64 at = segment->positions[i] +
                                  std::llround((timeMs - segment->times[i]) * replaySampleRate / 1000.0);
                // The last entry is taken to cover one index spacing of sound. A time beyond that
                // lies after this recording's end and makes the segment no candidate. The loop
                // goes on after a match, so the last matching segment in the list wins.
                const qint64 limit = segment->positions.back() + audioIndexSpacingFrames;
                if (at <= limit) {
                    candidate = true;
                    mediaPath = segment->mediaPath;
                    channels = segment->channels;
                    position = at;
                    available = limit - at;
                }
            }
            if (!candidate) {
                // Silence takes its width from the first segment with entries, the same one
                // audioChannels reports, so callers can index it with that count.
                for (const std::shared_ptr<AudioSegment> &segment : *list) {
                    if (!segment->times.empty()) {
                        channels = segment->channels;
                        break;
                    }
                }
            }
        }
    }
    const int width = std::max(channels, 1);
    std::vector<float> samples(size_t(width) * size_t(std::max(frames, 0)), 0.0f);
    if (!candidate || mediaPath.isEmpty() || frames <= 0 || position < 0)
        return samples;
    QFile file(mediaPath);
    // Positions count frames, and each frame holds width samples of 4 bytes: frame 480 in stereo
    // lies 3840 bytes after the WAV header.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(wavHeaderBytes + position * width * 4))
        return samples;
    // Sound may already be in the file although its index entry is not, so up to one second past
    // the indexed end is tried.
    const qint64 wanted = std::min<qint64>(frames, std::max<qint64>(0, available + replaySampleRate));
    file.read(reinterpret_cast<char *>(samples.data()), wanted * width * 4);
    return samples;
}

int ReplayReader::audioChannels(int source) const
{
    QMutexLocker lock(&m_mutex);
    const AudioSegments *list = audioList(source);
    if (!list)
        return 0;
    for (const std::shared_ptr<AudioSegment> &segment : *list) {
        if (!segment->times.empty())
            return segment->channels;
    }
    return 0;
}

int ReplayReader::masterAudioChannels() const
{
    return audioChannels(masterSoundNumber);
}

void ReplayReader::timeRange(qint64 *first, qint64 *last) const
{
    QMutexLocker lock(&m_mutex);
    qint64 lo = 0;
    qint64 hi = 0;
    for (const Segments &segments : m_video) {
        for (const std::shared_ptr<Segment> &segment : segments) {
            if (segment->times.empty())
                continue;
            // 0 stands for no time found yet, which also makes it the result when nothing was
            // recorded.
            if (lo == 0 || segment->times.front() < lo)
                lo = segment->times.front();
            hi = std::max(hi, segment->times.back());
        }
    }
    if (first)
        *first = lo;
    if (last)
        *last = hi;
}

QStringList ReplayReader::files() const
{
    QMutexLocker lock(&m_mutex);
    QStringList paths;
    for (const Segments &segments : m_video) {
        for (const std::shared_ptr<Segment> &segment : segments)
            paths << segment->mediaPath << segment->indexPath;
    }
    for (const std::shared_ptr<AudioSegment> &segment : m_master)
        paths << segment->mediaPath << segment->indexPath;
    for (const AudioSegments &segments : m_cameraAudio) {
        for (const std::shared_ptr<AudioSegment> &segment : segments)
            paths << segment->mediaPath << segment->indexPath;
    }
    // A segment whose header has not been read yet has no media path; those empty entries are
    // dropped.
    paths.removeAll(QString());
    return paths;
}

qint64 ReplayReader::totalBytes() const
{
    qint64 total = 0;
    // files takes and releases the mutex itself, so the sizes are queried without it. A file that
    // no longer exists counts as 0 bytes.
    for (const QString &path : files())
        total += QFileInfo(path).size();
    return total;
}

} // namespace kelm::replay
