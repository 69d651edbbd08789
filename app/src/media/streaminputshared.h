// The record a network stream input shares with its reader and presenter threads. The source
// fills it before the threads start and cuts it loose at stop; a thread left running after a stop
// touches only this record, never the sinks of a newer run.
#pragma once

#include "media/streamopenplan.h"
#include "media/streampacing.h"

#include <QObject>
#include <QSize>
#include <QUuid>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace kelm {
class PictureSink;
}
namespace kelm::audio {
class AudioRing;
}

namespace kelm::media {

struct StreamShared
{
    // Guards the sinks below; never held together with stateMutex or queueMutex.
    std::mutex mutex;
    bool attached = true; // false once the source let go: nothing more reaches the sinks
    PictureSink *cache = nullptr;
    QUuid inputKey;
    QObject *owner = nullptr; // status texts are applied on its thread; null after stop
    std::function<void(const QString &)> statusCallback;
    std::shared_ptr<audio::AudioRing> ring;

    // Written before the threads start, read-only after.
    QSize outputSize;
    StreamPlan plan;
    QString title;

    std::atomic<bool> stop{false};
    std::mutex stateMutex;
    std::condition_variable wake; // after every packet read, and at stop
    std::atomic<int> running{0};  // worker threads not yet ended
    std::condition_variable exited;

    // Items wait for their steady-clock due time; the reader fills, the presenter empties.
    std::mutex queueMutex;
    StreamPictureQueue videoQueue;
    StreamSoundQueue audioQueue;

    // Pictures the presenter decoded, for the reader's statistics line.
    std::atomic<int> decodedPictures{0};
};

// Any thread: applies the text as the input's status on the owner's thread, in the order posted;
// dropped once the record is detached.
void postStreamStatus(StreamShared &shared, const QString &text);

// GUI thread: detaches the record from its sinks, raises stop and waits up to `waitMs` for both
// threads to end. True when they ended in time.
bool detachStreamShared(StreamShared &shared, int waitMs);

// Worker thread, as its last act: counts itself out and wakes the waiting source.
void leaveStreamShared(StreamShared &shared);

} // namespace kelm::media
