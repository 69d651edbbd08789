/*
 * Measures the free space of recording folders and makes room by deleting a session's oldest
 * recording start. The threshold is computed from a data rate and handed to the check by the
 * caller, and nothing is kept between calls.
 */
#include "replay/replaydiskwatch.h"
#include "replay/replayreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

namespace kelm::replay {

qint64 StorageFreeSpace::availableBytes(const QString &folder) const
{
    QString path = folder;
    // Climbs one parent at a time until a folder exists. A root is its own parent, which ends the
    // loop with an empty path.
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).absolutePath();
        path = parent == path ? QString() : parent;
    }
    const QStorageInfo storage(path.isEmpty() ? folder : path);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

qint64 diskSpaceThreshold(double bytesPerSecond)
{
    // 20,000,000 bytes per second give 1,200,000,000; below about 17.9 million the 1 GiB floor
    // applies.
    return std::max<qint64>(1073741824LL, qint64(bytesPerSecond * 60.0));
}

bool diskSpaceLow(const FreeSpaceProbe &probe, const QStringList &folders, qint64 threshold)
{
    return std::any_of(folders.cbegin(), folders.cend(), [&](const QString &folder) {
        const qint64 available = probe.availableBytes(folder);
        // An unreadable volume (-1) does not count as low.
        return available >= 0 && available < threshold;
    });
}

QStringList deleteOldestRecording(const QString &sessionFolder, const QStringList &inUse)
{
    ReplayReader reader(sessionFolder);
    reader.rescan();
    const QStringList files = reader.files();
    QSet<QString> busy;
    for (const QString &path : inUse)
        busy.insert(QFileInfo(path).absoluteFilePath());
    const auto writing = [&busy](const QString &path) { return busy.contains(QFileInfo(path).absoluteFilePath()); };
    QStringList names;
    for (const QString &path : files) {
        if (path.endsWith(QLatin1String(".mjpg")) && !writing(path))
            names << QFileInfo(path).fileName();
    }
    if (names.isEmpty())
        return {};
    // Date and time have fixed widths, so text order is time order.
    std::sort(names.begin(), names.end());
    // "stream-yyyyMMdd-HHmmss-": every camera and sound that started in that second.
    const QString prefix = names.first().section(QLatin1Char('-'), 0, 2) + QLatin1Char('-');
    QStringList removed;
    for (const QString &path : files) {
        // A file that cannot be removed is left out of the result.
        if (QFileInfo(path).fileName().startsWith(prefix) && !writing(path) && QFile::remove(path))
            removed << path;
    }
    return removed;
}

} // namespace kelm::replay
