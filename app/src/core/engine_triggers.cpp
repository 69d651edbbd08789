// Per-input triggers: raising events, the queue of due calls, and the per-tick playback and
// meter checks. GUI thread; times are engine clock ms.
#include "core/engine.h"
#include "core/valueparsing.h"

#include <algorithm>

namespace kelm {
namespace {

// Raises the engine's API-chain depth for the life of the scope when `fromApi` is set.
class TriggerApiChainScope
{
public:
    // Remembers whether it raised the depth, so the destructor undoes exactly that. The counter is
    // held by reference and must outlive the scope.
    TriggerApiChainScope(int &depth, bool fromApi) : m_depth(depth), m_raised(fromApi)
    {
        if (m_raised)
            ++m_depth;
    }
    ~TriggerApiChainScope()
    {
        if (m_raised)
            --m_depth;
    }
    Q_DISABLE_COPY_MOVE(TriggerApiChainScope)

private:
    int &m_depth;
    bool m_raised;
};

struct TriggerMeterLevel
{
    double threshold; // linear level of -6, -12 or -18 dB, 10^(dB/20)
    const char *event;
    // A pointer to member lets one loop serve all three levels, each with its own armed flag in
    // the input's watch.
    bool TriggerWatch::*armed;
};

const TriggerMeterLevel triggerMeterLevels[] = {
    {0.50118723362727224, "OnAudioMeterDB6", &TriggerWatch::armedDb6},
    {0.25118864315095796, "OnAudioMeterDB12", &TriggerWatch::armedDb12},
    {0.12589254117941673, "OnAudioMeterDB18", &TriggerWatch::armedDb18},
};

bool isPlaybackTriggerEvent(const QString &event)
{
    return event == QLatin1String("OnPlaybackTime") || event == QLatin1String("OnPlaybackRemaining");
}

} // namespace

// The depth covers calls made while an API-created trigger runs: these carry OriginAutomation, so
// origin alone would not show where the chain began.
bool Engine::callChainFromApi(const FunctionCall &call) const
{
    return call.origin == OriginApi || apiChainDepth > 0;
}

// Only queues the matching enabled triggers and runs nothing, so it can be called in the middle of
// a switch. An input that no longer exists or an unknown event name is ignored.
void Engine::fireInputEvent(const QUuid &key, const QString &event)
{
    const InputItem *input = findInput(key);
    if (!input || input->triggers.isEmpty())
        return;
    const QString name = control::canonicalTriggerEvent(event);
    if (name.isEmpty())
        return;
    const qint64 now = nowMs();
    for (const InputTrigger &trigger : input->triggers) {
        if (trigger.enabled && trigger.event == name)
            queueTrigger(now, key, name, trigger);
    }
}

// Keeps the queue sorted by due time. upper_bound places a new entry after those with the same
// time, so equal triggers run in the order they were raised: a new 200 joins 100, 200, 300 after
// the existing 200. The trigger is stored with the entry, so editing the input's list later does
// not alter a waiting call.
void Engine::queueTrigger(qint64 nowMs, const QUuid &source, const QString &event, const InputTrigger &trigger)
{
    TriggerQueueEntry entry;
    // Delays outside 0 to 30000 ms are pulled to the nearer bound.
    entry.due = nowMs + std::clamp(trigger.delay, 0, 30000);
    entry.source = source;
    entry.event = event;
    entry.trigger = trigger;
    const auto at = std::upper_bound(triggerQueue.begin(), triggerQueue.end(), entry.due,
                                     [](qint64 due, const TriggerQueueEntry &e) { return due < e.due; });
    triggerQueue.insert(at, std::move(entry));
}

// Runs due entries in order, at most triggerPassLimit in one pass, so triggers that keep raising
// each other cannot hold up the frame forever. A nested call returns at once; what it would have
// run is left to the outer loop or a later pass.
void Engine::runTriggerQueue()
{
    if (triggerQueueDepth > 0 || triggerQueue.isEmpty())
        return;
    ++triggerQueueDepth;
    int taken = 0;
    while (!triggerQueue.isEmpty() && taken < triggerPassLimit) {
        // The queue is sorted, so the first entry not yet due ends the pass.
        if (triggerQueue.first().due > nowMs())
            break;
        // Taken out before it runs, because the call may add to the queue or clear it.
        const TriggerQueueEntry entry = triggerQueue.takeFirst();
        ++taken;
        // The source input was removed while the trigger waited, so the entry is dropped without a
        // signal.
        if (!findInput(entry.source))
            continue;

        const InputTrigger &trigger = entry.trigger;
        FunctionCall call;
        call.function = trigger.function;
        call.input = trigger.input;
        call.value = trigger.value;
        call.duration = QString::number(trigger.duration);
        // Triggers count mixes from 1 and calls from 0, so mix 3 is sent as "2". For 1 or less the
        // field stays unset.
        if (trigger.mix > 1)
            call.mix = QString::number(trigger.mix - 1);
        // As automation, a call that starts a transition while another runs is queued instead of
        // shortening it.
        call.origin = OriginAutomation;

        FunctionResult result;
        const bool programEvent = entry.event == QLatin1String("OnTransitionIn")
                                  || entry.event == QLatin1String("OnTransitionOut");
        // A transition run from one of these events would raise the same events again. The refusal
        // is still reported through triggerExecuted.
        if (programEvent && lookupFunctionEntry(trigger.function.trimmed().toLower()).transition) {
            result = functionFailed(
                QStringLiteral("Transition functions are ignored in %1 triggers.").arg(entry.event));
        } else {
            // A trigger an API chain made runs as part of that chain.
            TriggerApiChainScope scope(apiChainDepth, trigger.creatorOrigin == OriginApi);
            result = executeCall(call);
        }
        Q_EMIT triggerExecuted(entry.source, entry.event, call, result);
    }
    --triggerQueueDepth;
}

// Out is queued before In, so with equal delays they normally run in that order. A switch to the
// same input raises neither, yet the PTZ rule is still applied.
void Engine::fireTransitionEvents(const QUuid &from, const QUuid &to)
{
    if (from != to) {
        if (!from.isNull())
            fireInputEvent(from, QStringLiteral("OnTransitionOut"));
        if (!to.isNull())
            fireInputEvent(to, QStringLiteral("OnTransitionIn"));
    }
    applyPtzProgramRule(to);
}

void Engine::fireOverlayEvents()
{
    for (int i = 0; i < overlayChannelCount; ++i) {
        const OverlayChannel &channel = m_state.overlays[size_t(i)];
        // A channel counts as on only in state 1 and outside phase 2; anything else is treated as
        // empty. When A gives way to B, A gets OnOverlayOut and B gets OnOverlayIn.
        const QUuid current = channel.state == 1 && channel.phase != 2 ? channel.input : QUuid();
        QUuid &seen = overlayEventKeys[size_t(i)];
        if (current == seen)
            continue;
        const QUuid previous = seen;
        seen = current;
        if (!previous.isNull())
            fireInputEvent(previous, QStringLiteral("OnOverlayOut"));
        if (!current.isNull())
            fireInputEvent(current, QStringLiteral("OnOverlayIn"));
    }
}

// The queue runs twice: first for entries already due, then for those the checks in between have
// raised, so a trigger without delay can act in the same tick.
void Engine::processTriggerTick(qint64 nowMs, bool &changed)
{
    runTriggerQueue();
    tickModules(EngineModule::TickStage::WithTriggers, nowMs, changed);
    applyPtzPreviewRule();

    // By index: events only queue entries here, they never change the input list.
    for (qsizetype i = 0; i < m_state.inputs.size(); ++i) {
        const InputItem &input = m_state.inputs.at(i);
        if (input.triggers.isEmpty())
            continue;
        // Finds out first which checks the input needs, so a watch is created only where an
        // enabled trigger uses it.
        bool playback = false;
        bool meter = false;
        for (const InputTrigger &trigger : input.triggers) {
            if (!trigger.enabled)
                continue;
            playback = playback || isPlaybackTriggerEvent(trigger.event);
            meter = meter || control::audioMeterTriggerDb(trigger.event) != 0;
        }
        if (!playback && !meter)
            continue;
        TriggerWatch &watch = triggerWatches[input.key];

        if (playback) {
            const qint64 pos = input.position;
            const qint64 last = watch.lastPositionMs;
            // Ordinary playback only: a seek or a jump of a second or more raises nothing.
            if (input.playing && last >= 0 && last < pos && pos - last < 1000) {
                for (const InputTrigger &trigger : input.triggers) {
                    if (!trigger.enabled)
                        continue;
                    if (trigger.event == QLatin1String("OnPlaybackTime")) {
                        // The window leaves out last and includes pos, so a time is hit once: from
                        // 900 to 1100 a trigger at 1000 fires, and the next step from 1100 does
                        // not repeat it.
                        if (last < trigger.time && pos >= trigger.time)
                            queueTrigger(nowMs, input.key, trigger.event, trigger);
                    } else if (trigger.event == QLatin1String("OnPlaybackRemaining")) {
                        // The same window counted from the end. With a duration of 10000 and a
                        // step from 7950 to 8050, the remainder falls from 2050 to 1950 and a
                        // trigger at 2000 fires. Looping inputs and those without a known duration
                        // are left out.
                        if (!input.loop && input.duration > 0 && trigger.time < input.duration - last
                            && trigger.time >= input.duration - pos)
                            queueTrigger(nowMs, input.key, trigger.event, trigger);
                    }
                }
            }
            // Stored even when nothing was raised, so after a seek the next comparison starts from
            // the new position.
            watch.lastPositionMs = pos;
        }

        if (meter) {
            // The louder of the two meters decides.
            const double level = std::max(input.meterF1, input.meterF2);
            const QUuid key = input.key;
            for (const TriggerMeterLevel &m : triggerMeterLevels) {
                const double threshold = m.threshold;
                bool &armed = watch.*(m.armed);
                // Fires once on reaching the threshold, then stays disarmed until the level falls
                // about 3 dB below it. For the -6 dB entry that is 0.501 * 0.7071, about 0.354, so
                // a level wavering around 0.5 does not fire repeatedly.
                if (armed && level >= threshold) {
                    armed = false;
                    fireInputEvent(key, QLatin1String(m.event));
                } else if (!armed && level < threshold * 0.7071) {
                    armed = true;
                }
            }
        }
    }
    runTriggerQueue();
}

// A replaced production drops every waiting trigger, the overlay events it last saw and the
// watches of its inputs.
void Engine::resetTriggerQueue()
{
    triggerQueue.clear();
    // With null keys, overlays already on the program count as new, and the next fireOverlayEvents
    // raises OnOverlayIn for them.
    overlayEventKeys.fill(QUuid());
    triggerWatches.clear();
}

namespace control {

// Replaces an input number with that input's key, so the trigger keeps its target when the
// numbering changes. Text that is not a number, or a number with no input behind it, stays as it
// is.
void bindTriggerTarget(const Engine &engine, InputTrigger &trigger)
{
    int n = 0;
    if (!parseInteger(trigger.input, &n) || n < 1)
        return;
    if (const QUuid *key = engine.inputKeyAt(n))
        trigger.input = key->toString(QUuid::WithoutBraces);
}

// The way back from a stored key to the current input number; text that is not a key gives 0.
int triggerTargetNumber(const Engine &engine, const QString &target)
{
    const QUuid key = QUuid::fromString(target.trimmed());
    return key.isNull() ? 0 : engine.inputNumber(key);
}

} // namespace control
} // namespace kelm
