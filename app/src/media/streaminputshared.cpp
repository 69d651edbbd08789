/*
 * Carries status texts to the owner's thread and ends a run: detachStreamShared cuts the sinks,
 * raises stop and waits until every worker has gone through leaveStreamShared.
 */
#include "media/streaminputshared.h"

#include <QMetaObject>

#include <chrono>

namespace kelm::media {

void postStreamStatus(StreamShared &shared, const QString &text)
{
    std::lock_guard lock(shared.mutex);
    if (!shared.attached || !shared.owner || !shared.statusCallback)
        return;
    // The callback is copied: the record may be detached before the call runs.
    QMetaObject::invokeMethod(shared.owner, [callback = shared.statusCallback, text] { callback(text); },
                              Qt::QueuedConnection);
}

bool detachStreamShared(StreamShared &shared, int waitMs)
{
    {
        std::lock_guard lock(shared.mutex);
        shared.attached = false;
        shared.owner = nullptr;
    }
    {
        // Raised under the mutex, so a thread that has just tested stop and is about to wait
        // cannot miss the wake-up.
        std::lock_guard lock(shared.stateMutex);
        shared.stop = true;
    }
    shared.wake.notify_all();
    std::unique_lock lock(shared.stateMutex);
    // The predicate also covers workers that ended before this wait began.
    return shared.exited.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return shared.running.load() < 1; });
}

void leaveStreamShared(StreamShared &shared)
{
    {
        std::lock_guard lock(shared.stateMutex);
        --shared.running;
    }
    shared.exited.notify_all();
}

} // namespace kelm::media
