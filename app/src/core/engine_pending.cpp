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

// Triggers: no trigger events are raised and nothing is checked per tick.
void Engine::fireTransitionEvents(const QUuid &, const QUuid &) {}
void Engine::processTriggerTick(qint64) {}

// Overlay coverage report: nothing to compare yet.
void Engine::checkOverlayStatus() {}

// Per-tick steps of modules that do not exist yet.
void Engine::tickVolumeFades(qint64, bool &) {}
void Engine::tickTitles(qint64, bool &) {}
void Engine::tickReplay(qint64, bool &) {}
void Engine::tickCountdowns(qint64, bool &) {}
void Engine::tickYouTube() {}
void Engine::tickAiCamera(qint64) {}
void Engine::tickNewsGraphics(qint64) {}
void Engine::tickNewsRuntime(qint64, bool &) {}
void Engine::tickLayouts(qint64, bool &) {}

// Mix routing of overlay and stinger functions: none routed yet.
bool Engine::routeMixOverlayCall(const FunctionCall &, FunctionResult *) { return false; }

// Shared with the overlay channel and scene code, which defines them too: one copy stays.
void Engine::applyAutoPlayOnAir(const QUuid &) {}
void Engine::applyAutoPauseOffAir(const QList<QUuid> &) {}
void Engine::fireOverlayEvents() {}
void Engine::tickOverlays(qint64, bool &) {}
void Engine::clearOverlay(int channel)
{
    m_state.overlays[size_t(channel)] = OverlayChannel{QUuid(), 0, m_state.overlays[size_t(channel)].lastInput};
    markChanged(true);
}
void Engine::addStagedQuotes(Scene &) const {}
QUuid Engine::quoteBackdropInput(const QUuid &) const { return QUuid(); }
// End of the shared definitions.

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
