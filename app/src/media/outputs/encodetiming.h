// The clock arithmetic of an encoding job: which picture index a frame of the render clock gets,
// and which audio-clock sample becomes the writer's sample time 0. A plain value; the frame
// sink of one job uses it (one thread at a time).
#pragma once

#include "media/outputs/recordingtimeline.h"

#include <QtGlobal>

namespace kelm {

// A route's sound offset against the picture, limited to two seconds either way.
constexpr int clampAudioOffsetMs(int ms)
{
    return ms < -2000 ? -2000 : (ms > 2000 ? 2000 : ms);
}

} // namespace kelm

namespace kelm::media {

class PictureClock
{
public:
    // openTimeNs: render clock when the writer opened; openSample: audio clock (48 kHz frames)
    // then; delayMs: the route's offset (clamped), positive plays the sound later.
    void reset(qint64 openTimeNs, qint64 openSample, double fps, int delayMs);

    // The index of a frame stamped frameTimeNs, or -1 for a frame earlier than the open time
    // (never encoded). Indexes rise by at least one per frame; a frame more than a frame late,
    // or the second of two successive frames over half a frame late, catches up to its time.
    qint64 indexFor(qint64 frameTimeNs);

    qint64 openTimeNs() const { return m_openTimeNs; }
    qint64 firstFrameNs() const { return m_firstFrameNs; }
    qint64 lastIndex() const { return m_index.lastIndex; }
    // The audio-clock sample of writer sample time 0; -1 until the first frame.
    qint64 soundBase() const { return m_soundBase; }

private:
    qint64 m_openTimeNs = 0;
    qint64 m_openSample = 0;
    double m_fps = 30.0;
    int m_delayMs = 0;
    qint64 m_firstFrameNs = -1;
    qint64 m_soundBase = -1;
    FrameIndexState m_index;
};

} // namespace kelm::media
