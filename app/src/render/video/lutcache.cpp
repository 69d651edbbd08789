/*
 * Looks tables up by path and modification time in one process-wide cache, handing it a loader for
 * those it lacks. The waiting and non-waiting forms both go through findLut. A separate atomic
 * counter lets callers compare generations.
 */
#include "render/video/effectfiles.h"
#include "render/video/lut3d.h"

#include <QDateTime>
#include <QFileInfo>
#include <atomic>

namespace kelm::video {

namespace {

// Never destroyed: reads still running on the pool at exit must find it.
EffectFileCache<QString, QDateTime, Lut3D> &lutCache()
{
    static auto *cache = new EffectFileCache<QString, QDateTime, Lut3D>(kLutCacheCapacity);
    return *cache;
}

std::atomic<quint64> &loadGeneration()
{
    static std::atomic<quint64> generation{0};
    return generation;
}

} // namespace

LutLookup findLut(const QString &path, bool wait)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    // path is captured by value, since without wait the load may outlive the caller's string.
    const auto found = lutCache().find(path, time, wait, [path] { return loadLut(path, nullptr); });
    // Failed loads become a plain empty table.
    return {found.value.isValid() ? found.value : Lut3D{}, found.pending};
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
    return loadGeneration().load();
}

void noteEffectFileLoaded()
{
    ++loadGeneration();
}

} // namespace kelm::video
