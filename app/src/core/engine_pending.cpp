// Neighbouring subsystems that the engine calls and that do not exist yet. Each later area
// replaces its entry here with its real implementation in its own folder.
#include "core/engine.h"

namespace kelm {

// AI camera: nothing to suspend while no input runs an AI camera.
void Engine::applyAiCameraCallHook(const FunctionCall &, const QUuid &, const QUuid &, bool) {}

// YouTube: no input is in direct control.
QString Engine::youTubeDirectControlError(const FunctionCall &) const { return QString(); }

// Triggers: nothing is queued yet.
void Engine::runTriggerQueue() {}

// Blank production placeholders.
void Engine::replacePlaceholderInput(const QUuid &) {}
void Engine::releasePlaceholderInput(const FunctionCall &) {}
void Engine::markProductionSaved() {}

// Secondary mixes: the mix number and its Mix input are checked; switching comes later.
FunctionResult Engine::executeForMix(const FunctionCall &call)
{
    bool ok = false;
    const int n = call.mix.trimmed().toInt(&ok, 10);
    if (!ok || n <= 0)
        return functionFailed(QStringLiteral("Mix must be 0 (main) or the number of a Mix input (1-15)."));
    int seen = 0;
    for (const InputItem &item : m_state.inputs) {
        if (item.type == 17 && ++seen == n)
            return functionFailed(QStringLiteral("Function %1 is not available for Mix inputs.")
                                      .arg(call.function.trimmed()));
    }
    return functionFailed(QStringLiteral("Mix %1 not found.").arg(n));
}

void Engine::registerMediaFunctions() {}
void Engine::registerAudioFunctions() {}
void Engine::registerPresetFunctions() {}
void Engine::registerOutputFunctions() {}
void Engine::registerTitleFunctions() {}
void Engine::registerInputTypeFunctions() {}
void Engine::registerDataSourceFunctions() {}
void Engine::registerControlFunctions() { registerPlayListFunctions(); }
void Engine::registerPlayListFunctions() {}
void Engine::registerVideoFunctions() {}
void Engine::registerExtrasFunctions() {}
void Engine::registerReplayFunctions() {}
void Engine::registerAudio2Functions() {}
void Engine::registerCallFunctions() {}
void Engine::registerCommentFunctions() {}
void Engine::registerShellFunctions() {}
void Engine::registerYouTubeFunctions() {}
void Engine::registerAiFunctions() {}
void Engine::registerAiAudioFunctions() {}
void Engine::registerLivePenFunctions() {}
void Engine::registerNewsFunctions() {}
void Engine::registerLayoutFunctions() {}
void Engine::registerNewsGfxFunctions() {}
void Engine::registerQuoteCardFunctions() {}
void Engine::registerQuoteLibraryFunctions() {}
void Engine::registerGraphicFunctions() {}
void Engine::registerNdiFunctions() {}

} // namespace kelm
