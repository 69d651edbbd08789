/*
 * Holds back pictures in a time-stamped queue and sound in a ring of fixed length. The picture
 * side releases by time and may skip pictures, while the sound side moves by sample count and
 * loses none between calls to configure().
 */
#include "media/externaldelays.h"

#include <algorithm>

namespace kelm::media {

QImage FrameDelay::process(const QImage &picture, qint64 timeNs, qint64 *outTime)
{
    if (delay <= 0) {
        // Swapping with an empty temporary drops the held pictures and the queue's storage when
        // the delay is turned off.
        std::deque<std::pair<qint64, QImage>>().swap(queue);
        *outTime = timeNs;
        return picture;
    }
    queue.emplace_back(timeNs, picture);
    QImage result;
    *outTime = 0;
    // With a delay of 100 ms at time 1000 ms, everything stamped up to 900 ms is removed and the
    // last one removed is returned.
    while (!queue.empty() && queue.front().first <= timeNs - delay) {
        *outTime = queue.front().first;
        result = std::move(queue.front().second);
        queue.pop_front();
    }
    // Bounds memory by dropping the oldest pictures beyond kMaxQueued.
    while (queue.size() > size_t(kMaxQueued))
        queue.pop_front();
    return result;
}

} // namespace kelm::media

namespace kelm::audio {

void AudioDelayLine::configure(int channels, int delayFrames)
{
    m_channels = std::clamp(channels, 1, 16);
    m_delay = std::max(delayFrames, 0);
    m_position = 0;
    // The ring holds exactly the delay, so its length alone sets the shift. Configuring again
    // discards the sound still inside.
    m_ring.assign(size_t(m_channels) * size_t(m_delay), 0.0f);
}

void AudioDelayLine::process(float *samples, int frames)
{
    if (m_delay <= 0 || frames <= 0)
        return;
    for (int n = 0; n < frames; ++n) {
        float *frame = samples + qsizetype(n) * m_channels;
        float *slot = m_ring.data() + qsizetype(m_position) * m_channels;
        // The slot holds the frame from m_delay frames ago; the swap outputs it and stores the new
        // one. The position carries over, so block sizes may vary.
        std::swap_ranges(frame, frame + m_channels, slot);
        if (++m_position == m_delay)
            m_position = 0;
    }
}

} // namespace kelm::audio
