#include "render/video/rowbands.h"
#include "render/renderlog.h"
#include "platform/threadguard.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#ifdef __SSE2__
#include <immintrin.h>
#endif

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
    std::uint64_t generation = 0; // its place among the runs (Lobby)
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

// The newest run, where a helper that has just painted its last band looks for the next one for
// a moment before it gives its pool thread back. A pool thread that has gone to sleep takes a
// quarter of a millisecond and more to wake (far more on a busy machine), so the passes of one
// picture, which follow each other closely, would otherwise each begin on the calling thread alone.
struct Lobby
{
    std::mutex lock;
    std::shared_ptr<BandRun> newest;
    std::atomic<std::uint64_t> generation{0};

    void publish(const std::shared_ptr<BandRun> &run)
    {
        std::lock_guard locked(lock);
        run->generation = generation.load(std::memory_order_relaxed) + 1;
        newest = run;
        generation.store(run->generation, std::memory_order_release);
    }

    // The run after the one of generation seen, if one comes within the wait.
    std::shared_ptr<BandRun> next(std::uint64_t seen)
    {
        constexpr auto wait = std::chrono::microseconds(100);
        const auto until = std::chrono::steady_clock::now() + wait;
        for (int spins = 0;; ++spins) {
            if (generation.load(std::memory_order_acquire) != seen) {
                std::lock_guard locked(lock);
                return newest;
            }
#ifdef __SSE2__
            _mm_pause();
#endif
            if ((spins & 63) == 63 && std::chrono::steady_clock::now() >= until)
                return nullptr;
        }
    }
};

// Never destroyed: a helper may still be waiting in it while the program ends.
Lobby &lobby()
{
    static Lobby *const theLobby = new Lobby;
    return *theLobby;
}

// A pool thread's share: the bands of its run, then those of runs that follow soon enough.
void help(std::shared_ptr<BandRun> run)
{
    while (run) {
        run->paint();
        const std::uint64_t seen = run->generation;
        run.reset(); // the caller may be gone once its bands are done
        run = lobby().next(seen);
    }
}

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
    lobby().publish(run);
    // The calling thread is one of the painters; helpers still waiting in the lobby join too,
    // and hold their pool threads, so that no more start than the pool has.
    for (int helper = 1; helper < std::min(threads, bands); ++helper) {
        if (!pool->tryStart(platform::guarded(lcRender(), "picture bands", [run] { help(run); })))
            break;
    }
    run->paint();
    // The helpers' last bands are short: wait for them awake for a while before going to sleep,
    // which could take as long again to wake from.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(500);
    for (int spins = 0; run->done.load(std::memory_order_acquire) != run->bands; ++spins) {
#ifdef __SSE2__
        _mm_pause();
#endif
        if ((spins & 63) == 63 && std::chrono::steady_clock::now() >= until)
            break;
    }
    std::unique_lock locked(run->lock);
    run->allDone.wait(locked, [&run] { return run->done.load() == run->bands; });
}

} // namespace kelm::video
