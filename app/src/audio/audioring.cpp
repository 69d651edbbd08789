/*
 * Buffers stereo frames in a circular store described by a read position and a fill count. Writing
 * discards the oldest sound when space runs out. Reading waits for the target fill, trims an
 * overfull ring, then either resamples slightly to hold the fill near its target or copies frames
 * unchanged. Running dry ends the primed state, so playback waits for the target again. The
 * private helpers rely on the caller holding the mutex.
 */
#include "audio/audioring.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace kelm::audio {

AudioRing::AudioRing(int capacity, int targetFill, int maxFill)
    : m_capacity(std::max(capacity, 1))
{
    m_targetFill = std::clamp(targetFill, 0, m_capacity);
    m_maxFill = std::clamp(maxFill, m_targetFill, m_capacity);
    m_buffer.assign(size_t(m_capacity) * 2, 0.0f);
}

// Frames must not exceed the fill, or the fill would turn negative.
void AudioRing::discardOldest(int frames)
{
    m_readPos = (m_readPos + frames) % m_capacity;
    m_fill -= frames;
}

void AudioRing::copyOut(float *out, int frames) const
{
    // Splits the copy at the end of the buffer: with capacity 10 and read position 8, 5 frames
    // come as 2 from the end and 3 from the start.
    const int first = std::min(frames, m_capacity - m_readPos);
    std::memcpy(out, m_buffer.data() + size_t(m_readPos) * 2, size_t(first) * 2 * sizeof(float));
    if (frames > first)
        std::memcpy(out + size_t(first) * 2, m_buffer.data(), size_t(frames - first) * 2 * sizeof(float));
}

void AudioRing::write(const float *frames, int count)
{
    if (count < 1)
        return;
    QMutexLocker lock(&m_mutex);
    // Only the newest frames of an oversize block can survive, so its head is skipped and counted
    // as dropped.
    if (count > m_capacity) {
        m_stats.dropped += count - m_capacity;
        frames += size_t(count - m_capacity) * 2;
        count = m_capacity;
    }
    if (m_fill + count > m_capacity) {
        // Capacity 100, fill 90 and 30 new frames discard the 20 oldest.
        const int k = std::min(m_fill, m_fill + count - m_capacity);
        discardOldest(k);
        m_stats.dropped += k;
    }
    const int start = (m_readPos + m_fill) % m_capacity;
    const int first = std::min(count, m_capacity - start);
    std::memcpy(m_buffer.data() + size_t(start) * 2, frames, size_t(first) * 2 * sizeof(float));
    if (count > first)
        std::memcpy(m_buffer.data(), frames + size_t(first) * 2, size_t(count - first) * 2 * sizeof(float));
    m_fill += count;
    m_stats.written += count;
}

