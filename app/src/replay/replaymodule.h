// The engine side of the replay session: the replay input pair made from an AddInput
// description (removed as a pair), SetReplayProperty, and the replay times the documents show.
// GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm {
struct ReplayState;
}

namespace kelm::replay {

// Instant replay, ms since the epoch: the newest recorded moment and the recorded span's start.
qint64 replayNowMs(const ReplayState &replay);
qint64 replaySessionStartMs(const ReplayState &replay);

class ReplayModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("replay"); }
    void registerFunctions(FunctionRegistry &registry) override;
    // "Replay" and "InstantReplay" descriptions add the A and B inputs together.
    void registerInputKinds(InputKindRegistry &kinds) override;
    bool removeInput(const QUuid &key, FunctionResult *result) override;
    // The "replay" section: the channels, cameras and session of the replay inputs.
    void writeProductionXml(QXmlStreamWriter &xml) const override;
    void readProductionXml(const ProductionSections &sections) override;

private:
    FunctionResult addReplayInputs(const QString &rest, bool fromApi);
};

} // namespace kelm::replay
