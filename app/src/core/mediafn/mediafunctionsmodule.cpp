/*
 * Connects the media function groups to the engine: it registers their handlers, advances volume
 * fades during the tick, and runs output route calls directly instead of on a mix.
 */
#include "core/mediafn/mediafunctionsmodule.h"
#include "core/engine.h"
#include "core/mediafn/mediafnregistrars.h"
#include "core/mediafn/volumefade.h"

namespace kelm {

void MediaFunctionsModule::registerFunctions(FunctionRegistry &registry)
{
    Engine &e = engine();
    registerMediaFunctions(e, registry);
    registerOutputFunctions(e, registry);
    registerOutputRouteFunctions(e, registry);
}

void MediaFunctionsModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    // Tied to one stage; without the test the fades would be stepped again in other stages of the
    // tick.
    if (stage == TickStage::AfterOverlays)
        tickVolumeFades(engine().mutableState(), nowMs, changed);
}

bool MediaFunctionsModule::routeMixCall(const FunctionCall &call, FunctionResult *result)
{
    // False means the call was not taken and `result` is untouched.
    if (!isOutputRouteFunction(call.function))
        return false;
    const FunctionRegistry::Entry *entry = engine().functions().find(call.function.trimmed());
    if (!entry || !entry->handler)
        return false;
    const FunctionRegistry::Handler handler = entry->handler; // the registry may change under a call
    *result = handler(call);
    return true;
}

} // namespace kelm
