#include "render/video/rowbands.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <vector>

namespace kelm::video {

void forEachBand(int count, int minBand, const std::function<void(int begin, int end)> &work)
{
    if (count <= 0)
        return;
    const int threads = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    const int bands = std::clamp(count / std::max(minBand, 1), 1, threads * 2);
    if (bands == 1) {
        work(0, count);
        return;
    }
    std::vector<std::pair<int, int>> ranges;
    ranges.reserve(bands);
    for (int i = 0; i < bands; ++i)
        ranges.emplace_back(int(qint64(count) * i / bands), int(qint64(count) * (i + 1) / bands));
    QtConcurrent::blockingMap(ranges, [&work](const std::pair<int, int> &range) { work(range.first, range.second); });
}

} // namespace kelm::video
