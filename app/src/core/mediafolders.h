// The folders a call from the API may read pictures from or write files into, judged on resolved
// paths so that neither ".." nor a link leads out of them. GUI thread (reads the engine's settings).
#pragma once

#include <QString>

namespace kelm {

class Engine;

// Both resolved (links and ".." followed, a missing tail kept as written): `path` is `folder`
// or lies below it. False when either is empty or cannot be resolved.
bool pathIsInsideFolder(const QString &path, const QString &folder);

// The recording folder the settings name, or the folder of the production's file.
bool isInsideMediaFolders(const Engine &engine, const QString &path);

} // namespace kelm
