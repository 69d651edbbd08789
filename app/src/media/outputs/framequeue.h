// The bounded queue between a producer that must never wait (the frame tick, the audio thread)
// and one consumer thread (a writer, a stream, a recorder, an output). Pictures and sound carry
// stamps on the consumer's one timeline: a picture its frame index, a sound block the 48 kHz
// sample time of its first frame, both counted from the same instant. What does not fit is
// refused at once and counted, never queued without bound and never lost unreported.
// Producers: any thread. pop: the one consumer thread.
#pragma once

#include <QByteArray>
#include <QImage>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace kelm::media {

class FrameQueue
{
public:
    struct Item
    {
        enum Kind { Picture = 0, Sound = 1, End = 2 };
        Kind kind = Picture;
        QImage picture;      // shared with the producer, not copied
        qint64 stamp = 0;    // frame index of a picture, sample time of a sound block
        QByteArray samples;  // interleaved 32-bit float
        qint64 soundFrames = 0;
    };

    struct Limits
    {
        int pictures = 10;
        qint64 soundFrames = 480000; // ten seconds at 48 kHz
    };

    struct Counts
    {
        qint64 picturesOffered = 0; // while accepting, taken or not
        qint64 picturesDropped = 0;
        qint64 soundFramesDropped = 0;
        qint64 soundBlocksDropped = 0;
        int queuedPictures = 0;
        qint64 queuedSoundFrames = 0;
    };

    FrameQueue();
    explicit FrameQueue(Limits limits);

    // Starts accepting pushes (once; a closed or cancelled queue stays so).
    void open();
    bool accepting() const;

    // Never block. False when refused: before open and after close or cancel without counting,
    // when full with counting.
    bool pushPicture(const QImage &picture, qint64 frameIndex);
    bool pushSound(const QByteArray &samples, qint64 frames, qint64 sampleTime);
    // Appends the end marker and accepts nothing more; false when the queue was not accepting.
    bool close();
    // Empties the queue and wakes everyone; pop returns false from now on.
    void cancel();

    // Waits for the next item; false once cancelled, or closed with nothing left.
    bool pop(Item *item);
    // For producers that may wait (offline export, tests, benchmarks): true once a picture and a
    // sound block fit again, false on timeout or when the queue stopped accepting.
    bool waitForRoom(int timeoutMs);

    Counts counts() const;
    bool cancelled() const;

private:
    bool hasRoomLocked() const;

    const Limits m_limits;
    mutable std::mutex m_mutex;
    std::condition_variable m_itemReady;
    std::condition_variable m_roomFreed;
    std::deque<Item> m_items;
    Counts m_counts;
    bool m_accepting = false;
    bool m_closed = false;
    bool m_cancelled = false;
};

} // namespace kelm::media
