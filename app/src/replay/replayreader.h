// The index of one replay session's recordings: the segment index files of its data folder,
// read incrementally while the recorder keeps appending to them, and the lookups of playback
// and export (the picture of a camera at a time, sound samples at a time, the recorded span).
// Any thread: one mutex guards the index; media files are read outside it. Index files that
// are short, foreign or half written give no entries (yet), never an error.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelm::replay {

struct FrameRef
{
    int segment = -1; // in the camera's list; -1 when nothing was found
    qint64 offset = 0;
    int length = 0;
    qint64 timeMs = 0;
};

class ReplayReader
{
public:
    explicit ReplayReader(const QString &sessionFolder = QString());
    ~ReplayReader();
    ReplayReader(const ReplayReader &) = delete;
    ReplayReader &operator=(const ReplayReader &) = delete;

    // Forgets every segment; the next rescan rebuilds the index from the files.
    void setFolder(const QString &folder);
    QString folder() const;
    // Reads the index files listed since the last rescan and the entries appended since.
    void rescan();

    // The last picture at or before timeMs (the first one when timeMs lies before all).
    FrameRef findFrame(int camera, qint64 timeMs) const;
    // Decoded at scaledSize when that is valid; null when the bytes cannot be read.
    QImage readFrame(int camera, const FrameRef &ref, QSize scaledSize = QSize()) const;
    QByteArray readFrameData(int camera, const FrameRef &ref) const;
    // max(channels, 1) x frames interleaved samples of source 1-8 (a camera) or 9 (the master
    // sound) from timeMs on; silence where nothing was recorded.
    std::vector<float> readAudio(double timeMs, int frames, int source) const;
    int audioChannels(int source) const; // 0 when the source recorded no sound
    int masterAudioChannels() const;
    // First and last picture time over every camera; both 0 when nothing was recorded.
    void timeRange(qint64 *first, qint64 *last) const;
    // Media and index files of every segment.
    QStringList files() const;
    qint64 totalBytes() const;

private:
    struct Segment
    {
        QString mediaPath;
        QString indexPath;
        qint64 consumed = 0; // 0 until the header was read, then the offset of the next entry
        std::vector<qint64> times;
        std::vector<qint64> offsets;
        std::vector<int> lengths;
    };
    struct AudioSegment
    {
        QString mediaPath;
        QString indexPath;
        qint64 consumed = 0;
        int channels = 2;
        std::vector<double> times;
        std::vector<qint64> positions;
    };
    using Segments = QList<std::shared_ptr<Segment>>;
    using AudioSegments = QList<std::shared_ptr<AudioSegment>>;

    static void readVideoIndex(Segment &segment);
    static void readAudioIndex(AudioSegment &segment);
    const AudioSegments *audioList(int source) const;
    QString mediaPathOf(int camera, int segment) const;

    mutable QMutex m_mutex;
    QString m_folder;
    QHash<int, Segments> m_video;
    AudioSegments m_master;
    QHash<int, AudioSegments> m_cameraAudio;
    QSet<QString> m_known; // index file names already listed
    mutable QSet<QString> m_reportedMedia; // media files whose pictures could not be read, logged once
};

} // namespace kelm::replay
