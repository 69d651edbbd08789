/*
 * Turns the replay channels' positions into pictures on a pool of worker threads. On the render
 * engine's frame tick it works out which recorded frame a channel needs, skips it if that was
 * already asked for, and otherwise starts a decode or parks the request behind the running one.
 * The worker hands its picture to the media cache under the output's input key and keeps a copy
 * for channelImage(). m_mutex guards the outputs, thumbnails and music that GUI thread and workers
 * share; it is not held while a frame is read.
 */
#include "replay/replayplayer.h"
#include "audio/audioengine.h"
#include "core/engine.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "replay/replaylog.h"
#include "platform/threadguard.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace kelm::replay {

namespace {

// Channels 2 and 3 are decoded at this size; 0 and 1 pass an empty size instead.
constexpr QSize quadDecodeSize(960, 540);
constexpr QSize thumbnailSize(480, 270);

// Two references are the same frame when they name the same bytes of the same segment.
bool sameFrame(const FrameRef &a, const FrameRef &b)
{
    return a.segment == b.segment && a.offset == b.offset && a.length == b.length;
}

// Keeps camera - 1 a valid index into eight cameras: 0 becomes 1 and 9 becomes 8.
int boundedCamera(int camera)
{
    return std::clamp(camera, 1, 8);
}

} // namespace

bool playsClip(const ReplayChannel &channel)
{
    return channel.clipIndex >= 0 && channel.clipIndex < channel.clips.size();
}

// Compares everything that shapes the picture, so that an equal request needs no new decode.
bool DecodeRequest::sameAs(const DecodeRequest &other) const
{
    return sameFrame(main, other.main) && camera == other.camera && sameFrame(second, other.second) &&
           secondCamera == other.secondCamera && mixLevel == other.mixLevel && blank == other.blank;
}

ReplayPlayer::ReplayPlayer(Engine &engine, RenderEngine &renderEngine, MediaCache &mediaCache,
                           media::AudioEngine &audioEngine, ReplayReader &reader, QObject *parent)
    : QObject(parent), m_engine(engine), m_mediaCache(mediaCache), m_audioEngine(audioEngine), m_reader(reader)
{
    m_decoders.setObjectName(QStringLiteral("ReplayDecoders"));
    m_decoders.setMaxThreadCount(4);
    m_tickClock.start();
    m_rescanTimer.start();
    connect(&renderEngine, &RenderEngine::frameTick, this, &ReplayPlayer::onFrameTick);
    connect(&engine, &Engine::inputsChanged, this, &ReplayPlayer::syncOutputs);
    syncOutputs();
}

// Workers use this object, so they get up to three seconds to finish before the mixer strips are
// given back.
ReplayPlayer::~ReplayPlayer()
{
    m_decoders.waitForDone(3000);
    for (const ChannelOutput &output : m_outputs) {
        if (output.ring && !output.outputKey.isNull())
            m_audioEngine.mixer().resetInputStrip(output.outputKey);
    }
}

// Brings the outputs in line with the keys of the two replay inputs. An output whose key did not
// change is skipped, so its ring and picture survive changes to other inputs. inFlight is left
// alone because a running decode clears it itself.
void ReplayPlayer::syncOutputs()
{
    const ReplayState &replay = m_engine.state().replay;
    const std::array<QUuid, 2> keys{replay.hasInput ? replay.inputAKey : QUuid(),
                                    replay.hasInput ? replay.inputBKey : QUuid()};
    for (int c = 0; c < 2; ++c) {
        ChannelOutput &output = m_outputs[size_t(c)];
        std::lock_guard lock(m_mutex);
        if (output.outputKey == keys[size_t(c)])
            continue;
        if (output.ring && !output.outputKey.isNull())
            m_audioEngine.mixer().resetInputStrip(output.outputKey);
        output.ring.reset();
        output.outputKey = keys[size_t(c)];
        output.currentValid = false;
        output.pending = false;
        output.lastPicture = QImage();
        output.soundPrimed = false;
        if (!output.outputKey.isNull()) {
            output.ring = m_audioEngine.mixer().addInput(
                output.outputKey, c == 0 ? QStringLiteral("Replay A") : QStringLiteral("Replay B"));
        }
    }
    if (!replay.hasInput) {
        std::lock_guard lock(m_mutex);
        for (int c = 2; c < 4; ++c) {
            m_outputs[size_t(c)].lastPicture = QImage();
            m_outputs[size_t(c)].currentValid = false;
        }
        m_thumbnails.fill(CameraThumbnail());
    }
}

