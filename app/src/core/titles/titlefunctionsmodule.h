// The Title function group: what the fields of a title input show, its preset rows, its drawing
// switches and countdowns; and the per-frame step of titles and lists, with the entrance and exit
// animations the overlay channels start. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {

class TitleFunctionsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("titles"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
    void overlayStarted(const QUuid &key) override;
    bool overlayEnding(int channel) override;
};

} // namespace kelm
