/*
 * Decides whether a path lies in the recording folder or in the folder of the preset file,
 * comparing resolved paths.
 */
#include "core/mediafolders.h"

#include "core/engine.h"
#include "core/resolvedpath.h"

#include <QFileInfo>

namespace kelm {

bool pathIsInsideFolder(const QString &path, const QString &folder)
{
    if (path.trimmed().isEmpty() || folder.trimmed().isEmpty())
        return false;
    return resolvedPathIsInside(resolvedPathWithMissingTail(path), resolvedPathWithMissingTail(folder));
}

bool isInsideMediaFolders(const Engine &engine, const QString &path)
{
    if (pathIsInsideFolder(path, engine.settings().effectiveRecordingFolder()))
        return true;
    // While there is no preset path, only the recording folder counts.
    return !engine.presetPath.isEmpty() && pathIsInsideFolder(path, QFileInfo(engine.presetPath).absolutePath());
}

} // namespace kelm
