// The Audio and Audio2 function groups: bus routing, mute, solo, sends, volumes and gains, the
// processing properties of inputs and the Master, and the sound of the outputs; the bus fades of
// the tick and the audio defaults of new inputs. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {

class AudioFunctionsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("audio"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    void prepareNewInput(InputItem &item) const override;
};

} // namespace kelm
