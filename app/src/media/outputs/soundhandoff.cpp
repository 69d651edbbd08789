/*
 * Carries sound blocks from one pushing thread to one popping thread through a ring of fixed
 * slots. push() checks for room, fills the slots and then raises m_written; pop() hands out a
 * pointer into the ring and gives that slot back through m_read on its next call. Both counters
 * keep rising, and their remainder by m_slotCount gives the slot.
 */
#include "media/outputs/soundhandoff.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelm::media {

// Ten seconds in blocks of 480 make 1000 slots. Two is the minimum because push() keeps one slot
// free. The arrays depend on the counts, so the members must stay declared in this order.
SoundHandoff::SoundHandoff(int channels, int blockFrames, double seconds)
    : m_channels(std::max(channels, 1)),
      m_blockFrames(std::max(blockFrames, 1)),
      m_slotCount(std::max(2, int(std::ceil(seconds * 48000.0 / double(m_blockFrames))))),
      m_slots(new Slot[size_t(m_slotCount)]),
      m_samples(new float[size_t(m_slotCount) * size_t(m_blockFrames) * size_t(m_channels)]())
{
}

SoundHandoff::~SoundHandoff() = default;

bool SoundHandoff::push(const float *samples, int sourceChannels, int frames, qint64 sampleTime)
{
    if (frames <= 0)
        return true;
    // Rounded up: 1000 frames take three slots of 480, 480 and 40.
    const int slotsNeeded = (frames + m_blockFrames - 1) / m_blockFrames;
    const qint64 written = m_written.load(std::memory_order_relaxed);
    // The slot a pop handed out stays unwritten until the next pop releases it.
    if (written + slotsNeeded - m_read.load(std::memory_order_acquire) > m_slotCount - 1) {
        // The block is refused whole before any slot is touched. Later blocks carry their own
        // sample time, so the consumer can recognise the hole.
        m_framesDropped.fetch_add(frames, std::memory_order_relaxed);
        m_blocksDropped.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    const int copied = samples ? std::min(sourceChannels, m_channels) : 0;
    for (int part = 0; part < slotsNeeded; ++part) {
        const qint64 index = (written + part) % m_slotCount;
        const int first = part * m_blockFrames;
        const int count = std::min(m_blockFrames, frames - first);
        Slot &slot = m_slots[size_t(index)];
        // Each part gets its own time; the third part of a block at 5000 starts at 5960.
        slot.sampleTime = sampleTime + first;
        slot.frames = count;
        float *out = m_samples.get() + size_t(index) * size_t(m_blockFrames) * size_t(m_channels);
        if (copied == m_channels && sourceChannels == m_channels) {
            std::memcpy(out, samples + size_t(first) * size_t(m_channels), size_t(count) * size_t(m_channels) * sizeof(float));
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const float *in = copied > 0 ? samples + size_t(first + i) * size_t(sourceChannels) : nullptr;
            for (int ch = 0; ch < m_channels; ++ch)
                out[size_t(i) * size_t(m_channels) + size_t(ch)] = ch < copied ? in[ch] : 0.0f;
        }
    }
    // Release order after the slots are filled: a pop that sees the new count also sees their
    // contents.
    m_written.store(written + slotsNeeded, std::memory_order_release);
    m_framesPushed.fetch_add(frames, std::memory_order_relaxed);
    return true;
}

bool SoundHandoff::pop(qint64 *sampleTime, const float **samples, int *frames)
{
    // Releases the slot of the previous pop, whose samples the caller has finished with.
    m_read.store(m_taken, std::memory_order_release);
    if (m_taken >= m_written.load(std::memory_order_acquire))
        return false;
    const qint64 index = m_taken % m_slotCount;
    const Slot &slot = m_slots[size_t(index)];
    *sampleTime = slot.sampleTime;
    *frames = slot.frames;
    *samples = m_samples.get() + size_t(index) * size_t(m_blockFrames) * size_t(m_channels);
    // Advances the consumer's private position alone; m_read follows at the next pop, which keeps
    // push() off the samples just handed out.
    ++m_taken;
    return true;
}

SoundHandoff::Counts SoundHandoff::counts() const
{
    Counts c;
    // The three values are loaded one by one and may belong to slightly different moments.
    c.framesPushed = m_framesPushed.load(std::memory_order_relaxed);
    c.framesDropped = m_framesDropped.load(std::memory_order_relaxed);
    c.blocksDropped = m_blocksDropped.load(std::memory_order_relaxed);
    return c;
}

} // namespace kelm::media
