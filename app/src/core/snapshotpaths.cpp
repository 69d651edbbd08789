/*
 * Builds and checks a snapshot's path before a picture is written. A caller's name is either
 * refused or placed directly under the snapshots folder, and the resulting path, even an empty
 * one, suits the target check, which creates the folder.
 */
#include "core/snapshotpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <QStandardPaths>

namespace kelm {

QString snapshotFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VASK/Snapshots");
}

bool callerSnapshotPath(const QString &value, QString *path, QString *error)
{
    const QString name = value.trimmed();
    if (name.isEmpty()) {
        path->clear();
        return true;
    }
    const bool separators = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
    const bool controls = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 32; });
    if (separators || controls || name == QLatin1String(".") || name == QLatin1String("..")) {
        *error = QStringLiteral("Snapshot path must be a file name inside the snapshots folder.");
        return false;
    }
    // Only the part after the last dot counts: "shot" and "shot.PNG" pass, "shot.png.txt" fails.
    // No suffix is added here.
    const QString suffix = QFileInfo(name).suffix();
    if (!suffix.isEmpty() && suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) != 0) {
        *error = QStringLiteral("Snapshot file name must end in .png.");
        return false;
    }
    *path = snapshotFolder() + QLatin1Char('/') + name;
    return true;
}

bool prepareSnapshotTarget(const QString &path, QString *error)
{
    // For an empty path the name snapshot.png only serves the check, so the error text names the
    // folder instead.
    const QFileInfo target(path.isEmpty() ? snapshotFolder() + QStringLiteral("/snapshot.png") : path);
    const QString folder = target.absolutePath();
    // A name longer than the file system takes would be refused only when the picture is written,
    // after the call had answered.
    constexpr qsizetype maxFileNameBytes = 255;
    // The limit is in encoded bytes: 100 Hangul syllables take 300 in UTF-8 and are refused. The
    // order matters, as mkpath must run before the folder is tested.
    if (QFile::encodeName(target.fileName()).size() > maxFileNameBytes || !QDir().mkpath(folder) || !QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()
        || (target.exists() && (!target.isFile() || !target.isWritable()))) {
        *error = QStringLiteral("Snapshot cannot be written to %1.").arg(path.isEmpty() ? folder : path);
        return false;
    }
    return true;
}

} // namespace kelm
