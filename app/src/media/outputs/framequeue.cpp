/*
 * Hands pictures and sound from producers to a consumer through one deque behind one mutex. A push
 * checks the limits, appends under the lock and wakes the consumer after releasing it; pop lowers
 * the queued totals and wakes producers in waitForRoom. Three flags hold the life cycle: open
 * allows pushes, close ends them but lets the queued items drain, cancel throws them away.
 */
#include "media/outputs/framequeue.h"

#include <chrono>

namespace kelm::media {

FrameQueue::FrameQueue()
    : FrameQueue(Limits())
{
}

FrameQueue::FrameQueue(Limits limits)
    : m_limits(limits)
{
}

void FrameQueue::open()
{
    std::lock_guard lock(m_mutex);
    if (!m_closed && !m_cancelled)
        m_accepting = true;
}

bool FrameQueue::accepting() const
{
    std::lock_guard lock(m_mutex);
    return m_accepting;
}

bool FrameQueue::pushPicture(const QImage &picture, qint64 frameIndex)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_accepting)
            return false;
        ++m_counts.picturesOffered;
        if (m_counts.queuedPictures >= m_limits.pictures) {
            ++m_counts.picturesDropped;
            return false;
        }
        m_items.push_back({Item::Picture, picture, frameIndex, {}, 0});
        ++m_counts.queuedPictures;
    }
    m_itemReady.notify_one();
    return true;
}

bool FrameQueue::pushSound(const QByteArray &samples, qint64 frames, qint64 sampleTime)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_accepting)
            return false;
        // Compared before the block is added, so the last block taken may overshoot: at exactly
        // 480000 queued frames a block of 480 still enters, making 480480, and the next one is
        // refused.
        if (m_counts.queuedSoundFrames > m_limits.soundFrames) {
            m_counts.soundFramesDropped += frames;
            ++m_counts.soundBlocksDropped;
            return false;
        }
        m_items.push_back({Item::Sound, {}, sampleTime, samples, frames});
        m_counts.queuedSoundFrames += frames;
    }
    m_itemReady.notify_one();
    return true;
}

bool FrameQueue::close()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_accepting)
            return false;
        m_accepting = false;
        m_closed = true;
        // The marker bypasses both limits, so a full queue can still be closed, and it comes out
        // after everything queued before it.
        m_items.push_back({Item::End, {}, 0, {}, 0});
    }
    m_itemReady.notify_one();
    m_roomFreed.notify_all();
    return true;
}

void FrameQueue::cancel()
{
    {
        std::lock_guard lock(m_mutex);
        m_accepting = false;
        m_cancelled = true;
        m_items.clear();
        m_counts.queuedPictures = 0;
        m_counts.queuedSoundFrames = 0;
    }
    m_itemReady.notify_all();
    m_roomFreed.notify_all();
}

bool FrameQueue::pop(Item *item)
{
    std::unique_lock lock(m_mutex);
    // The closed-and-empty case matters once the end marker was taken: a further pop returns false
    // instead of sleeping forever.
    m_itemReady.wait(lock, [this] { return m_cancelled || !m_items.empty() || (m_closed && m_items.empty()); });
    if (m_cancelled || m_items.empty())
        return false;
    *item = std::move(m_items.front());
    m_items.pop_front();
    if (item->kind == Item::Picture)
        --m_counts.queuedPictures;
    else if (item->kind == Item::Sound)
        m_counts.queuedSoundFrames -= item->soundFrames;
    lock.unlock();
    m_roomFreed.notify_all();
    return true;
}

bool FrameQueue::hasRoomLocked() const
{
    // Mirrors the tests in pushPicture and pushSound, strict for pictures and inclusive for sound;
    // change them together.
    return m_counts.queuedPictures < m_limits.pictures && m_counts.queuedSoundFrames <= m_limits.soundFrames;
}

bool FrameQueue::waitForRoom(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    m_roomFreed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_accepting || hasRoomLocked(); });
    return m_accepting && hasRoomLocked();
}

FrameQueue::Counts FrameQueue::counts() const
{
    std::lock_guard lock(m_mutex);
    return m_counts;
}

bool FrameQueue::cancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

} // namespace kelm::media
