// Title data formats and the per-frame duties that watch titles and the show: countdown triggers
// and the on-air alert. Registers "SetTitleDataFormatType". GUI thread, like the engine.
#pragma once

#include "core/enginemodule.h"
#include "core/formats/countdowntriggers.h"
#include "core/formats/onairalert.h"

namespace kelm {

class FormatsModule final : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("formats"); }
    void registerFunctions(FunctionRegistry &registry) override;
    // After fade to black and before the trigger queue runs, so triggers queued here run this frame.
    void tick(TickStage stage, qint64 nowMs, bool &changed) override;

    // The on-air alert (OnAirAlertKind) the multiview prints in the program cell.
    int alert() const { return m_alert.alert(); }
    const CountdownTriggerWatch &countdownWatch() const { return m_countdowns; }

private:
    CountdownTriggerWatch m_countdowns;
    OnAirAlert m_alert;
};

} // namespace kelm
