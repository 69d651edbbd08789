#include "render/video/alphamasks.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <list>

namespace kelm::video {

namespace {

struct AlphaMaskEntry
{
    QString path;
    QSize size;
    QDateTime time; // invalid for a missing file
    qint64 bytes = -1;
    QImage picture;
};

struct AlphaMaskStore
{
    QMutex mutex;
    std::list<AlphaMaskEntry> entries; // most recently used first
};

// Never destroyed: processing on pool threads may still look up at exit.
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

} // namespace

QImage alphaMaskPicture(const QString &path, QSize size)
{
    if (path.isEmpty() || size.isEmpty())
        return {};
    const QFileInfo info(path);
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    const qint64 bytes = info.exists() ? info.size() : -1;
    AlphaMaskStore &store = alphaMaskStore();
    {
        QMutexLocker lock(&store.mutex);
        for (auto it = store.entries.begin(); it != store.entries.end(); ++it)
            if (it->path == path && it->size == size) {
                if (it->time == time && it->bytes == bytes) {
                    store.entries.splice(store.entries.begin(), store.entries, it);
                    return it->picture;
                }
                store.entries.erase(it);
                break;
            }
    }
    // Read without the lock: another input's lookup never waits for this file.
    AlphaMaskEntry entry{path, size, time, bytes, readAlphaMask(path, size)};
    const QImage picture = entry.picture;
    QMutexLocker lock(&store.mutex);
    store.entries.remove_if([&](const AlphaMaskEntry &e) { return e.path == path && e.size == size; });
    store.entries.push_front(std::move(entry));
    while (store.entries.size() > std::size_t(kAlphaMaskCacheCapacity))
        store.entries.pop_back();
    return picture;
}

} // namespace kelm::video
