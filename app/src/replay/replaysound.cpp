/*
 * Carries sound from the audio thread into rotating files. Each tap callback copies its block into
 * the queue of its camera's track, and writePending() on the GUI thread takes the queued blocks
 * and appends them to the track's open segment. Times come from the sample clock, shifted by the
 * two clock readings handed to start(). The queue is the meeting point of the two threads and is
 * guarded by its own mutex. start() begins with stop(), so tracks of an earlier recording are
 * drained and closed before new ones open.
 */
#include "replay/replaysound.h"
#include "audio/audioengine.h"
#include "core/corelog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace kelm::replay {

// With 1000 blocks waiting, the next push drops the oldest and counts it, so a stalled GUI thread
// costs old sound instead of unbounded memory.
void AudioBlockQueue::push(AudioBlock block)
{
    std::lock_guard lock(m_mutex);
    m_blocks.push_back(std::move(block));
    while (m_blocks.size() > maxBlocks) {
        m_blocks.pop_front();
        ++m_dropped;
    }
}

std::deque<AudioBlock> AudioBlockQueue::take()
{
    std::deque<AudioBlock> blocks;
    std::lock_guard lock(m_mutex);
    // Swapping keeps the lock short: the audio thread never waits for the file writing that
    // follows.
    blocks.swap(m_blocks);
    return blocks;
}

void AudioBlockQueue::clear()
{
    std::lock_guard lock(m_mutex);
    m_blocks.clear();
}

qint64 AudioBlockQueue::dropped() const
{
    std::lock_guard lock(m_mutex);
    return m_dropped;
}

bool SoundSegmentTrack::open(qint64 startMs, QString *error)
{
    const QString base = segmentBaseName(startMs, number);
    const bool opened = openAudioSegment(writer, QDir(mediaFolder).filePath(base + QStringLiteral(".wav")),
                                         QDir(dataFolder).filePath(base + QStringLiteral(".wav.aidx")), channels,
                                         error);
    // After a failure the old start stays, so write() still finds the segment overdue and tries
    // again with the next block.
    if (opened)
        segmentStartMs = startMs;
    return opened;
}

void SoundSegmentTrack::write(std::deque<AudioBlock> &blocks, const SoundTimeBase &base)
{
    for (const AudioBlock &block : blocks) {
        const int frames = int(block.samples.size()) / std::max(writer.channels, 1);
        const double time = base.timeOf(block.sampleTime);
        // Rotation falls on block boundaries: with a start of 5,000 ms, the first block at or
        // after 1,205,000 ms goes whole into the new segment.
        if (time - double(segmentStartMs) >= double(segmentLengthMs)) {
            closeAudioSegment(writer);
            open(qint64(time), nullptr); // on failure the next block tries again
        }
        appendAudioFrames(writer, block.samples.data(), frames, time);
    }
    blocks.clear();
}

QStringList SoundSegmentTrack::openFiles() const
{
    QStringList paths;
    for (const QFile *file : {&writer.media, &writer.index}) {
        if (file->isOpen())
            paths << QFileInfo(file->fileName()).absoluteFilePath();
    }
    return paths;
}

ReplayCameraAudio::ReplayCameraAudio(media::AudioEngine &audioEngine) : m_audioEngine(audioEngine) {}

ReplayCameraAudio::~ReplayCameraAudio()
{
    // The tap callbacks hold raw pointers to the tracks, so they must be removed before m_tracks
    // is destroyed.
    stop();
}

void ReplayCameraAudio::start(const QString &sessionFolder, qint64 startMs, qint64 startSampleTime,
                              double startClockMs, const QList<Camera> &cameras)
{
    stop();
    m_sessionFolder = sessionFolder;
    m_base = SoundTimeBase{startSampleTime, startClockMs};
    for (const Camera &camera : cameras) {
        if (camera.route.isEmpty())
            continue;
        auto track = std::make_unique<Track>();
        track->segment.number = camera.number;
        // An input counts as stereo, an output as two channels per bus: one bus gives 2, three
        // give 6, which is cut to 4.
        const int channels = camera.route.input.isNull() ? 2 * int(camera.route.buses.size()) : 2;
        track->segment.channels = std::clamp(channels, 2, 4);
        track->segment.mediaFolder = camera.storageFolder;
        track->segment.dataFolder = sessionDataFolder(sessionFolder);
        QString error;
        if (!track->segment.open(startMs, &error)) {
            qCWarning(lcProgram, "Replay: camera %d audio cannot be written: %s", camera.number,
                      qUtf8Printable(error));
            // A camera whose files cannot be opened gets no track and no tap; the others still
            // record.
            continue;
        }
        // The pointer stays valid when the unique_ptr moves into the vector, because the Track
        // itself does not move.
        Track *raw = track.get();
        const int width = raw->segment.channels;
        track->tapId = media::addRouteTap(
            m_audioEngine, camera.route, [raw, width](const float *samples, int channels, int frames, qint64 time) {
                // The block has the track's width whatever the source delivers: extra source
                // channels are left out and missing ones stay silent.
                AudioBlock block{time, std::vector<float>(size_t(frames) * size_t(width), 0.0f)};
                const int copied = std::min(width, channels);
                for (int f = 0; f < frames; ++f)
                    std::memcpy(block.samples.data() + size_t(f) * width, samples + size_t(f) * channels,
                                size_t(copied) * sizeof(float));
                raw->queue.push(std::move(block));
            });
        m_tracks.push_back(std::move(track));
    }
}

void ReplayCameraAudio::writePending()
{
    for (const std::unique_ptr<Track> &track : m_tracks) {
        std::deque<AudioBlock> blocks = track->queue.take();
        track->segment.write(blocks, m_base);
    }
}

void ReplayCameraAudio::stop()
{
    // Taps go first, so that blocks queued up to then are caught by the last writePending(); the
    // writers may close only after that.
    for (const std::unique_ptr<Track> &track : m_tracks) {
        if (track->tapId != 0)
            m_audioEngine.removeRouteTap(track->tapId);
        track->tapId = 0;
    }
    writePending();
    for (const std::unique_ptr<Track> &track : m_tracks)
        closeAudioSegment(track->segment.writer);
    m_tracks.clear();
}

int ReplayCameraAudio::channelsOf(int camera) const
{
    for (const std::unique_ptr<Track> &track : m_tracks) {
        if (track->segment.number == camera)
            return track->segment.channels;
    }
    return 0;
}

double ReplayCameraAudio::bytesPerSecond() const
{
    double total = 0.0;
    // Four bytes per float sample, so a stereo track at 48 kHz adds 384,000; headers and indexes
    // are not counted.
    for (const std::unique_ptr<Track> &track : m_tracks)
        total += double(track->segment.channels) * 4.0 * replaySampleRate;
    return total;
}

QStringList ReplayCameraAudio::openFiles() const
{
    QStringList paths;
    for (const std::unique_ptr<Track> &track : m_tracks)
        paths << track->segment.openFiles();
    return paths;
}

} // namespace kelm::replay
