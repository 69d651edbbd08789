// The sound side of a replay recording: audio-thread taps copy mixed blocks into bounded
// queues, and the GUI thread moves them into ".wav" segments with their ".wav.aidx" indexes.
// The master sound's writer lives in the recorder; the cameras' own sound is here.
#pragma once

#include "audio/audioroute.h"
#include "replay/replaystore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace kelm::media {
class AudioEngine;
}

namespace kelm::replay {

struct AudioBlock
{
    qint64 sampleTime = 0; // of the first frame, on the audio engine's 48 kHz clock
    std::vector<float> samples; // interleaved
};

// Filled on the audio thread, emptied on the GUI thread; the oldest blocks go beyond 1000.
class AudioBlockQueue
{
public:
    static constexpr size_t maxBlocks = 1000;

    void push(AudioBlock block);
    std::deque<AudioBlock> take();
    void clear();
    qint64 dropped() const;

private:
    mutable std::mutex m_mutex;
    std::deque<AudioBlock> m_blocks;
    qint64 m_dropped = 0;
};

// Where a block's first frame lies on the replay clock, given the two clocks read at the start.
struct SoundTimeBase
{
    qint64 startSampleTime = 0;
    double startClockMs = 0.0;

    double timeOf(qint64 sampleTime) const
    {
        return double(sampleTime - startSampleTime) * 1000.0 / replaySampleRate + startClockMs;
    }
};

// One rotating sound segment: the writer, its segment start and its folders.
struct SoundSegmentTrack
{
    int number = 0; // camera 1-8, or the master sound
    int channels = 2;
    QString mediaFolder;
    QString dataFolder;
    AudioSegmentWriter writer;
    qint64 segmentStartMs = 0;

    bool open(qint64 startMs, QString *error);
    // Appends the blocks, opening the next segment every 20 minutes of sound time.
    void write(std::deque<AudioBlock> &blocks, const SoundTimeBase &base);
    QStringList openFiles() const;
};

// The sound of each recorded camera: a program output's mixes or an input's own sound.
// GUI thread, apart from the taps.
class ReplayCameraAudio
{
public:
    struct Camera
    {
        int number = 1;
        audio::AudioRoute route;
        QString storageFolder;
    };

    explicit ReplayCameraAudio(media::AudioEngine &audioEngine);
    ~ReplayCameraAudio();

    void start(const QString &sessionFolder, qint64 startMs, qint64 startSampleTime, double startClockMs,
               const QList<Camera> &cameras);
    void writePending();
    void stop();
    int channelsOf(int camera) const; // 0 without a track
    double bytesPerSecond() const;
    QStringList openFiles() const;

private:
    struct Track
    {
        SoundSegmentTrack segment;
        int tapId = 0;
        AudioBlockQueue queue;
    };

    media::AudioEngine &m_audioEngine;
    QString m_sessionFolder;
    SoundTimeBase m_base;
    std::vector<std::unique_ptr<Track>> m_tracks;
};

} // namespace kelm::replay
