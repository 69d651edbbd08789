// The core functions the engine registers before every function group.
#include "core/engine.h"
#include "core/snapshotpaths.h"

namespace kelm {

void Engine::registerCoreFunctions()
{
    registerSwitchingFunctions(); // preview, cuts, transitions, fader, fullscreen, button settings
    registerOverlayFunctions();
    // Only the operator names any path; other callers get a file name in the snapshots folder.
    const auto snapshotPath = [](const FunctionCall &call, QString *path, QString *error) {
        *path = call.value.trimmed();
        return call.origin == OriginUser || callerSnapshotPath(*path, path, error);
    };
    registerFunction(QStringLiteral("Snapshot"), [this, snapshotPath](const FunctionCall &call) {
        QString path;
        QString error;
        if (!snapshotPath(call, &path, &error))
            return functionFailed(error);
        Q_EMIT snapshotRequested(path);
        return functionSucceeded();
    });
    registerFunction(QStringLiteral("SnapshotInput"), [this, snapshotPath](const FunctionCall &call) {
        QString error;
        const QUuid key = resolveInputOrPreview(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        QString path;
        if (!snapshotPath(call, &path, &error))
            return functionFailed(error);
        Q_EMIT inputSnapshotRequested(key, path);
        return functionSucceeded();
    });
    registerAddInputFunction();
    registerInputListFunctions(); // RemoveInput, Undo, SetInputName, MoveInput, SetInputProperty
}

} // namespace kelm
