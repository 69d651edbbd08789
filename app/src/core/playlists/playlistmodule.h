// The PlayList function group and the play-list step of every engine tick. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {

// StartPlayList, StopPlayList, the entry steps, and the editing of lists and their entries.
void registerPlayListFunctions(Engine &engine, FunctionRegistry &registry);

class PlayListModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("playlists"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;
};

} // namespace kelm
