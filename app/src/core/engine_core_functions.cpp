// The core functions the engine registers before every function group.
#include "core/engine.h"
#include "core/snapshotpaths.h"

#include <QFileInfo>
#include <QMetaMethod>

namespace kelm {

void Engine::registerCoreFunctions()
{
    registerSwitchingFunctions(); // preview, cuts, transitions, fader, fullscreen, button settings
    registerOverlayFunctions();
    // Only the operator names any path; other callers get a file name in the snapshots folder.
    // Either way the call fails when no renderer takes snapshots or the file cannot be written.
    const auto snapshotPath = [this](const FunctionCall &call, const QMetaMethod &taker, QString *path, QString *error) {
        *path = call.value.trimmed();
        if (call.origin != OriginUser && !callerSnapshotPath(*path, path, error))
            return false;
        if (!isSignalConnected(taker)) {
            *error = QStringLiteral("No renderer is running to take the snapshot.");
            return false;
        }
        QString target = *path;
        if (!target.isEmpty() && QFileInfo(target).suffix().isEmpty())
            target += QStringLiteral(".png");
        return prepareSnapshotTarget(target, error);
    };
    registerFunction(QStringLiteral("Snapshot"), [this, snapshotPath](const FunctionCall &call) {
        QString path;
        QString error;
        if (!snapshotPath(call, QMetaMethod::fromSignal(&Engine::snapshotRequested), &path, &error))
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
        if (!snapshotPath(call, QMetaMethod::fromSignal(&Engine::inputSnapshotRequested), &path, &error))
            return functionFailed(error);
        Q_EMIT inputSnapshotRequested(key, path);
        return functionSucceeded();
    });
    registerAddInputFunction();
    registerInputListFunctions(); // RemoveInput, Undo, SetInputName, MoveInput, SetInputProperty
}

} // namespace kelm
