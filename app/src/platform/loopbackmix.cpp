/*
 * Keeps a queue of samples per stream and adds the queues together one block at a time. push is
 * the only driver: it fills one queue, then mixes and delivers for as long as blockReady agrees,
 * so without pushes nothing goes out.
 */
#include "platform/loopbackmix.h"

#include <algorithm>

namespace kelm::platform {

namespace {

// A stream short of a block for this long (100 ms of output) has paused.
constexpr int kPausedAfterFrames = 10 * LoopbackMix::kBlockFrames;

} // namespace

void LoopbackMix::addStream(quint32 id)
{
    m_streams.insert(id, Stream());
}

void LoopbackMix::removeStream(quint32 id)
{
    m_streams.remove(id);
}

void LoopbackMix::push(quint32 id, const float *frames, int frameCount, const Deliver &deliver)
{
    const auto it = m_streams.find(id);
    if (it == m_streams.end() || frameCount <= 0)
        return;
    Stream &s = it.value();
    if (frames)
        s.fifo.insert(s.fifo.end(), frames, frames + 2 * size_t(frameCount));
    else
        s.fifo.resize(s.fifo.size() + 2 * size_t(frameCount), 0.0f);
    // A new stream is not waited for until its first push, and a paused one is waited for again
    // from here.
    s.delivering = true;
    s.starved = 0;
    while (blockReady()) {
        mixBlock();
        if (deliver)
            deliver(m_block.data(), kBlockFrames);
    }
}

// With streams holding 480 and 200 frames, the second still delivering, the answer is no; once the
// first holds 1440 it is yes regardless.
bool LoopbackMix::blockReady() const
{
    bool all = true;
    bool any = false;
    for (const Stream &s : m_streams) {
        const int have = framesOf(s);
        if (have >= kLeadBlocks * kBlockFrames)
            return true;
        if (have >= kBlockFrames)
            any = true;
        else if (s.delivering)
            all = false;
    }
    return any && all;
}

void LoopbackMix::mixBlock()
{
    std::fill(m_block.begin(), m_block.end(), 0.0f);
    for (Stream &s : m_streams) {
        // A short stream gives what it has and is silent for the rest of the block.
        const int take = std::min(framesOf(s), kBlockFrames);
        for (int i = 0; i < 2 * take; ++i)
            m_block[size_t(i)] += s.fifo[size_t(i)];
        s.fifo.erase(s.fifo.begin(), s.fifo.begin() + 2 * take);
        if (take < kBlockFrames) {
            s.starved += kBlockFrames;
            if (s.starved >= kPausedAfterFrames)
                s.delivering = false;
        }
    }
}

} // namespace kelm::platform