// Walks two channels, or four in quad mode. A channel that follows A takes position, playing state
// and transition from A but keeps its own camera, which gives several angles of one moment.
void ReplayPlayer::onFrameTick()
{
    const qint64 clock = m_clock ? m_clock() : m_tickClock.elapsed();
    // The first tick has no predecessor and counts as 0 ms.
    const double elapsed = m_previousTick < 0 ? 0.0 : double(clock - m_previousTick);
    m_previousTick = clock;
    const ReplayState &replay = m_engine.state().replay;
    if (!replay.hasInput)
        return;
    if (m_rescanTimer.elapsed() >= (replay.recording ? 100 : 500)) {
        m_reader.rescan();
        m_rescanTimer.restart();
    }
    const int channels = replay.quadMode ? 4 : 2;
    for (int e = 0; e < channels; ++e) {
        const bool followsA = replay.channelFollowsA(e);
        const ReplayChannel &own = replay.channels[size_t(e)];
        const ReplayChannel &s = followsA ? replay.channels[0] : own;
        const int camera = boundedCamera(own.camera);
        const ReplayCameraSource &source = replay.session.cameras[size_t(camera - 1)];
        if (replay.options.showLiveSources && replay.live && !s.playing && !playsClip(s) &&
            source.kind == ReplayCameraSource::Input) {
            const QImage live = m_mediaCache.image(source.input);
            if (!live.isNull()) {
                QUuid key;
                {
                    std::lock_guard lock(m_mutex);
                    key = m_outputs[size_t(e)].outputKey;
                    // The output now shows a live picture, so the last decoded request must not
                    // pass as current once replay resumes.
                    m_outputs[size_t(e)].currentValid = false;
                    m_outputs[size_t(e)].lastPicture = live;
                }
                if (!key.isNull())
                    m_mediaCache.setImage(key, live);
                continue;
            }
        }
        qint64 position = followsA ? replay.channels[0].positionMs : own.positionMs;
        // A position of 0 or less means the newest time; without a clock for that, the largest
        // value is used.
        if (position <= 0)
            position = m_replayNow ? m_replayNow() : std::numeric_limits<qint64>::max();
        DecodeRequest request;
        request.camera = camera;
        request.main = m_reader.findFrame(camera, position);
        if (s.transitioning && s.transitionProgress < 1.0) {
            request.secondCamera = followsA ? camera : boundedCamera(s.fromCamera);
            request.second = m_reader.findFrame(request.secondCamera, s.fromPositionMs);
            // Sixteen mix steps: a progress of 0.5 gives level 8, and 0.99 gives 15. Ticks within
            // one step can then make equal requests and share a decode.
            request.mixLevel = std::clamp(int(s.transitionProgress * 16.0), 0, 15);
        }
        request.blank = request.main.segment < 0;

        std::unique_lock lock(m_mutex);
        ChannelOutput &output = m_outputs[size_t(e)];
        if (output.currentValid && request.sameAs(output.current))
            continue;
        // One decode per channel at a time. A later request overwrites the parked one, so a slow
        // decode skips frames instead of building a queue.
        if (output.inFlight) {
            output.pendingRequest = request;
            output.pending = true;
            continue;
        }
        output.inFlight = true;
        output.current = request;
        output.currentValid = true;
        lock.unlock();
        m_decoders.start(platform::guarded(
            lcReplay(), "replay decoder", [this, e, request] { decodeChannel(e, request); }));
    }
    writeOutputSound(0, elapsed);
    writeOutputSound(1, elapsed);
}

