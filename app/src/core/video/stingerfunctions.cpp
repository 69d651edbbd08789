// Stinger transitions: the main program switches at the stinger's cut point while the stinger
// input plays on its overlay channel (9 to 16) for its own length. Transition buttons whose
// effect is a stinger run it. GUI thread; times are engine clock ms.
#include "core/engine.h"
#include "core/mediakinds.h"
#include "core/video/videoregistrars.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <limits>

namespace kelm {
namespace {

constexpr int kStingers = 8;
constexpr int kFirstStingerChannel = 8; // overlay channel 9, index 8

// How long the stinger stays on its channel: the auto off time, else a media input's own
// length, else twice the cut point and at least a second.
qint64 stingerLengthMs(const OverlaySettings &s, const InputItem &stinger)
{
    if (s.autoOff > 0)
        return s.autoOff;
    if (isTimedMediaKind(stinger.type) && stinger.duration > 0)
        return stinger.duration;
    return std::max<qint64>(2 * qint64(std::max(0, s.stingerCutPoint)), 1000);
}

FunctionResult runStinger(Engine &engine, const FunctionCall &call, int n)
{
    const int channel = kFirstStingerChannel + n - 1;
    const OverlaySettings s = engine.state().overlaySettings[size_t(channel)];
    const QString effect = QStringLiteral("Stinger%1").arg(n);
    const QUuid stingerKey = s.stingerInput;
    if (!engine.findInput(stingerKey))
        return engine.startTransition(call, effect, s.effectDuration, effect, 0);
    if (engine.state().transition.running)
        return engine.startTransition(call, effect, s.stingerCutPoint, effect, 0);
    const FunctionResult result = engine.startTransition(call, effect, std::max(0, s.stingerCutPoint), effect, 0);
    // The switch may have run queued calls and triggers: the stinger input may be gone since.
    if (!result.ok || !engine.findInput(stingerKey))
        return result;

    const qint64 now = engine.nowMs();
    putStingerOnChannel(engine, channel, stingerKey, now);

    InputItem *stinger = engine.findInputForWrite(stingerKey);
    if (stinger && isTimedMediaKind(stinger->type)) {
        engine.seekInput(*stinger, 0);
        engine.playInput(*stinger);
    }
    const InputItem *played = engine.findInput(stingerKey);
    // A media length as reported may be anything: the end time saturates rather than wrapping.
    const qint64 length = played ? stingerLengthMs(s, *played) : 1000;
    engine.stingerEndMs[size_t(n - 1)] =
        length > std::numeric_limits<qint64>::max() - now ? std::numeric_limits<qint64>::max() : now + length;
    engine.markChanged(true);
    return result;
}

} // namespace

void putStingerOnChannel(Engine &engine, int channel, const QUuid &key, qint64 now)
{
    OverlayChannel &ch = engine.mutableState().overlays[size_t(channel)];
    ch.input = key;
    ch.lastInput = key;
    ch.state = 1;
    ch.phase = 0;
    ch.phaseStart = now;
    ch.phaseFromLevel = 1.0;
    ch.level = 1.0;
    ch.zoomed = false;
    ch.onAirSince = now;
}

void registerStingerFunctions(Engine &engine, FunctionRegistry &registry)
{
    constexpr bool switchesProgram = true;
    for (int n = 1; n <= kStingers; ++n) {
        registry.add(QStringLiteral("Stinger%1").arg(n), [&engine, n](const FunctionCall &call) {
            return runStinger(engine, call, n);
        }, switchesProgram);
    }
    for (int n = 1; n <= transitionButtonCount; ++n) {
        const QString name = QStringLiteral("Transition%1").arg(n);
        if (!registry.find(name))
            continue;
        registry.wrap(name, [&engine, n](const FunctionCall &call, const FunctionRegistry::Handler &inner) {
            const QString effect = engine.state().transitionButtons[size_t(n - 1)].effect;
            if (isStingerEffect(effect)) {
                const FunctionRegistry::Entry entry = engine.lookupFunctionEntry(effect.toLower());
                if (entry.handler)
                    return entry.handler(call);
            }
            return inner(call);
        });
    }
}

} // namespace kelm
