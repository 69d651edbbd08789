/*
 * Ties a job's pictures and sound to its first accepted frame; reset must come before the first
 * indexFor.
 */
#include "media/outputs/encodetiming.h"

#include "media/outputs/recordingtimeline.h"

#include <algorithm>
#include <cmath>

namespace kelm::media {

void PictureClock::reset(qint64 openTimeNs, qint64 openSample, double fps, int delayMs)
{
    m_openTimeNs = openTimeNs;
    m_openSample = openSample;
    m_fps = fps > 0 ? fps : 30.0;
    m_delayMs = clampAudioOffsetMs(delayMs);
    m_firstFrameNs = -1;
    m_soundBase = -1;
    m_index = FrameIndexState();
}

qint64 PictureClock::indexFor(qint64 frameTimeNs)
{
    if (frameTimeNs < m_openTimeNs)
        return -1;
    if (m_firstFrameNs < 0) {
        m_firstFrameNs = frameTimeNs;
        const qint64 sinceOpen = std::llround(double(frameTimeNs - m_openTimeNs) * 48000.0 / 1e9);
        // A first frame 10 ms after opening with a 100 ms delay gives openSample + 480 - 4800; the
        // lower base makes each sample's time larger, so the sound plays later.
        m_soundBase = m_openSample + sinceOpen - qint64(m_delayMs) * 48;
        m_index = FrameIndexState();
    }
    // The recorder's rule: every output counts its pictures on the render clock alike.
    return nextFrameIndex(m_index, frameTimeNs - m_firstFrameNs, m_fps);
}

} // namespace kelm::media
