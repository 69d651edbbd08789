// Paths a caller names, judged after links and ".." are resolved, so that a write stays inside
// the folder it is meant for even where the named folders do not exist yet.
#pragma once

#include <QString>

namespace kelm {

// The absolute path with the links of its existing part resolved and the missing tail appended
// as written; empty when nothing of it exists or it cannot be resolved.
QString resolvedPathWithMissingTail(const QString &path);

// Both paths resolved: `path` is `root` or lies below it.
bool resolvedPathIsInside(const QString &path, const QString &root);

} // namespace kelm
