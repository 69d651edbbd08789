// Stingers whose stinger input is a title with an entrance: the title's own animation times
// them. The cut happens when the entrance ends, the exit starts then, and the channel switches
// itself off after the exit with 100 ms to spare. GUI thread; times are engine clock ms.
#include "core/engine.h"
#include "core/extras/extrasregistrars.h"
#include "core/titles/titletick.h"

#include <algorithm>

namespace kelm {

namespace {

constexpr int kTitleStingerFirstChannel = 8; // index of overlay channel 9

// The title input on the stinger's channel when its entrance is to time the stinger, else null.
const InputItem *animatedStingerTitle(const Engine &engine, int channel)
{
    const InputItem *title = engine.findInput(engine.state().overlaySettings[size_t(channel)].stingerInput);
    if (!title || title->type != InputKind::Title || engine.state().transition.running)
        return nullptr;
    return titleAnimationLength(*title, 1) > 0 ? title : nullptr;
}

FunctionResult runTitleStinger(Engine &engine, ExtrasState &state, const FunctionCall &call, int n,
                               const FunctionRegistry::Handler &inner)
{
    const int channel = kTitleStingerFirstChannel + n - 1;
    const InputItem *title = animatedStingerTitle(engine, channel);
    if (!title)
        return inner(call);
    const QUuid titleKey = title->key;
    const int in = titleAnimationLength(*title, 1);
    const int out = titleAnimationLength(*title, 2);

    OverlaySettings &settings = engine.mutableState().overlaySettings[size_t(channel)];
    const int cutPointBefore = settings.stingerCutPoint;
    const int autoOffBefore = settings.autoOff;
    settings.stingerCutPoint = in;
    settings.autoOff = in + std::max(out, 1) + 100;
    const FunctionResult result = inner(call);
    // The handler may have replaced the state's arrays: look the settings up again.
    OverlaySettings &after = engine.mutableState().overlaySettings[size_t(channel)];
    after.stingerCutPoint = cutPointBefore;
    after.autoOff = autoOffBefore;

    if (result.ok && !result.queued && engine.state().overlays[size_t(channel)].input == titleKey) {
        if (InputItem *shown = engine.findInputForWrite(titleKey)) {
            const qint64 now = engine.nowMs();
            startTitleAnimation(*shown, 1, now);
            state.stingerTitleDeadlines[size_t(n - 1)] = now + in;
            engine.markChanged(true);
        }
    }
    return result;
}

} // namespace

void registerStingerTitles(Engine &engine, FunctionRegistry &registry, ExtrasState &state)
{
    for (int n = 1; n <= ExtrasState::stingerCount; ++n) {
        const QString name = QStringLiteral("Stinger%1").arg(n);
        if (!registry.find(name))
            continue;
        registry.wrap(name, [&engine, &state, n](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
            return runTitleStinger(engine, state, call, n, inner);
        });
    }
}

bool tickStingerTitles(Engine &engine, ExtrasState &state, qint64 nowMs)
{
    bool changed = false;
    for (int i = 0; i < ExtrasState::stingerCount; ++i) {
        qint64 &deadline = state.stingerTitleDeadlines[size_t(i)];
        if (deadline < 0 || deadline > nowMs)
            continue;
        deadline = -1;
        changed = true;
        const int channel = kTitleStingerFirstChannel + i;
        InputItem *title = engine.findInputForWrite(engine.state().overlays[size_t(channel)].input);
        if (!title || title->type != InputKind::Title)
            continue;
        startTitleAnimation(*title, 2, nowMs);
        title->titleAnimationChannel = channel;
    }
    return changed;
}

} // namespace kelm
