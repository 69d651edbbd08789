// Splits a picture's rows (or column strips) into bands and runs them on the global thread pool.
// Every band writes only its own rows, so the result is the same as one pass on one thread.
#pragma once

#include <functional>

namespace kelm::video {

// Calls work(begin, end) for bands covering 0..count, each at least minBand long, on the calling
// thread and the pool threads that are free; blocks until all are done. One band (on the calling
// thread) when count is small or the pool has one thread. Up to bandsPerThread bands per pool
// thread: more where bands cost unlike amounts, so that no thread is left with a long last one.
void forEachBand(int count, int minBand, const std::function<void(int begin, int end)> &work, int bandsPerThread = 2);

} // namespace kelm::video