int AudioRing::read(float *out, int count)
{
    QMutexLocker lock(&m_mutex);
    if (!m_primed) {
        // Silence while priming is not an underrun. The zero test makes a ring with no target wait
        // for sound too.
        if (m_fill < m_targetFill || m_fill == 0) {
            std::memset(out, 0, size_t(count) * 2 * sizeof(float));
            return 0;
        }
        m_primed = true;
        // Play starts targetFill frames behind the newest sound; what priming skips is not counted.
        // A ring without a target plays what it holds at once rather than skip it all.
        if (m_targetFill > 0 && m_fill > m_targetFill)
            discardOldest(m_fill - m_targetFill);
    }
    if (m_fill > m_maxFill) {
        // Cuts to the target rather than the maximum, so the next write does not bring on another
        // cut at once.
        const int excess = m_fill - m_targetFill;
        discardOldest(excess);
        m_stats.dropped += excess;
    }
    if (m_driftCorrection) {
        // With target 480 and fill 504 the error is 24 / 480 * 0.01 = 0.0005; it reaches the 0.005
        // limit when the fill is off by half the target.
        const double error = std::clamp(double(m_fill - m_targetFill) / std::max(m_targetFill, 1) * 0.01,
                                        -0.005, 0.005);
        // Moves a twentieth of the way on each read, so the speed changes gradually.
        m_ratio += (1.0 + error - m_ratio) * 0.05;
        const int consumed = int(count * m_ratio + m_phase);
        // The last output frame may interpolate between ring frames consumed and consumed + 1,
        // hence the two extra.
        if (m_fill >= consumed + 2) {
            const float *buffer = m_buffer.data();
            for (int i = 0; i < count; ++i) {
                const double x = i * m_ratio + m_phase;
                const int k = int(x);
                const float f = float(x - k);
                const int a = (m_readPos + k) % m_capacity;
                const int b = (a + 1) % m_capacity;
                out[2 * i] = buffer[2 * a] + (buffer[2 * b] - buffer[2 * a]) * f;
                out[2 * i + 1] = buffer[2 * a + 1] + (buffer[2 * b + 1] - buffer[2 * a + 1]) * f;
            }
            // 240 frames at ratio 1.005 from phase 0 need 241.2: 241 are discarded and 0.2 carries
            // over, keeping the joint between reads smooth.
            m_phase = count * m_ratio + m_phase - consumed;
            discardOldest(consumed);
            m_stats.read += count;
            return count;
        }
        m_ratio = 1.0;
        m_phase = 0.0;
    }
    const int n = std::min(m_fill, count);
    if (n > 0)
        copyOut(out, n);
    discardOldest(n);
    m_stats.read += n;
    if (n < count) {
        std::memset(out + size_t(n) * 2, 0, size_t(count - n) * 2 * sizeof(float));
        m_stats.underruns += count - n;
        m_primed = false;
    }
    return n;
}

void AudioRing::clear()
{
    QMutexLocker lock(&m_mutex);
    m_readPos = 0;
    m_fill = 0;
    m_primed = false;
    m_phase = 0.0;
    m_ratio = 1.0;
}

void AudioRing::setDriftCorrection(bool on)
{
    QMutexLocker lock(&m_mutex);
    // Setting the current mode again must not reset a running ratio and phase.
    if (on == m_driftCorrection || m_driftLocked)
        return;
    m_driftCorrection = on;
    m_ratio = 1.0;
    m_phase = 0.0;
}

void AudioRing::lockDriftCorrection(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_driftLocked = true;
    m_driftCorrection = on;
    m_ratio = 1.0;
    m_phase = 0.0;
}

void AudioRing::reconfigure(int targetFill, int maxFill, bool lockDrift, bool driftDefault)
{
    QMutexLocker lock(&m_mutex);
    m_targetFill = std::clamp(targetFill, 0, m_capacity);
    m_maxFill = std::clamp(maxFill, m_targetFill, m_capacity);
    m_driftLocked = lockDrift;
    // Locking here also turns correction on, whereas lockDriftCorrection can lock it off.
    m_driftCorrection = lockDrift || driftDefault;
    m_readPos = 0;
    m_fill = 0;
    m_primed = false;
    m_ratio = 1.0;
    m_phase = 0.0;
}

bool AudioRing::hasSettings(int targetFill, int maxFill, bool lockDrift) const
{
    QMutexLocker lock(&m_mutex);
    // Clamped as in reconfigure, so an out-of-range request still matches the values stored for
    // it.
    const int target = std::clamp(targetFill, 0, m_capacity);
    return m_targetFill == target && m_maxFill == std::clamp(maxFill, target, m_capacity)
        && m_driftLocked == lockDrift;
}

AudioRingStats AudioRing::stats() const
{
    QMutexLocker lock(&m_mutex);
    AudioRingStats copy = m_stats;
    copy.fill = m_fill;
    return copy;
}

int AudioRing::targetFill() const
{
    QMutexLocker lock(&m_mutex);
    return m_targetFill;
}

int AudioRing::maxFill() const
{
    QMutexLocker lock(&m_mutex);
    return m_maxFill;
}

bool AudioRing::driftCorrection() const
{
    QMutexLocker lock(&m_mutex);
    return m_driftCorrection;
}

bool AudioRing::driftLocked() const
{
    QMutexLocker lock(&m_mutex);
    return m_driftLocked;
}

double AudioRing::ratio() const
{
    QMutexLocker lock(&m_mutex);
    return m_ratio;
}

} // namespace kelm::audio