// Runs on a worker and loops until no different request is parked, so inFlight stays set across
// several pictures. If the outgoing frame of a transition cannot be read, the main frame goes out
// unmixed.
void ReplayPlayer::decodeChannel(int channel, DecodeRequest request)
{
    const QSize size = channel < 2 ? QSize() : quadDecodeSize;
    for (;;) {
        QImage picture;
        if (request.blank) {
            picture = QImage(192, 108, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::black);
        } else {
            picture = m_reader.readFrame(request.camera, request.main, size)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (request.mixLevel >= 0 && !picture.isNull()) {
                const QImage outgoing = m_reader.readFrame(request.secondCamera, request.second, size);
                if (!outgoing.isNull()) {
                    QPainter painter(&picture);
                    // The outgoing frame fades over the new one: level 0 covers it fully, 8 leaves
                    // half, 15 leaves 0.0625.
                    painter.setOpacity(1.0 - request.mixLevel * 0.0625);
                    painter.drawImage(picture.rect(), outgoing);
                }
            }
        }
        QUuid key;
        {
            std::lock_guard lock(m_mutex);
            // Read after the decode, since the inputs may have changed meanwhile. Channels 2 and 3
            // have no key and only keep their picture.
            key = m_outputs[size_t(channel)].outputKey;
        }
        if (!picture.isNull() && !key.isNull())
            m_mediaCache.setImage(key, picture);

        std::lock_guard lock(m_mutex);
        ChannelOutput &output = m_outputs[size_t(channel)];
        if (picture.isNull())
            output.currentValid = false; // tried again on the next tick
        else
            output.lastPicture = picture;
        // Looking for a parked request and clearing inFlight happen under one lock, so a tick
        // cannot park a request that nobody picks up.
        if (!output.pending || output.pendingRequest.sameAs(request)) {
            output.pending = false;
            output.inFlight = false;
            return;
        }
        request = output.pendingRequest;
        output.pending = false;
        output.current = request;
    }
}

QImage ReplayPlayer::channelImage(int channel) const
{
    if (channel < 0 || channel > 3)
        return QImage();
    std::lock_guard lock(m_mutex);
    return m_outputs[size_t(channel)].lastPicture;
}

std::shared_ptr<audio::AudioRing> ReplayPlayer::outputRing(int channel) const
{
    if (channel < 0 || channel > 1)
        return nullptr;
    std::lock_guard lock(m_mutex);
    return m_outputs[size_t(channel)].ring;
}

// Starts at most one decode per camera; a call during it is dropped, so callers repeat the
// request. A finished frame is not decoded again, but one that gave no picture is. Where nothing
// is recorded the old picture is cleared.
void ReplayPlayer::requestThumbnail(int camera, qint64 timeMs)
{
    if (camera < 1 || camera > 8)
        return;
    const FrameRef ref = m_reader.findFrame(camera, timeMs);
    {
        std::lock_guard lock(m_mutex);
        CameraThumbnail &thumbnail = m_thumbnails[size_t(camera - 1)];
        if (thumbnail.inFlight || (sameFrame(ref, thumbnail.key) && !thumbnail.picture.isNull()))
            return;
        thumbnail.key = ref;
        if (ref.segment < 0) {
            thumbnail.picture = QImage();
            return;
        }
        thumbnail.inFlight = true;
    }
    m_decoders.start(platform::guarded(lcReplay(), "replay decoder", [this, camera, ref] {
        const QImage picture = m_reader.readFrame(camera, ref, thumbnailSize);
        std::lock_guard lock(m_mutex);
        m_thumbnails[size_t(camera - 1)].picture = picture;
        m_thumbnails[size_t(camera - 1)].inFlight = false;
    }));
}

QImage ReplayPlayer::thumbnail(int camera) const
{
    if (camera < 1 || camera > 8)
        return QImage();
    std::lock_guard lock(m_mutex);
    return m_thumbnails[size_t(camera - 1)].picture;
}

// Samples and position change under one lock, so that an old position is never applied to new
// music.
void ReplayPlayer::setMusic(const QString &path, std::vector<float> samples)
{
    std::lock_guard lock(m_mutex);
    m_musicPath = path;
    m_music = std::move(samples);
    m_musicPosition = 0;
}

QString ReplayPlayer::musicPath() const
{
    std::lock_guard lock(m_mutex);
    return m_musicPath;
}

// A frame is one left and one right sample: 96000 floats are 48000 frames.
qint64 ReplayPlayer::musicFrames() const
{
    std::lock_guard lock(m_mutex);
    return qint64(m_music.size() / 2);
}

} // namespace kelm::replay
