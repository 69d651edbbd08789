#include "core/titles/titlefunctionsmodule.h"
#include "core/engine.h"
#include "core/titles/titleregistrars.h"
#include "core/titles/titletick.h"

namespace kelm {

void TitleFunctionsModule::registerFunctions(FunctionRegistry &registry)
{
    registerTitleFieldFunctions(engine(), registry);
    registerTitlePresetFunctions(engine(), registry);
    registerTitleGuestFunctions(engine(), registry);
    registerCountdownFunctions(engine(), registry);
}

// After the overlay fades, so that an exit that ends now clears its channel in this frame.
void TitleFunctionsModule::tick(TickStage stage, qint64 nowMs, bool &changed)
{
    if (stage != TickStage::AfterOverlays)
        return;
    TitleTickOutcome outcome;
    tickTitlesAndLists(engine().mutableState(), nowMs, outcome);
    for (int channel : std::as_const(outcome.channelsToClear))
        engine().clearOverlay(channel);
    // The trigger step of this same tick runs what these queue.
    for (const QUuid &key : std::as_const(outcome.countdownsCompleted))
        engine().fireInputEvent(key, QStringLiteral("OnCountdownCompleted"));
    if (outcome.animating)
        changed = true;
    if (outcome.changed)
        engine().markChanged(true);
}

void TitleFunctionsModule::overlayStarted(const QUuid &key)
{
    InputItem *input = engine().findInputForWrite(key);
    if (input && input->type == InputKind::Title)
        startTitleAnimation(*input, 1, engine().nowMs());
}

// True keeps the program channel on air until the exit animation ends.
bool TitleFunctionsModule::overlayEnding(int channel)
{
    const QUuid key = engine().state().overlays[size_t(channel)].input;
    InputItem *input = engine().findInputForWrite(key);
    if (!input || input->type != InputKind::Title)
        return false;
    if (input->titleAnimation == 2 && input->titleAnimationChannel == channel)
        return true;
    if (titleAnimationLength(*input, 2) <= 0)
        return false;
    startTitleAnimation(*input, 2, engine().nowMs());
    input->titleAnimationChannel = channel;
    return true;
}

} // namespace kelm
