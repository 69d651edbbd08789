/*
 * Resolves links in paths that may not exist yet and tests whether one resolved path lies under
 * another.
 */
#include "core/resolvedpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace kelm {

QString resolvedPathWithMissingTail(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // Folders that do not exist yet hold no links: resolve the deepest one that exists.
    while (!QFileInfo::exists(existing)) {
        const QFileInfo step(existing);
        // At the file system root the parent is the path itself; without this stop the loop would
        // not end.
        if (step.absolutePath() == existing)
            return {};
        // Walking upwards meets the last name first, so prepending restores the order.
        missing.prepend(step.fileName());
        existing = step.absolutePath();
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty())
        return {};
    for (const QString &part : std::as_const(missing))
        resolved += QLatin1Char('/') + part;
    return QDir::cleanPath(resolved);
}

bool resolvedPathIsInside(const QString &path, const QString &root)
{
    // Compares text only, so both paths must already be resolved. The added slash keeps
    // "/data/rec2" out of "/data/rec".
    return !path.isEmpty() && !root.isEmpty()
        && (path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')));
}

} // namespace kelm
