// The Media, Output and output route function groups: playback of media inputs, the sound of
// inputs and the master, the main recording, streams, the multi-corder, the external and SRT
// outputs, stream logins and what outputs 2-4 and the fullscreen outputs show. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {

class MediaFunctionsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("media"); }
    void registerFunctions(FunctionRegistry &registry) override;
    // Volume fades move right after the overlay fades.
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    // The output route functions take a Mix field of their own: they run here, not on a mix.
    bool routeMixCall(const FunctionCall &call, FunctionResult *result) override;
};

} // namespace kelm
