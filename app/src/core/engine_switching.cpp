// The named functions that choose what is on preview and on the program: preview selection,
// cuts, transitions, the fader, fade to black and the settings of the four transition buttons.
#include "core/engine.h"
#include "core/valueparsing.h"
#include "core/vocabulary.h"

namespace kelm {
namespace {

// On failure neither preview nor revision is touched, and the error text from resolveInput becomes
// the answer.
FunctionResult previewInputHandler(Engine &engine, const FunctionCall &call)
{
    QString error;
    const QUuid key = engine.resolveInput(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    engine.mutableState().preview = key;
    engine.markChanged(true);
    return functionSucceeded();
}

// Steps preview through the input list by one-based number and wraps at both ends.
FunctionResult previewStepHandler(Engine &engine, int step)
{
    SwitcherState &state = engine.mutableState();
    const int n = int(state.inputs.size());
    if (n == 0)
        return functionFailed(QStringLiteral("No inputs."));
    const int p = engine.inputNumber(state.preview);
    // Adding n keeps the dividend from going negative, because % in C++ keeps the sign. With four
    // inputs, a step of 1 from input 4 gives (4+4+1-1)%4+1 = 1, and a step of -1 from input 1
    // gives (1+4-1-1)%4+1 = 4. Without a valid preview, next takes the first input and previous
    // the last.
    const int next = p > 0 ? ((p + n + step - 1) % n) + 1 : (step > 0 ? 1 : n);
    // The dereference relies on next lying in 1..n, which the empty-list check and the modulo
    // above ensure.
    state.preview = *engine.inputKeyAt(next);
    engine.markChanged(true);
    return functionSucceeded();
}

// ActiveInput and CutDirect: straight to the program, the preview stays.
FunctionResult directCutHandler(Engine &engine, const FunctionCall &call)
{
    QString error;
    const QUuid key = engine.resolveInput(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    // Without the hold, finishTransition would drain the queue at once, and a queued call could
    // start a new transition before output is written below.
    Engine::QueueHold hold(engine); // queued calls run after the whole cut
    engine.finishTransition();
    // Read only after finishTransition, which may have moved the program to the target of the
    // running transition. In that case preview has also changed, to the input that transition came
    // from.
    const QUuid old = engine.state().output;
    engine.applyAutoPlayOnAir(key);
    engine.fireTransitionEvents(old, key);
    engine.mutableState().output = key;
    // Runs once output holds the new key, so the state it works on is the one after the cut.
    engine.applyAutoPauseOffAir({old, key});
    engine.markChanged(true);
    return functionSucceeded();
}

// Cut: the target goes to the program and the former program to preview.
FunctionResult cutHandler(Engine &engine, const FunctionCall &call)
{
    // An input made only of blanks counts as none, so such a call cuts to preview.
    const bool toPreview = call.input.trimmed().isEmpty();
    Engine::QueueHold hold(engine);
    // With a transition from A to B running, Cut without an input just completes it. Cut with
    // input C first completes it, leaving B on the program and A on preview, then cuts, leaving C
    // on the program and B on preview. If C cannot be resolved, the transition has still been
    // ended.
    if (engine.state().transition.running) {
        engine.finishTransition();
        if (toPreview)
            return functionSucceeded(); // the cut only ends the transition
    }
    QUuid target;
    if (toPreview) {
        target = engine.state().preview;
        if (target.isNull())
            return functionFailed(QStringLiteral("No input in Preview."));
    } else {
        QString error;
        target = engine.resolveInput(call.input, &error);
        if (target.isNull())
            return functionFailed(error);
    }
    return engine.cutDirect(target);
}

// The effect name doubles as the transition id, so a user who repeats the same effect while it
// runs is ignored by startTransition. Index 0 is passed because no numbered button is involved.
FunctionResult effectTransitionHandler(Engine &engine, const FunctionCall &call, const QString &effect)
{
    int duration = engine.settings().defaultTransitionDuration;
    if (!parseOptionalMilliseconds(call.duration, &duration))
        return functionFailed(QStringLiteral("Duration must be a number of milliseconds."));
    return engine.startTransition(call, effect, duration, effect, 0);
}

// Only flips the goal and notes where the fade starts; Engine::tick moves the level. Starting from
// the current level lets a toggle in mid-fade turn round without a jump: pressed at 0.4, the fade
// runs back from 0.4.
FunctionResult fadeToBlackHandler(Engine &engine)
{
    SwitcherState &state = engine.mutableState();
    state.fadeToBlack = !state.fadeToBlack;
    engine.ftbStartMs = engine.nowMs();
    engine.ftbStartLevel = state.fadeToBlackLevel;
    engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult setFullscreenHandler(Engine &engine, int mode) // -1 toggle, 0 off, 1 on
{
    bool &flag = engine.mutableState().fullscreen;
    // A negative mode inverts the current flag; otherwise 1 gives true and 0 gives false.
    const bool wanted = mode < 0 ? !flag : mode > 0;
    // Asking for the state already in force succeeds without marking a change.
    if (wanted != flag) {
        flag = wanted;
        engine.markChanged(true);
    }
    return functionSucceeded();
}

// Stores the canonical spelling rather than the caller's text; an empty result means the name is
// unknown. The button number is one-based and must lie in 1..transitionButtonCount, which the
// registration loop guarantees.
FunctionResult setTransitionEffectHandler(Engine &engine, const FunctionCall &call, int button)
{
    const QString effect = canonicalTransitionEffect(call.value);
    if (effect.isEmpty())
        return functionFailed(QStringLiteral("Unknown transition effect: %1").arg(call.value));
    engine.mutableState().transitionButtons[size_t(button - 1)].effect = effect;
    engine.markChanged(true);
    return functionSucceeded();
}

FunctionResult setTransitionDurationHandler(Engine &engine, const FunctionCall &call, int button)
{
    // Parsed into a local first, so a refused value leaves the button's duration as it was.
    int duration = 0;
    if (!parseMilliseconds(call.value, &duration))
        return functionFailed(QStringLiteral("Value must be a duration in milliseconds."));
    engine.mutableState().transitionButtons[size_t(button - 1)].duration = duration; // 0 cuts
    engine.markChanged(true);
    return functionSucceeded();
}

} // namespace

void Engine::registerSwitchingFunctions()
{
    // Adapts handlers that take an engine to the registry's form by binding this engine. The
    // transition flag goes along with the registration; runTriggerQueue looks that property up to
    // refuse switching functions in OnTransitionIn and OnTransitionOut triggers.
    const auto add = [this](const QString &name, bool transition,
                            std::function<FunctionResult(Engine &, const FunctionCall &)> body) {
        registerFunction(name, [this, body = std::move(body)](const FunctionCall &call) {
            return body(*this, call);
        }, transition);
    };
    constexpr bool T = true; // switches the program picture

    add(QStringLiteral("PreviewInput"), false, previewInputHandler);
    add(QStringLiteral("PreviewInputNext"), false, [](Engine &e, const FunctionCall &) {
        return previewStepHandler(e, 1);
    });
    add(QStringLiteral("PreviewInputPrevious"), false, [](Engine &e, const FunctionCall &) {
        return previewStepHandler(e, -1);
    });

    add(QStringLiteral("ActiveInput"), T, directCutHandler);
    add(QStringLiteral("CutDirect"), T, directCutHandler);

    add(QStringLiteral("Cut"), T, cutHandler);
    add(QStringLiteral("QuickPlay"), T, [](Engine &e, const FunctionCall &call) {
        return e.startTransition(call, e.settings().optionsQuickPlayEffect,
                                 e.settings().optionsQuickPlayDuration, QStringLiteral("QuickPlay"), 0);
    });

    // The lambdas outlive the loop, so number and name are captured by value. The button's effect
    // and duration are read at call time, so a changed setting applies to the next press without
    // registering again.
    for (int n = 1; n <= transitionButtonCount; ++n) {
        const QString name = QStringLiteral("Transition%1").arg(n);
        add(name, T, [n, name](Engine &e, const FunctionCall &call) {
            const TransitionButton &button = e.state().transitionButtons[size_t(n - 1)];
            return e.startTransition(call, button.effect, button.duration, name, n);
        });
    }

    // Every listed effect becomes a function of its own; Cut is registered separately above
    // because it follows different rules.
    for (const QString &effect : transitionEffectNamesWithoutCut()) {
        add(effect, T, [effect](Engine &e, const FunctionCall &call) {
            return effectTransitionHandler(e, call, effect);
        });
    }

    add(QStringLiteral("SetFader"), false, [](Engine &e, const FunctionCall &call) { return e.setFader(call); });
    add(QStringLiteral("FadeToBlack"), false, [](Engine &e, const FunctionCall &) { return fadeToBlackHandler(e); });
    static const struct {
        const char *name;
        int mode;
    } fullscreenForms[] = {{"Fullscreen", -1}, {"FullscreenOn", 1}, {"FullscreenOff", 0}};
    for (const auto &form : fullscreenForms) {
        const int mode = form.mode;
        add(QLatin1String(form.name), false, [mode](Engine &e, const FunctionCall &) {
            return setFullscreenHandler(e, mode);
        });
    }

    // Setter numbers match the TransitionN functions: both use n-1 as the index into
    // transitionButtons.
    for (int n = 1; n <= transitionButtonCount; ++n) {
        add(QStringLiteral("SetTransitionEffect%1").arg(n), false, [n](Engine &e, const FunctionCall &call) {
            return setTransitionEffectHandler(e, call, n);
        });
        add(QStringLiteral("SetTransitionDuration%1").arg(n), false, [n](Engine &e, const FunctionCall &call) {
            return setTransitionDurationHandler(e, call, n);
        });
    }
}

} // namespace kelm
