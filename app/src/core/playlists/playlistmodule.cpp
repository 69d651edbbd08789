/*
 * Connects the play lists to the engine: registers their functions and advances the running list
 * in the WithTriggers stage only.
 */
#include "core/playlists/playlistmodule.h"

#include "core/playlists/playlistruntime.h"

namespace kelm {

void PlayListModule::registerFunctions(FunctionRegistry &registry)
{
    registerPlayListFunctions(engine(), registry);
}

void PlayListModule::tick(TickStage stage, qint64 nowMs, bool &)
{
    if (stage == TickStage::WithTriggers)
        playListTick(engine(), nowMs);
}

} // namespace kelm
