// The sound of replay outputs A and B: the recording of one audio source read at the channel's
// position, resampled at normal and higher speeds and time-stretched below them, with looping
// background music on output A while it plays events. GUI thread, inside the tick.
#include "audio/audioring.h"
#include "audio/timestretch.h"
#include "core/engine.h"
#include "replay/replayplayer.h"
#include "replay/replaystore.h"

#include <algorithm>
#include <cmath>

namespace kelm::replay {

namespace {

// A larger gap than this between the expected and the actual channel position counts as a jump and
// restarts the sound; smaller gaps are absorbed by the next read.
constexpr double resyncDriftMs = 250.0;
constexpr double stretchLeadMs = 64.0;
constexpr int stretchOverfillFrames = 27072;

qint64 framesFor(double ms)
{
    // Rounds to the nearest whole frame: 16.67 ms at 48 kHz is 800.16, so 800 frames.
    return std::lround(ms * replaySampleRate / 1000.0);
}

// Left from channel 0, right from channel 1 (the same one for mono sound).
void mapToStereo(const float *in, int channels, int frames, float *out)
{
    // Mono makes this 0, so both sides read the same sample; with more than two channels the rest
    // are left out.
    const int right = std::min(1, channels - 1);
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = in[size_t(i) * channels];
        out[2 * i + 1] = in[size_t(i) * channels + right];
    }
}

} // namespace

// Camera 1-8, or 9 for the master recording; a camera without recorded sound gives 9.
int ReplayPlayer::soundSourceFor(int channel) const
{
    const ReplayState &replay = m_engine.state().replay;
    const QString text =
        (replay.audioSourceOverride.isEmpty() ? replay.session.audioSource : replay.audioSourceOverride).trimmed();
    int source = masterSoundNumber;
    if (text.compare(QLatin1String("Follow"), Qt::CaseInsensitive) == 0) {
        source = replay.channels[size_t(channel)].camera;
    } else if (text.startsWith(QLatin1String("Camera"), Qt::CaseInsensitive)) {
        bool ok = false;
        // toInt skips leading blanks, so "Camera3" and "Camera 3" both give 3; text that is no
        // number falls back to the master recording.
        source = text.mid(6).toInt(&ok);
        if (!ok)
            source = masterSoundNumber;
    }
    if (source < 1 || source > 8 || m_reader.audioChannels(source) < 1)
        source = masterSoundNumber;
    return source;
}

