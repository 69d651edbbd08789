/*
 * Maps the sender's time stamps to steady-clock due times and holds pictures and sound until those
 * times come. The clock works from an anchor pair, one stamp and the wall time it stands for, and
 * moves the pair when the two sides drift apart. The queues keep arrival order and hand out due
 * items from the front. Nothing here locks, so callers serialise access.
 */
#include "media/streampacing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace kelm::media {
namespace {

// A steady lead of more than the slack over this window is taken out of the clock.
constexpr qint64 kEarlyWindowMs = 2000;
constexpr qint64 kEarlySlackMs = 20;

} // namespace

qint64 StreamClock::due(qint64 t, qint64 now, int bufferMs, bool *reanchored)
{
    if (reanchored)
        *reanchored = false;
    if (!m_anchored || t - m_maxPts > 5000 || t < m_maxPts - 1000) {
        m_anchored = true;
        m_anchorPts = t;
        m_anchorWall = now;
        m_maxPts = t;
        m_windowStart = now;
        m_leastEarly = std::numeric_limits<qint64>::max();
    }
    m_maxPts = std::max(m_maxPts, t);
    // With stamp 1000 anchored at wall time 50000 and a 200 ms buffer, stamp 1040 falls due at
    // 50000 + 40 + 200 = 50240.
    qint64 d = m_anchorWall + (t - m_anchorPts) + bufferMs;
    if (d < now - 500 || d > now + bufferMs + 1500) {
        // The sender's clock runs slow or fast against ours: due now, and later ones from here.
        m_anchorPts = t;
        m_anchorWall = now - bufferMs;
        d = now;
        if (reanchored)
            *reanchored = true;
    }
    const qint64 early = d - bufferMs - now;
    m_leastEarly = std::min(m_leastEarly, early);
    if (now - m_windowStart >= kEarlyWindowMs) {
        // An anchoring item is 0 ms early, so the window it opens never shifts the clock. If the
        // least lead in a later window is 300 ms, the due times after this one come 300 ms
        // earlier; d itself stays as computed.
        if (m_leastEarly >= kEarlySlackMs)
            m_anchorWall -= m_leastEarly;
        m_windowStart = now;
        m_leastEarly = std::numeric_limits<qint64>::max();
    }
    return d;
}

qint64 streamNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int streamPictureQueueLimit(int bufferMs, double frameRate)
{
    const double fps = frameRate > 0 && std::isfinite(frameRate) ? std::clamp(frameRate, 1.0, 240.0) : 60.0;
    const double held = double(std::clamp(bufferMs, 0, 10000) + 1500) / 1000.0;
    return std::max(16, int(std::ceil(held * fps)) + 8);
}

void StreamPictureQueue::push(QueuedPicture picture)
{
    if (m_awaitKey && !picture.key) {
        ++m_dropped;
        return;
    }
    m_awaitKey = false;
    m_items.push_back(std::move(picture));
    if (int(m_items.size()) <= m_limit)
        return;
    // The oldest run goes, up to the next key picture after the front.
    const auto next = std::find_if(m_items.begin() + 1, m_items.end(), [](const QueuedPicture &p) { return p.key; });
    m_dropped += next - m_items.begin();
    // With no later key picture this erases the one just pushed too.
    m_items.erase(m_items.begin(), next);
    if (m_items.empty())
        m_awaitKey = true;
}

std::vector<QueuedPicture> StreamPictureQueue::takeDue(qint64 now)
{
    std::vector<QueuedPicture> due;
    // Stops at the first picture not yet due, even if one behind it is, which keeps decode order.
    while (!m_items.empty() && m_items.front().dueMs <= now) {
        due.push_back(std::move(m_items.front()));
        m_items.pop_front();
    }
    return due;
}

void StreamPictureQueue::clear()
{
    m_items.clear();
    m_awaitKey = false;
}

void StreamSoundQueue::push(QueuedSound sound)
{
    m_items.push_back(std::move(sound));
    while (int(m_items.size()) > kLimit)
        m_items.pop_front();
}

std::vector<QueuedSound> StreamSoundQueue::takeDue(qint64 now)
{
    std::vector<QueuedSound> due;
    while (!m_items.empty() && m_items.front().dueMs <= now) {
        due.push_back(std::move(m_items.front()));
        m_items.pop_front();
    }
    return due;
}

} // namespace kelm::media
