// Turns the replay channels into pictures and sound. Every frame tick it finds, per channel,
// the recorded picture at the channel's position (or the live camera picture), decodes it on
// the "ReplayDecoders" pool (at most one decode per channel; only the newest request waits) and
// publishes it in the media cache under the channel's replay input; then it writes the sound
// of channels A and B into the rings the mixer gave "Replay A" and "Replay B".
// GUI thread; decodes on the pool. The mutex is never held across a decode or a reader call.
#pragma once

#include "core/replaystate.h"
#include "replay/replayreader.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <QUuid>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
namespace audio {
class AudioRing;
class TimeStretch;
} // namespace audio
namespace media {
class AudioEngine;
}
} // namespace kelm

namespace kelm::replay {

// The channel is playing one of its clips.
bool playsClip(const ReplayChannel &channel);

struct DecodeRequest
{
    FrameRef main;
    int camera = 1;
    FrameRef second;      // the outgoing picture of a transition
    int secondCamera = 0; // 0 without a transition
    int mixLevel = -1;    // 0-15 during a transition
    bool blank = true;    // nothing recorded for the camera

    // Frame times aside, every field equal.
    bool sameAs(const DecodeRequest &other) const;
};

struct ChannelOutput
{
    QUuid outputKey;
    DecodeRequest current;
    bool currentValid = false;
    DecodeRequest pendingRequest;
    bool pending = false;
    bool inFlight = false;
    QImage lastPicture;

    std::shared_ptr<audio::AudioRing> ring;
    double soundPositionMs = 0.0;
    bool soundPrimed = false;
    int soundSource = 0;
    std::shared_ptr<audio::TimeStretch> stretcher;
    bool stretchPrimed = false;
    double stretchFeedMs = 0.0;
};

struct CameraThumbnail
{
    FrameRef key;
    bool inFlight = false;
    QImage picture; // 480x270
};

class ReplayPlayer : public QObject
{
public:
    ReplayPlayer(Engine &engine, RenderEngine &renderEngine, MediaCache &mediaCache, media::AudioEngine &audioEngine,
                 ReplayReader &reader, QObject *parent = nullptr);
    ~ReplayPlayer() override;

    QImage channelImage(int channel) const;
    // The sound ring of output A (0) or B (1); null while its input does not exist.
    std::shared_ptr<audio::AudioRing> outputRing(int channel) const;
    void requestThumbnail(int camera, qint64 timeMs);
    QImage thumbnail(int camera) const;
    // The newest replayable time, which a channel position of 0 stands for; until set, each
    // camera's newest recorded picture.
    void setReplayNow(std::function<qint64()> now) { m_replayNow = std::move(now); }
    // The clock that measures the time between ticks, in ms; a steady timer until set.
    void setTickClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // Takes the samples (interleaved stereo, 48 kHz); empty switches the music off.
    void setMusic(const QString &path, std::vector<float> samples);
    QString musicPath() const;
    qint64 musicFrames() const; // stereo frames

    // Connected to the render engine's frameTick and the engine's inputsChanged.
    void onFrameTick();
    void syncOutputs();

private:
    void decodeChannel(int channel, DecodeRequest request);
    void writeOutputSound(int channel, double elapsedMs);
    int soundSourceFor(int channel) const;

    Engine &m_engine;
    MediaCache &m_mediaCache;
    media::AudioEngine &m_audioEngine;
    ReplayReader &m_reader;
    std::array<ChannelOutput, 4> m_outputs;
    std::array<CameraThumbnail, 8> m_thumbnails;
    mutable std::mutex m_mutex;
    QElapsedTimer m_rescanTimer;
    QElapsedTimer m_tickClock;
    std::function<qint64()> m_clock;
    std::function<qint64()> m_replayNow;
    qint64 m_previousTick = -1;
    QString m_musicPath;
    std::vector<float> m_music;
    qint64 m_musicPosition = 0; // stereo frames
    QThreadPool m_decoders;     // last: destroyed first, waiting for decodes that use the rest
};

} // namespace kelm::replay
