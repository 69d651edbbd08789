/*
 * Gives each picture a frame number from its time stamp and fixes the sound sample that belongs to
 * picture 0. reset() comes first; the first indexFor() call at or after the opening time then sets
 * both origins, and later calls count from them. Numbers strictly increase, with gaps where
 * pictures came late.
 */
#include "media/encodetiming.h"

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
    m_lastIndex = -1;
    m_lateCount = 0;
}

qint64 PictureClock::indexFor(qint64 frameTimeNs)
{
    if (frameTimeNs < m_openTimeNs)
        return -1;
    if (m_firstFrameNs < 0) {
        m_firstFrameNs = frameTimeNs;
        const qint64 sinceOpen = std::llround(double(frameTimeNs - m_openTimeNs) * 48000.0 / 1e9);
        // One second after opening adds 48000 samples. A delay of 100 ms takes off 4800, at 48
        // samples per ms.
        m_soundBase = m_openSample + sinceOpen - qint64(m_delayMs) * 48;
        m_lastIndex = 0;
        m_lateCount = 0;
        return 0;
    }
    const double x = double(frameTimeNs - m_firstFrameNs) * m_fps / 1e9;
    const qint64 n = m_lastIndex + 1;
    qint64 index = n;
    // x is the number the time stamp asks for, n the next free one. A full frame late jumps at
    // once; half a frame late must happen twice running, so single jitter leaves no gap. With n =
    // 5 and x = 5.6 the result is 5; then n = 6 and x = 6.6 gives 7, skipping 6.
    if (x >= double(n) + 1.0) {
        index = std::llround(x);
        m_lateCount = 0;
    } else if (x >= double(n) + 0.5) {
        if (++m_lateCount >= 2) {
            index = std::llround(x);
            m_lateCount = 0;
        }
    } else {
        m_lateCount = 0;
    }
    m_lastIndex = std::max(index, n);
    return m_lastIndex;
}

} // namespace kelm::media
