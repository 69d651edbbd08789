// The hand-over of tapped sound from the audio thread to a recorder's own thread: blocks of
// interleaved 48 kHz floats in a bounded queue that counts the frames it had to drop.
// push: audio thread; takeAll, clear, droppedFrames: any thread. Each call holds the lock briefly.
#pragma once

#include "audio/audioroute.h"

#include <QtGlobal>

#include <deque>
#include <mutex>
#include <vector>

namespace kelm::media {

class SoundBlockQueue
{
public:
    struct Block
    {
        std::vector<float> samples;
        int channels = 2;
        qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
    };

    static constexpr size_t blockLimit = 3000; // ~30 s of 480-frame blocks

    void push(Block block)
    {
        std::lock_guard lock(m_mutex);
        m_blocks.push_back(std::move(block));
        while (m_blocks.size() > blockLimit) {
            m_dropped += m_blocks.front().frames();
            m_blocks.pop_front();
        }
    }

    std::deque<Block> takeAll()
    {
        std::deque<Block> taken;
        std::lock_guard lock(m_mutex);
        taken.swap(m_blocks);
        return taken;
    }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_blocks.clear();
        m_dropped = 0;
    }

    qint64 droppedFrames() const
    {
        std::lock_guard lock(m_mutex);
        return m_dropped;
    }

private:
    mutable std::mutex m_mutex;
    std::deque<Block> m_blocks;
    qint64 m_dropped = 0;
};

// The interleaved channels a route tap delivers: two per mix of a mix route, two for an input.
inline int routeTapChannels(const audio::AudioRoute &route)
{
    return route.input.isNull() ? 2 * int(route.buses.size()) : 2;
}

} // namespace kelm::media
