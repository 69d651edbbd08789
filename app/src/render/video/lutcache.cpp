#include "render/video/lut3d.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>
#include <atomic>

namespace kelm::video {

namespace {

struct LutCacheEntry
{
    QDateTime time; // the modification time the table was (or is being) read for
    Lut3D lut;
    bool loading = false;
    quint64 lastUse = 0;
};

struct LutCacheStore
{
    QMutex mutex;
    QWaitCondition loaded;
    QHash<QString, LutCacheEntry> entries;
    quint64 uses = 0;
    std::atomic<quint64> generation{0};
};

// Never destroyed: loads still running on the pool at exit must find it.
LutCacheStore &lutCacheStore()
{
    static LutCacheStore *store = new LutCacheStore;
    return *store;
}

// Called with the mutex held; loads in progress are never dropped.
void dropLeastRecentLuts(LutCacheStore &store)
{
    while (store.entries.size() > kLutCacheCapacity) {
        auto oldest = store.entries.end();
        for (auto it = store.entries.begin(); it != store.entries.end(); ++it)
            if (!it->loading && (oldest == store.entries.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        if (oldest == store.entries.end())
            return;
        store.entries.erase(oldest);
    }
}

void startLutLoad(const QString &path, const QDateTime &time)
{
    QThreadPool::globalInstance()->start([path, time] {
        Lut3D lut = loadLut(path, nullptr);
        LutCacheStore &store = lutCacheStore();
        QMutexLocker lock(&store.mutex);
        auto it = store.entries.find(path);
        if (it != store.entries.end() && it->loading && it->time == time) {
            it->lut = std::move(lut);
            it->loading = false;
        }
        dropLeastRecentLuts(store);
        noteEffectFileLoaded();
        store.loaded.wakeAll();
    });
}

} // namespace

LutLookup findLut(const QString &path, bool wait)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    LutCacheStore &store = lutCacheStore();
    QMutexLocker lock(&store.mutex);
    auto it = store.entries.find(path);
    if (it == store.entries.end() || it->time != time) {
        LutCacheEntry entry;
        entry.time = time;
        entry.loading = true;
        it = store.entries.insert(path, entry);
        startLutLoad(path, time);
    }
    it->lastUse = ++store.uses;
    while (wait && it != store.entries.end() && it->loading && it->time == time) {
        store.loaded.wait(&store.mutex);
        it = store.entries.find(path);
    }
    if (it == store.entries.end() || it->time != time)
        return {Lut3D{}, true};
    return {it->lut.isValid() ? it->lut : Lut3D{}, it->loading};
}

Lut3D cachedLut(const QString &path)
{
    return findLut(path, false).lut;
}

Lut3D cachedLutWaiting(const QString &path)
{
    return findLut(path, true).lut;
}

quint64 lutLoadGeneration()
{
    return lutCacheStore().generation.load();
}

void noteEffectFileLoaded()
{
    ++lutCacheStore().generation;
}

} // namespace kelm::video
