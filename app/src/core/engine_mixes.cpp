// Secondary mixes: calls with a Mix number switch a Mix input's own preview and active input,
// and its transitions advance in the engine tick. GUI thread; times are engine clock ms.
#include "core/engine.h"
#include "core/valueparsing.h"
#include "core/vocabulary.h"

#include <algorithm>

namespace kelm {
namespace {

// A transition effect a mix can run: the effect list, never a stinger.
QString mixEffectName(const QString &name)
{
    // Returns an empty string both for a name the vocabulary does not know and for a stinger, so
    // callers need one isEmpty() test to refuse either.
    const QString effect = canonicalTransitionEffect(name);
    return isStingerEffect(effect) ? QString() : effect;
}

} // namespace

// Returns a null key on failure, with the reason in error when the caller passed one. An empty
// input text falls back to the mix's own preview only when previewFallback is set; otherwise the
// text goes to resolveInput as it is.
QUuid Engine::resolveMixInput(const QUuid &mix, const FunctionCall &call, bool previewFallback,
                              QString *error) const
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return QUuid();
    };
    QUuid key;
    if (call.input.trimmed().isEmpty() && previewFallback) {
        const InputItem *item = findInput(mix);
        key = item ? item->video.preview : QUuid();
        // Covers a mix that is not found, an unset preview, and a preview whose input has since
        // been removed.
        if (!findInput(key))
            return fail(QStringLiteral("No input in the Mix Preview."));
    } else {
        key = resolveInput(call.input, error);
        if (key.isNull())
            return key;
    }
    // Runs for both paths, so a mix reached through its own preview is refused as well. Only the
    // mix itself is compared, not what the chosen input may contain.
    if (key == mix)
        return fail(QStringLiteral("A Mix cannot show itself."));
    return key;
}

// From the last record to the first, so the earliest transition of the mix sets the end state.
void Engine::finishMixTransitions(const QUuid &mix)
{
    for (qsizetype i = mixTransitions.size() - 1; i >= 0; --i) {
        const MixTransition t = mixTransitions.at(i);
        if (t.mix != mix)
            continue;
        // The record is removed below even when the mix input no longer exists, so no orphan
        // record stays in the list.
        if (InputItem *item = findInputForWrite(mix)) {
            item->video.active = t.to;
            item->video.preview = t.from;
        }
        mixTransitions.removeAt(i);
    }
}

