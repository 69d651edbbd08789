// The core functions the engine registers before every function group.
#include "core/engine.h"

namespace kelm {

void Engine::registerCoreFunctions()
{
    registerSwitchingFunctions(); // preview, cuts, transitions, fader, fullscreen, button settings
    registerOverlayFunctions();
    registerFunction(QStringLiteral("Snapshot"), [this](const FunctionCall &call) {
        Q_EMIT snapshotRequested(call.value.trimmed());
        return functionSucceeded();
    });
    registerFunction(QStringLiteral("SnapshotInput"), [this](const FunctionCall &call) {
        QString error;
        const QUuid key = resolveInputOrPreview(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        Q_EMIT inputSnapshotRequested(key, call.value.trimmed());
        return functionSucceeded();
    });
    registerAddInputFunction();
    registerInputListFunctions(); // RemoveInput, Undo, SetInputName, MoveInput, SetInputProperty
}

} // namespace kelm
