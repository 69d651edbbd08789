// The hand-over of tapped sound from the audio thread to an encoder: a ring of blocks allocated
// once, written by the audio thread without allocating, locking or waiting, and read by the one
// thread that feeds the encoder. A block that finds the ring full is dropped and counted.
// push: the audio thread (one producer); pop: one consumer thread; counts: any thread.
#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

namespace kelm::media {

class SoundHandoff
{
public:
    struct Counts
    {
        qint64 framesPushed = 0;
        qint64 framesDropped = 0;
        qint64 blocksDropped = 0;
    };

    // Blocks of at most blockFrames frames of `channels` interleaved floats; `seconds` of sound
    // at 48 kHz fit before blocks are dropped.
    SoundHandoff(int channels, int blockFrames = 480, double seconds = 10.0);
    ~SoundHandoff();
    SoundHandoff(const SoundHandoff &) = delete;
    SoundHandoff &operator=(const SoundHandoff &) = delete;

    int channels() const { return m_channels; }

    // Copies the first channels() of every frame (missing channels, or every channel when
    // samples is null, as silence); a longer block takes several slots. False when dropped.
    bool push(const float *samples, int sourceChannels, int frames, qint64 sampleTime);

    // The oldest block: its first frame's sample time, its frames and a pointer to its samples,
    // valid until the next pop. False when the ring is empty.
    bool pop(qint64 *sampleTime, const float **samples, int *frames);

    Counts counts() const;

private:
    struct Slot
    {
        qint64 sampleTime = 0;
        int frames = 0;
    };

    const int m_channels;
    const int m_blockFrames;
    const int m_slotCount;
    std::unique_ptr<Slot[]> m_slots;
    std::unique_ptr<float[]> m_samples; // m_slotCount * m_blockFrames * m_channels
    std::atomic<qint64> m_written{0};   // slots filled, ever
    std::atomic<qint64> m_read{0};      // slots released by the consumer, ever
    qint64 m_taken = 0;                 // consumer: slot handed out by the last pop, released at the next
    std::atomic<qint64> m_framesPushed{0};
    std::atomic<qint64> m_framesDropped{0};
    std::atomic<qint64> m_blocksDropped{0};
};

} // namespace kelm::media
