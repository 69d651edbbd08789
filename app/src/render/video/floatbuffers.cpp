/*
 * Keeps a few used float buffers under one mutex, so that a later request for the same size can
 * skip a fresh allocation.
 */
#include "render/video/floatbuffers.h"

#include <QMutex>
#include <deque>

namespace kelm::video {

namespace {

struct FloatBufferStore
{
    QMutex mutex;
    std::deque<std::vector<float>> kept; // newest last
};

// Never destroyed: processing on pool threads may still recycle at exit.
FloatBufferStore &floatBufferStore()
{
    static FloatBufferStore *store = new FloatBufferStore;
    return *store;
}

} // namespace

std::vector<float> takeFloatBuffer(std::size_t floats)
{
    FloatBufferStore &store = floatBufferStore();
    {
        QMutexLocker lock(&store.mutex);
        for (auto it = store.kept.rbegin(); it != store.kept.rend(); ++it)
            if (it->size() == floats) {
                std::vector<float> buffer = std::move(*it);
                // base() of a reverse iterator is the element after it, so one step further gives
                // the forward iterator of the buffer just moved out.
                store.kept.erase(std::next(it).base());
                return buffer;
            }
    }
    return std::vector<float>(floats);
}

void recycleFloatBuffer(std::vector<float> &&buffer)
{
    if (buffer.empty())
        return;
    // Declared before the locker: locals are destroyed in reverse order, so the mutex is released
    // before this memory.
    std::vector<float> dropped;
    FloatBufferStore &store = floatBufferStore();
    QMutexLocker lock(&store.mutex);
    store.kept.push_back(std::move(buffer));
    if (store.kept.size() > std::size_t(kFloatBuffersKept)) {
        dropped = std::move(store.kept.front()); // freed after the lock is let go
        store.kept.pop_front();
    }
}

} // namespace kelm::video
