// Cuts, timed and manual transitions of the main program, and the calls that wait for them.
// GUI thread; times are engine clock ms.
#include "core/engine.h"
#include "core/valueparsing.h"

#include <algorithm>
#include <cmath>

namespace kelm {

// Holds nest through a counter, so only the outermost one to end lets queued calls run.
Engine::QueueHold::~QueueHold()
{
    if (--m_engine.m_queueHolds == 0)
        m_engine.runQueuedCallsWhenIdle();
}

// A drain needs no hold, a waiting call and no running transition. If one is missing this does
// nothing, and a later hold release or switch tries again.
void Engine::runQueuedCallsWhenIdle()
{
    if (m_queueHolds == 0 && !queuedCalls.isEmpty() && !m_state.transition.running)
        drainCallQueue();
}

// Commits a switch for cuts, timed transitions and the fader alike. It raises no transition
// events; callers that want them fire them beforehand. The keys are taken by value because callers
// pass m_state.output or fields of m_state.transition, which are overwritten here.
void Engine::finishSwitch(QUuid from, QUuid to)
{
    m_state.output = to;
    m_state.preview = from;

    // Overlays waiting on preview go on the program with the switch.
    QList<QUuid> joined;
    for (OverlayChannel &channel : m_state.overlays) {
        if (channel.state != 2)
            continue;
        channel.state = 1;
        // The overlay appears at full level at once, with no fade-in of its own.
        channel.phase = 0;
        channel.level = 1.0;
        joined << channel.input;
    }
    for (const QUuid &key : std::as_const(joined))
        applyAutoPlayOnAir(key);

    // Must be cleared before the queue is tried below, since nothing is drained while a transition
    // is marked as running.
    m_state.transition = TransitionState();
    m_state.fader = 0;

    applyAutoPauseOffAir(QList<QUuid>{from, to} + joined);
    // Compares the channels with those seen last, so it has to follow the loop that put the
    // waiting overlays on the program.
    fireOverlayEvents();
    markChanged(true);
    // Every end of a transition passes here, so no queued call is left waiting behind one.
    runQueuedCallsWhenIdle();
}

// The events are fired before finishSwitch, while m_state.output still names the outgoing input.
// The key is not checked here, so callers must pass a resolved one.
FunctionResult Engine::cutDirect(const QUuid &key)
{
    applyAutoPlayOnAir(key);
    fireTransitionEvents(m_state.output, key);
    finishSwitch(m_state.output, key);
    return functionSucceeded();
}

void Engine::finishTransition()
{
    if (m_state.transition.running)
        finishSwitch(m_state.transition.from, m_state.transition.to);
}

// While a transition runs, a call is queued, ignored or used to shorten it, depending on its
// origin. Otherwise the call picks a target and either cuts or starts a timed transition that tick
// carries to its end.
FunctionResult Engine::startTransition(const FunctionCall &call, const QString &effect, int duration,
                                       const QString &id, int index)
{
    const qint64 now = nowMs();
    TransitionState &running = m_state.transition;
    if (running.running) {
        if (call.origin != OriginUser) {
            if (queuedCalls.size() >= queuedCallLimit)
                return functionFailed(QStringLiteral("Transition queue is full."));
            queuedCalls << call;
            return queuedFunctionResult();
        }
        if (running.manual || running.id == id)
            return functionSucceeded(QStringLiteral("Ignored (same transition in progress)."));
        // Another button pressed in the user interface speeds the running transition up.
        const qint64 remaining = std::max<qint64>(0, running.start + running.duration - now);
        // The new duration is scaled to the part still to go and can never lengthen the
        // transition. At position 0.25 of 1000 ms, a 400 ms button gives 400 * 0.75 = 300 against
        // 750 remaining, so 300 ms is used. The effect and target stay those of the running
        // transition.
        const qint64 wanted = std::llround(double(std::max(duration, 0)) * (1.0 - running.position));
        running.startPosition = running.position;
        running.start = now;
        running.duration = int(std::max<qint64>(1, std::min(wanted, remaining)));
        markChanged(true);
        return functionSucceeded();
    }

    QUuid target;
    if (call.input.trimmed().isEmpty()) {
        if (m_state.preview.isNull())
            return functionFailed(QStringLiteral("No input in Preview."));
        target = m_state.preview;
    } else {
        QString error;
        target = resolveInput(call.input, &error);
        if (target.isNull())
            return functionFailed(error);
    }

    // A zero duration ends up here, so a button set to 0 cuts whatever its effect is.
    if (effect == QLatin1String("Cut") || duration <= 0) {
        applyAutoPlayOnAir(target);
        fireTransitionEvents(m_state.output, target);
        finishSwitch(m_state.output, target);
        return functionSucceeded();
    }

    applyAutoPlayOnAir(target);
    TransitionState started;
    started.running = true;
    started.effect = effect;
    started.duration = duration;
    started.start = now;
    // Output keeps the old input until finishSwitch; from and to describe the pair being mixed.
    started.from = m_state.output;
    started.to = target;
    started.id = id;
    started.index = index;
    m_state.transition = started;
    m_state.fader = 0;
    fireTransitionEvents(m_state.output, target);
    markChanged(true);
    return functionSucceeded();
}

// A queued call may itself complete a switch and come back here through finishSwitch. The flag
// makes that inner call return, and the outer loop carries on with the rest.
void Engine::drainCallQueue()
{
    if (drainingQueue)
        return;
    drainingQueue = true;
    // A queued call that starts a transition stops the loop; the rest waits for that one.
    while (!queuedCalls.isEmpty() && !m_state.transition.running) {
        const FunctionCall call = queuedCalls.takeFirst();
        const FunctionResult result = dispatchCall(call);
        // The original caller was only told that the call was queued, so the real result is
        // reported by signal.
        Q_EMIT functionExecuted(call, result);
    }
    drainingQueue = false;
}

// The first value above 0 starts a manual transition from output to preview, later values move it,
// 255 completes it and 0 cancels it. A timed transition is never taken over by the fader.
FunctionResult Engine::setFader(const FunctionCall &call)
{
    int v = 0;
    if (!parseInteger(call.value, &v) || v < 0 || v > 255)
        return functionFailed(QStringLiteral("SetFader Value must be 0-255."));

    QueueHold hold(*this); // the calls run once the fader's switch or cancel is complete
    TransitionState &running = m_state.transition;
    if (running.running && running.manual) {
        if (v == 255) {
            finishSwitch(running.from, running.to);
        } else if (v > 0) {
            // Maps the fader to a fraction, so 128 gives about 0.502.
            running.position = v / 255.0;
            m_state.fader = v;
            markChanged(true);
        } else {
            // Cancelled: the program stays as it was.
            m_state.transition = TransitionState();
            m_state.fader = 0;
            markChanged(true);
        }
        return functionSucceeded();
    }
    if (running.running) {
        if (call.origin != OriginUser)
            return functionFailed(QStringLiteral("A transition is in progress."));
        return functionSucceeded(QStringLiteral("Ignored (transition in progress)."));
    }
    if (v == 0) {
        m_state.fader = 0;
        markChanged(true);
        return functionSucceeded();
    }
    if (m_state.preview.isNull())
        return functionFailed(QStringLiteral("No input in Preview."));

    applyAutoPlayOnAir(m_state.preview);
    // Events are raised when the fader leaves 0, not when it reaches 255, and a cancel raises
    // none.
    if (m_settings.optionsTbarTriggers)
        fireTransitionEvents(m_state.output, m_state.preview);
    if (v == 255) {
        finishSwitch(m_state.output, m_state.preview);
        return functionSucceeded();
    }
    TransitionState manual;
    manual.running = true;
    // Tick skips manual transitions, so only further fader values or an explicit finish move this
    // one on.
    manual.manual = true;
    manual.effect = m_state.transitionButtons[0].effect;
    manual.start = nowMs();
    manual.from = m_state.output;
    manual.to = m_state.preview;
    manual.id = QStringLiteral("SetFader");
    manual.position = v / 255.0;
    m_state.transition = manual;
    m_state.fader = v;
    markChanged(true);
    return functionSucceeded();
}

} // namespace kelm
