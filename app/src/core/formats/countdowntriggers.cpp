/*
 * Compares the elapsed time of each enabled title countdown with the value kept from the previous
 * pass and queues the triggers whose moment lies between the two. The memory is keyed by input and
 * field name, and a pass number marks the entries met in the current pass. Entries without the
 * current number are dropped at the end, so a countdown that is switched off and on again starts
 * afresh.
 */
#include "core/formats/countdowntriggers.h"

#include "core/engine.h"
#include "core/titles/countdowntext.h"

namespace kelm {
namespace {

// Steps of 1500 ms or more (a reset, a seek, a stalled GUI thread) fire nothing.
constexpr qint64 kCountdownLargestStepMs = 1500;

bool takesPartInCountdowns(const InputItem &input)
{
    for (const InputTrigger &trigger : input.triggers) {
        if (trigger.enabled && trigger.event.startsWith(QLatin1String("OnCountdown")))
            return true;
    }
    return false;
}

// The start of the step is excluded and its end included, so neighbouring frames cannot both fire
// one trigger. A time of 5000 fires on the step from 4990 to 5006 but not on the next, which
// starts at 5006.
void queueCountdownTriggers(Engine &engine, const InputItem &input, const CountdownState &countdown,
                            qint64 lastElapsed, qint64 elapsed, qint64 nowMs)
{
    const qint64 duration = countdown.duration;
    for (const InputTrigger &trigger : input.triggers) {
        if (!trigger.enabled)
            continue;
        const qint64 time = trigger.time;
        if (trigger.event == QLatin1String("OnCountdownTime")) {
            if (lastElapsed < time && time <= elapsed)
                engine.queueTrigger(nowMs, input.key, trigger.event, trigger);
        } else if (trigger.event == QLatin1String("OnCountdownRemaining")) {
            // The same test on the time left: with a duration of 60000 and a step from 49990 to
            // 50006, it falls from 10010 to 9994, and a trigger at 10000 fires.
            if (duration - elapsed <= time && time < duration - lastElapsed)
                engine.queueTrigger(nowMs, input.key, trigger.event, trigger);
        }
    }
}

} // namespace

size_t qHash(const CountdownMemoryKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.input, key.field);
}

void CountdownTriggerWatch::tick(Engine &engine, qint64 nowMs)
{
    ++m_pass;
    qsizetype seen = 0;
    for (const InputItem &input : engine.state().inputs) {
        if (input.type != InputKind::Title || input.titleFields.isEmpty())
            continue;
        const bool takesPart = takesPartInCountdowns(input);
        for (const TitleField &field : input.titleFields) {
            const CountdownState &countdown = field.countdown;
            if (!countdown.enabled)
                continue;
            const qint64 elapsed = countdownElapsedMs(countdown, nowMs);
            auto it = m_memory.find(CountdownMemoryKey{input.key, field.name});
            if (it == m_memory.end()) {
                m_memory.insert(CountdownMemoryKey{input.key, field.name}, Entry{elapsed, m_pass});
                ++seen;
                continue;
            }
            if (it->seenPass == m_pass)
                continue; // two fields of one name: the first one speaks for both
            ++seen;
            const qint64 last = it->lastElapsed;
            // Updated even if the input has no countdown triggers, so one added later does not
            // fire for time already passed.
            it->lastElapsed = elapsed;
            it->seenPass = m_pass;
            // A countdown that stands still or jumps back has no forward step and queues nothing.
            if (takesPart && elapsed > last && elapsed - last < kCountdownLargestStepMs
                && (countdown.mode == 1 || countdown.completed))
                queueCountdownTriggers(engine, input, countdown, last, elapsed, nowMs);
        }
    }
    // Seen counts the distinct entries met in this pass, so a larger memory means some are stale;
    // otherwise the sweep is skipped.
    if (m_memory.size() > seen)
        m_memory.removeIf([this](QHash<CountdownMemoryKey, Entry>::iterator it) { return it->seenPass != m_pass; });
}

} // namespace kelm
