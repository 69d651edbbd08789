// The pacing of a network stream input: a clock that turns the sender's time stamps into
// steady-clock due times delayed by the input's buffer, and the bounded queues between the
// reader and the presenter. Pictures wait as compressed packets, so a long buffer costs little
// memory; they are decoded when they fall due. Each object belongs to one connection (clock) or
// is guarded by the record's queueMutex (queues).
#pragma once

#include "media/ffmpeg/libavhandles.h"

#include <QtGlobal>

#include <deque>
#include <memory>
#include <vector>

namespace kelm::media {

struct StreamVideoDecoder;

// All values are milliseconds; due times are of the steady clock.
class StreamClock
{
public:
    // The due time of time stamp t at `now`. Jumps of the sender's time (more than 5 s ahead or
    // 1 s back) anchor the clock afresh; a due time more than 500 ms late or more than the buffer
    // plus 1.5 s early re-anchors it so that the item is due at once (*reanchored set). Items
    // that keep arriving early for 2 s (the backlog a connection's stream probing leaves behind)
    // move the clock forward by the least of those early times, so that no more than the buffer
    // is added for long.
    qint64 due(qint64 t, qint64 now, int bufferMs, bool *reanchored = nullptr);
    bool anchored() const { return m_anchored; }

private:
    bool m_anchored = false;
    qint64 m_anchorPts = 0;
    qint64 m_anchorWall = 0;
    qint64 m_maxPts = 0;
    qint64 m_windowStart = 0;
    qint64 m_leastEarly = 0; // ms before its due time that items arrived in this window, at least
};

// Steady-clock milliseconds.
qint64 streamNowMs();

// Pictures a connection may hold back: enough for the buffer and the clock's 1.5 s of slack at
// the stream's frame rate (60 when unknown), never fewer than 16.
int streamPictureQueueLimit(int bufferMs, double frameRate);

// One compressed picture and the decoder it belongs to (a newer connection brings a new one).
struct QueuedPicture
{
    qint64 dueMs = 0;
    PacketPtr packet;
    std::shared_ptr<StreamVideoDecoder> decoder;
    bool key = false; // decoding can start here
};

struct QueuedSound
{
    qint64 dueMs = 0;
    std::vector<float> samples; // interleaved stereo at 48 kHz
};

// Compressed pictures in decode order. Over its limit it drops whole runs from the oldest up to
// the next key picture (a decoder fed half a run would show broken pictures); with no key
// picture left it drops everything and waits for the next key picture.
class StreamPictureQueue
{
public:
    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }
    void push(QueuedPicture picture);
    // Every picture at the front due by `now`, in order.
    std::vector<QueuedPicture> takeDue(qint64 now);
    bool empty() const { return m_items.empty(); }
    int size() const { return int(m_items.size()); }
    qint64 frontDue() const { return m_items.front().dueMs; }
    const QueuedPicture &front() const { return m_items.front(); }
    // Pictures dropped since the queue was made.
    qint64 dropped() const { return m_dropped; }
    void clear();

private:
    std::deque<QueuedPicture> m_items;
    int m_limit = 16;
    bool m_awaitKey = false;
    qint64 m_dropped = 0;
};

// Sound blocks; more than `limit` drop the oldest.
class StreamSoundQueue
{
public:
    static constexpr int kLimit = 2000;
    void push(QueuedSound sound);
    std::vector<QueuedSound> takeDue(qint64 now);
    bool empty() const { return m_items.empty(); }
    int size() const { return int(m_items.size()); }
    qint64 frontDue() const { return m_items.front().dueMs; }
    void clear() { m_items.clear(); }

private:
    std::deque<QueuedSound> m_items;
};

} // namespace kelm::media
