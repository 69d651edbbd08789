#include "render/video/alphamasks.h"

#include "render/video/lut3d.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>
#include <algorithm>
#include <list>

namespace kelm::video {

namespace {

struct AlphaMaskEntry
{
    QString path;
    QSize size;
    QDateTime time; // of the version read (or being read); invalid for a missing file
    qint64 bytes = -1;
    QImage picture;
    bool loading = false;

    bool isFor(const QString &p, QSize s) const { return path == p && size == s; }
    bool isVersion(const QDateTime &t, qint64 b) const { return time == t && bytes == b; }
};

struct AlphaMaskStore
{
    QMutex mutex;
    QWaitCondition loaded;
    std::list<AlphaMaskEntry> entries; // most recently used first
};

// Never destroyed: loads still running on the pool at exit must find it.
AlphaMaskStore &alphaMaskStore()
{
    static AlphaMaskStore *store = new AlphaMaskStore;
    return *store;
}

QImage readAlphaMask(const QString &path, QSize size)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage read = reader.read();
    if (read.isNull())
        return {};
    return read.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// Called with the mutex held; loads in progress are never dropped.
void dropLeastRecentMasks(AlphaMaskStore &store)
{
    auto it = store.entries.end();
    while (store.entries.size() > std::size_t(kAlphaMaskCacheCapacity) && it != store.entries.begin()) {
        --it;
        if (!it->loading)
            it = store.entries.erase(it);
    }
}

void startAlphaMaskLoad(const QString &path, QSize size, const QDateTime &time, qint64 bytes)
{
    QThreadPool::globalInstance()->start([path, size, time, bytes] {
        QImage picture = readAlphaMask(path, size);
        AlphaMaskStore &store = alphaMaskStore();
        QMutexLocker lock(&store.mutex);
        for (AlphaMaskEntry &entry : store.entries)
            if (entry.isFor(path, size) && entry.loading && entry.isVersion(time, bytes)) {
                entry.picture = std::move(picture);
                entry.loading = false;
            }
        dropLeastRecentMasks(store);
        noteEffectFileLoaded();
        store.loaded.wakeAll();
    });
}

} // namespace

AlphaMaskLookup findAlphaMask(const QString &path, QSize size, bool wait)
{
    if (path.isEmpty() || size.isEmpty())
        return {};
    const QFileInfo info(path);
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    const qint64 bytes = info.exists() ? info.size() : -1;
    AlphaMaskStore &store = alphaMaskStore();
    QMutexLocker lock(&store.mutex);
    const auto find = [&] {
        return std::find_if(store.entries.begin(), store.entries.end(),
                            [&](const AlphaMaskEntry &e) { return e.isFor(path, size); });
    };
    auto it = find();
    if (it == store.entries.end() || !it->isVersion(time, bytes)) {
        if (it != store.entries.end())
            store.entries.erase(it);
        store.entries.push_front({path, size, time, bytes, QImage(), true});
        it = store.entries.begin();
        startAlphaMaskLoad(path, size, time, bytes);
    } else {
        store.entries.splice(store.entries.begin(), store.entries, it);
    }
    while (wait && it != store.entries.end() && it->loading && it->isVersion(time, bytes)) {
        store.loaded.wait(&store.mutex);
        it = find();
    }
    if (it == store.entries.end() || !it->isVersion(time, bytes))
        return {QImage(), true};
    return {it->picture, it->loading};
}

} // namespace kelm::video
