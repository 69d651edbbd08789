#include "render/video/rowbands.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace kelm::video {

namespace {

// Bands are taken one at a time by whoever runs: the calling thread and the pool threads that
// were free. A helper that gets the processor only after every band was taken finds nothing to
// do, and the caller never waits for it: only for the bands taken.
struct BandRun
{
    const std::function<void(int, int)> *work = nullptr; // valid while a band is left undone
    int count = 0;
    int bands = 0;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex lock;
    std::condition_variable allDone;

    void paint()
    {
        for (;;) {
            const int band = next.fetch_add(1);
            if (band >= bands)
                return;
            (*work)(int(qint64(count) * band / bands), int(qint64(count) * (band + 1) / bands));
            if (done.fetch_add(1) + 1 == bands) {
                std::lock_guard locked(lock);
                allDone.notify_all();
            }
        }
    }
};

} // namespace

void forEachBand(int count, int minBand, const std::function<void(int begin, int end)> &work, int bandsPerThread)
{
    if (count <= 0)
        return;
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = std::max(1, pool->maxThreadCount());
    const int bands = std::clamp(count / std::max(minBand, 1), 1, threads * std::max(bandsPerThread, 1));
    if (bands == 1) {
        work(0, count);
        return;
    }
    auto run = std::make_shared<BandRun>();
    run->work = &work;
    run->count = count;
    run->bands = bands;
    // The calling thread is one of the painters.
    for (int helper = 1; helper < std::min(threads, bands); ++helper) {
        if (!pool->tryStart([run] { run->paint(); }))
            break;
    }
    run->paint();
    std::unique_lock locked(run->lock);
    run->allDone.wait(locked, [&run] { return run->done.load() == run->bands; });
}

} // namespace kelm::video
