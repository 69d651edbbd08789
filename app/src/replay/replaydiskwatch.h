// The replay recording's watch on free disk space: the threshold below which a volume counts
// as low, the free-space reading (behind an interface, so tests can report any figure), and
// the deletion of the oldest recording start of a session. GUI thread.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelm::replay {

class FreeSpaceProbe
{
public:
    virtual ~FreeSpaceProbe() = default;
    // Bytes available to us on the volume of folder; -1 when the volume cannot be read.
    virtual qint64 availableBytes(const QString &folder) const = 0;
};

// QStorageInfo of the folder, or of its nearest existing parent.
class StorageFreeSpace final : public FreeSpaceProbe
{
public:
    qint64 availableBytes(const QString &folder) const override;
};

// One minute of recording at the current rate, at least 1 GiB.
qint64 diskSpaceThreshold(double bytesPerSecond);
// True when any folder's volume reports fewer available bytes than the threshold.
bool diskSpaceLow(const FreeSpaceProbe &probe, const QStringList &folders, qint64 threshold);
// Removes every file of the session's oldest recording start ("stream-<date>-<time>-") except
// the files in inUse (absolute paths); returns the files removed.
QStringList deleteOldestRecording(const QString &sessionFolder, const QStringList &inUse);

} // namespace kelm::replay
