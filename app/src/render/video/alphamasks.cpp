/*
 * Finds mask pictures in one process-wide cache keyed by path and target size. Each lookup reads
 * the file's current version from disk and hands the cache a function that reads and scales the
 * picture when it is needed.
 */
#include "render/video/alphamasks.h"

#include "render/video/effectfiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <utility>

namespace kelm::video {

namespace {

using AlphaMaskKey = std::pair<QString, QSize>;
using FileVersion = std::pair<QDateTime, qint64>; // modification time and size; invalid, -1: no file

// Never destroyed: reads still running on the pool at exit must find it.
EffectFileCache<AlphaMaskKey, FileVersion, QImage> &alphaMaskCache()
{
    static auto *cache = new EffectFileCache<AlphaMaskKey, FileVersion, QImage>(kAlphaMaskCacheCapacity);
    return *cache;
}

QImage readAlphaMask(const QString &path, QSize size)
{
    QImageReader reader(path);
    // A file whose suffix does not match its content can still be read.
    reader.setDecideFormatFromContent(true);
    const QImage read = reader.read();
    if (read.isNull())
        return {};
    return read.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

AlphaMaskLookup findAlphaMask(const QString &path, QSize size, bool wait)
{
    if (path.isEmpty() || size.isEmpty())
        return {};
    const QFileInfo info(path);
    // A missing file has a version of its own, so its later appearance counts as a change.
    const FileVersion version = info.exists() ? FileVersion(info.lastModified(), info.size()) : FileVersion(QDateTime(), -1);
    const auto found =
        alphaMaskCache().find({path, size}, version, wait, [path, size] { return readAlphaMask(path, size); });
    return {found.value, found.pending};
}

} // namespace kelm::video