// Produces exactly the frames that fit in elapsedMs: it reads the recording from where the last
// tick ended up to the channel's present position, fits that span to the tick, adds music and
// writes the block to the ring. Pausing, playing backward or fast winding clears soundPrimed, so
// the next audible tick starts afresh at the channel position.
void ReplayPlayer::writeOutputSound(int channel, double elapsedMs)
{
    ChannelOutput &output = m_outputs[size_t(channel)];
    if (!output.ring || elapsedMs <= 0)
        return;
    const ReplayState &replay = m_engine.state().replay;
    const ReplayChannel &s = replay.channelFollowsA(channel) ? replay.channels[0] : replay.channels[size_t(channel)];
    const double speed = s.fastMultiple > 0 ? s.fastMultiple
                         : playsClip(s)     ? s.clips.at(s.clipIndex).speed
                                            : s.speed;
    const int source = soundSourceFor(channel);
    // Sound of the new source must not be joined to the old position, so the next block
    // resynchronizes and clears the ring.
    if (source != output.soundSource) {
        output.soundSource = source;
        output.soundPrimed = false;
    }
    const int n = m_reader.audioChannels(source);
    const bool play = s.playing && !s.backward && s.fastMultiple <= 0 && n >= 1 &&
                      (speed >= 0.999 || (speed > 0.05 && replay.options.audioBelow100));
    const bool musicWanted = channel == 0 && s.playing && playsClip(s);
    bool mixMusic = false;
    {
        std::lock_guard lock(m_mutex);
        // Music can play without recorded sound, for instance over a slow clip when audioBelow100
        // is off. Switching only the music option off keeps m_musicPosition; it goes back to 0
        // when the clip playback on output A ends.
        mixMusic = musicWanted && replay.music && !m_music.empty();
        if (!musicWanted)
            m_musicPosition = 0;
    }
    if (!play && !mixMusic) {
        output.soundPrimed = false;
        return;
    }
    const int frames = int(framesFor(elapsedMs));
    if (frames < 1)
        return;
    std::vector<float> buffer(size_t(frames) * 2, 0.0f);
    const double g = double(replay.channelPositionMs(channel));

    if (play) {
        // Where this tick's sound begins: at position 5000 ms, speed 1 and 20 ms elapsed, h is
        // 4980.
        const double h = g - speed * elapsedMs;
        if (!output.soundPrimed || std::abs(g - output.soundPositionMs - speed * elapsedMs) > resyncDriftMs) {
            output.soundPositionMs = h;
            output.ring->clear();
            output.soundPrimed = true;
            output.stretchPrimed = false;
        }
        if (speed < 0.999) {
            if (!output.stretcher)
                output.stretcher = std::make_shared<audio::TimeStretch>();
            audio::TimeStretch &stretch = *output.stretcher;
            // Input queued for another channel count, or too much of it, is thrown away and
            // feeding restarts at the beginning of this tick. The start is clamped to 0 because h
            // can be negative near the beginning.
            if (!output.stretchPrimed || stretch.channels() != n || stretch.queuedFrames() > stretchOverfillFrames) {
                stretch.reset(n);
                output.stretchFeedMs = std::max(h, 0.0);
                output.stretchPrimed = true;
            }
            stretch.setSpeed(speed);
            // Feeds only what is missing up to the lead. At speed 0.5 with 20 ms ticks the first
            // feed covers 10 + 64 ms, which is 3552 frames; later ticks add about 10 ms each while
            // 20 ms are pulled.
            if (output.stretchFeedMs < g + stretchLeadMs) {
                const qint64 k = framesFor(g + stretchLeadMs - output.stretchFeedMs);
                if (k > 0) {
                    const std::vector<float> recorded = m_reader.readAudio(output.stretchFeedMs, int(k), source);
                    stretch.push(recorded.data(), int(k));
                    output.stretchFeedMs += double(k) * 1000.0 / replaySampleRate;
                }
            }
            std::vector<float> stretched(size_t(frames) * size_t(n), 0.0f);
            stretch.pull(stretched.data(), frames);
            mapToStereo(stretched.data(), n, frames, buffer.data());
            output.soundPositionMs = g;
        } else {
            // When the position has not advanced there is nothing to read, and the block stays
            // silent apart from music.
            if (g - output.soundPositionMs > 0) {
                // The stretcher's queue is stale once sound has run past it at normal speed, so
                // the next slow passage must refill it.
                output.stretchPrimed = false;
                const qint64 k = framesFor(g - output.soundPositionMs);
                const int l = int(std::max<qint64>(k, 1));
                const int last = int(std::max<qint64>(k - 1, 0));
                const std::vector<float> src = m_reader.readAudio(output.soundPositionMs, l, source);
                const int width = std::max(n, 1);
                for (int i = 0; i < frames; ++i) {
                    // Linear interpolation spreads l source frames over the output frames. At
                    // speed 2 a 20 ms tick reads 1920 frames for 960, so p advances by 2 per
                    // output frame. Clamping to last keeps j and j2 inside src.
                    const double p = double(i) * l / frames;
                    const int j = std::min(int(p), last);
                    const int j2 = std::min(j + 1, last);
                    const float f = float(p - j);
                    for (int c = 0; c < 2; ++c) {
                        const int sc = std::min(c, width - 1);
                        const float a = src[size_t(j) * width + sc];
                        const float b = src[size_t(j2) * width + sc];
                        buffer[size_t(i) * 2 + c] = a + (b - a) * f;
                    }
                }
            }
            output.soundPositionMs = g;
        }
    } else {
        output.soundPrimed = false;
    }

    if (mixMusic) {
        std::lock_guard lock(m_mutex);
        // The lock was released after mixMusic was worked out, so the length is read again before
        // it serves as a divisor.
        const qint64 musicFrames = qint64(m_music.size() / 2);
        if (musicFrames > 0) {
            for (int i = 0; i < frames; ++i) {
                // The modulo wraps inside a block too, so music shorter than one tick still loops
                // without a gap.
                const size_t at = size_t((m_musicPosition + i) % musicFrames) * 2;
                buffer[size_t(i) * 2] += m_music[at];
                buffer[size_t(i) * 2 + 1] += m_music[at + 1];
            }
            m_musicPosition = (m_musicPosition + frames) % musicFrames;
        }
    }
    output.ring->write(buffer.data(), frames);
}

} // namespace kelm::replay