// Runs one function on the mix chosen by call.mix. Setters write and return early; whatever name
// is left is treated as a switch: Cut, Transition1, or the name of an effect.
FunctionResult Engine::executeForMix(const FunctionCall &call)
{
    // Modules are asked before the Mix number is even parsed, and the first one that returns true
    // supplies the result.
    for (const auto &module : m_modules) {
        FunctionResult routed;
        if (module->routeMixCall(call, &routed))
            return routed;
    }

    int number = 0;
    if (!parseInteger(call.mix, &number) || number <= 0)
        return functionFailed(QStringLiteral("Mix must be 0 (main) or the number of a Mix input (1-15)."));
    QUuid mix;
    int seen = 0;
    for (const InputItem &item : std::as_const(m_state.inputs)) {
        // The number counts only Mix inputs, in list order. With the inputs Colour, Mix, Video,
        // Mix, number 2 picks the fourth item. Removing or reordering inputs can therefore change
        // which mix a number means.
        if (item.type == InputKind::Mix && ++seen == number) {
            mix = item.key;
            break;
        }
    }
    if (mix.isNull())
        return functionFailed(QStringLiteral("Mix %1 not found.").arg(number));

    const QString name = call.function.trimmed();
    const auto is = [&name](const char *candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    const auto done = [this] {
        markChanged(true);
        return functionSucceeded();
    };
    QString error;

    if (is("PreviewInput")) {
        const QUuid key = resolveMixInput(mix, call, false, &error);
        if (key.isNull())
            return functionFailed(error);
        findInputForWrite(mix)->video.preview = key;
        return done();
    }
    if (is("ActiveInput") || is("CutDirect")) {
        const QUuid key = resolveMixInput(mix, call, false, &error);
        if (key.isNull())
            return functionFailed(error);
        // Without this, a running transition would overwrite the new active input with its own
        // target when it ends. It comes after the input has resolved, so a failed call leaves the
        // transition running.
        finishMixTransitions(mix);
        findInputForWrite(mix)->video.active = key;
        return done();
    }
    if (is("SetTransitionEffect1")) {
        const QString effect = mixEffectName(call.value);
        if (effect.isEmpty())
            return functionFailed(QStringLiteral("Unknown transition effect: %1").arg(call.value));
        findInputForWrite(mix)->video.effect = effect;
        return done();
    }
    if (is("SetTransitionDuration1")) {
        int duration = 0;
        if (!parseMilliseconds(call.value, &duration))
            return functionFailed(QStringLiteral("Value must be a duration in milliseconds."));
        findInputForWrite(mix)->video.duration = duration;
        return done();
    }

    QString effect;
    int duration = 0;
    if (is("Cut")) {
        effect = QStringLiteral("Cut");
    } else if (is("Transition1")) {
        const InputItem *item = findInput(mix);
        effect = item->video.effect;
        duration = item->video.duration;
    } else {
        effect = mixEffectName(name);
        if (effect.isEmpty())
            return functionFailed(QStringLiteral("Function %1 is not available for Mix inputs.").arg(name));
        // The default holds unless the call carries its own duration.
        duration = m_settings.defaultTransitionDuration;
        if (!parseOptionalMilliseconds(call.duration, &duration))
            return functionFailed(QStringLiteral("Duration must be a number of milliseconds."));
    }

    // The mix switch: a running transition of this mix completes first, even when the target fails.
    finishMixTransitions(mix);
    // Resolved after the finish because that rewrites the preview. If A to B is running and Cut
    // has no input, the finish sets active B and preview A, so the target is A and the cut returns
    // to it.
    const QUuid target = resolveMixInput(mix, call, true, &error);
    if (target.isNull())
        return functionFailed(error);
    InputItem *item = findInputForWrite(mix);
    const QUuid old = item->video.active;
    // A duration of 0 switches at once like Cut, whatever the effect. Otherwise active and preview
    // stay untouched until stepAnimations ends the record.
    if (effect == QLatin1String("Cut") || duration < 1) {
        item->video.active = target;
        item->video.preview = old;
    } else {
        mixTransitions << MixTransition{mix, old, target, effect, nowMs(), duration, 0.0};
    }
    return done();
}

// Advances mix transitions, then expires stingers. The return value reports only transition
// progress; a stinger that ends announces its change through clearOverlay.
bool Engine::stepAnimations(qint64 nowMs)
{
    bool changed = false;
    for (qsizetype i = mixTransitions.size() - 1; i >= 0; --i) {
        if (i >= mixTransitions.size())
            continue; // a stateChanged receiver changed the list
        MixTransition &t = mixTransitions[i];
        // Start 1000 and duration 500 give 0.5 at 1250 and 1.0 from 1500 on. The cast keeps the
        // division from being an integer one, and the clamp holds 0 if the clock is before the
        // start.
        t.progress = t.duration <= 0 ? 1.0 : std::clamp(double(nowMs - t.start) / t.duration, 0.0, 1.0);
        changed = true;
        if (t.progress < 1.0)
            continue;
        // A copy, because removeAt invalidates the reference t. The record goes before markChanged
        // so that a receiver does not find the ended transition still listed.
        const MixTransition ended = t;
        mixTransitions.removeAt(i);
        if (InputItem *item = findInputForWrite(ended.mix)) {
            item->video.active = ended.to;
            item->video.preview = ended.from;
        }
        markChanged(true);
    }
    for (int i = 0; i < int(stingerEndMs.size()); ++i) {
        // Entry i belongs to overlay channel index 8 + i, and a negative time means nothing is
        // pending. It is reset before the clear, so each end time acts once.
        qint64 &end = stingerEndMs[size_t(i)];
        if (end < 0 || nowMs < end)
            continue;
        end = -1;
        if (m_state.overlays[size_t(8 + i)].state != 0)
            clearOverlay(8 + i);
    }
    return changed;
}

// A running mix transition shows its from input moving towards its to input.
void Engine::applyMixTransitionsToScene(Scene &scene) const
{
    for (SceneSubMix &sub : scene.subMixes) {
        for (const MixTransition &t : mixTransitions) {
            // The first record of the mix wins. executeForMix finishes older ones before it
            // appends, so its own calls do not stack two for one mix.
            if (t.mix != sub.mix)
                continue;
            sub.input = t.from;
            sub.target = t.to;
            sub.position = t.progress;
            sub.effect = t.effect;
            break;
        }
    }
}

} // namespace kelm
