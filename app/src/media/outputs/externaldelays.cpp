/*
 * Holds pictures back by their own time stamps, not by a count of frames.
 */
#include "media/outputs/externaldelays.h"

#include <algorithm>

namespace kelm::media {

QImage FrameDelay::process(const QImage &picture, qint64 timeNs, qint64 *outTime)
{
    if (delay <= 0) {
        std::deque<std::pair<qint64, QImage>>().swap(queue);
        *outTime = timeNs;
        return picture;
    }
    queue.emplace_back(timeNs, picture);
    QImage result;
    *outTime = 0;
    // With delay 100 ms and stamps 0, 40, 80 and 120 ms, the fourth call returns the picture of 0.
    while (!queue.empty() && queue.front().first <= timeNs - delay) {
        *outTime = queue.front().first;
        result = std::move(queue.front().second);
        queue.pop_front();
    }
    while (queue.size() > size_t(kMaxQueued))
        queue.pop_front();
    return result;
}

} // namespace kelm::media
