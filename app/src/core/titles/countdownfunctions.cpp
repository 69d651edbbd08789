// The countdown functions of a title's text fields and TitleBeginAnimation. GUI thread.
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/titles/countdowntext.h"
#include "core/titles/titlecall.h"
#include "core/titles/titleregistrars.h"
#include "core/titles/titletick.h"
#include "core/titles/titlevalues.h"
#include "core/valueparsing.h"

#include <array>
#include <cmath>

namespace kelm {
namespace {

// (countdown, the call's number: ms of a time or of seconds, now)
using CountdownOperation = void (*)(CountdownState &, qint64, qint64);

// How the call's Value is read before the operation runs. None leaves Value unread, so the
// operation gets 0 as its number.
enum class CountdownValue { None, Time, Seconds };

// One countdown function as a table row. runCountdown reads the Value by `value`, tests `creates`
// against the field, then runs `operation`.
struct CountdownForm
{
    const char *name;
    CountdownValue value;
    // True lets the row run on a field whose countdown is not enabled; its operation then has to
    // enable it.
    bool creates;
    CountdownOperation operation;
};

// Starts or resumes. A running countdown is left alone, because moving startMs would lose the
// stretch since the last start. Paused at 4000 ms and resumed at clock 10000, it stands at 6000 ms
// elapsed when the clock reads 12000.
void countdownStart(CountdownState &c, qint64, qint64 now)
{
    if (c.mode == 1)
        return;
    // Only a paused countdown that has not completed keeps its elapsed time; a stopped or
    // completed one begins again from zero.
    if (c.completed || c.mode == 0) {
        c.elapsedMs = 0;
        c.completed = false;
    }
    c.mode = 1;
    c.startMs = now;
}

// Toggles: a running countdown pauses, any other starts or resumes through countdownStart.
void countdownPause(CountdownState &c, qint64, qint64 now)
{
    if (c.mode != 1) {
        countdownStart(c, 0, now);
        return;
    }
    // The running stretch has to be stored before the mode changes, since startMs counts only in
    // mode 1.
    c.elapsedMs += now - c.startMs;
    c.mode = 2;
}

const std::array<CountdownForm, 7> kCountdownForms{{
    {"SetCountdown", CountdownValue::Time, true,
     [](CountdownState &c, qint64 ms, qint64) {
         // A field without a countdown gets all defaults; an enabled one keeps its format, stop
         // and direction, and only its run is reset below.
         if (!c.enabled) {
             c = CountdownState();
             c.enabled = true;
         }
         c.duration = ms;
         c.mode = 0;
         c.completed = false;
         c.elapsedMs = 0;
     }},
    {"StartCountdown", CountdownValue::None, false, countdownStart},
    {"StopCountdown", CountdownValue::None, false,
     [](CountdownState &c, qint64, qint64) {
         c.mode = 0;
         c.completed = false;
         c.elapsedMs = 0;
     }},
    {"PauseCountdown", CountdownValue::None, false, countdownPause},
    {"SuspendCountdown", CountdownValue::None, false,
     [](CountdownState &c, qint64, qint64 now) {
         // Unlike PauseCountdown this never starts anything: the mode test keeps countdownPause
         // from taking its start branch.
         if (c.mode == 1)
             countdownPause(c, 0, now);
     }},
    {"AdjustCountdown", CountdownValue::Seconds, false,
     [](CountdownState &c, qint64 d, qint64) {
         // Positive d gives more time by lowering the elapsed part; what would fall below zero
         // lengthens the duration instead. With duration 60000, elapsed 10000 and d 30000, elapsed
         // becomes -20000, so duration grows to 80000 and elapsed is 0: 50 s left became 80 s.
         c.elapsedMs -= d;
         if (c.elapsedMs < 0) {
             c.duration -= c.elapsedMs;
             c.elapsedMs = 0;
         }
         if (c.elapsedMs < c.duration)
             c.completed = false;
     }},
    {"ChangeCountdown", CountdownValue::Time, false,
     [](CountdownState &c, qint64 ms, qint64) {
         // Mode and elapsed time stay, so the time left changes at once. A paused countdown with
         // 20 s elapsed that is changed to 15 s counts as completed; a zero duration never does.
         c.duration = ms;
         c.completed = c.elapsedMs >= c.duration && c.duration > 0;
     }},
}};

// The Value as ms, or false. Seconds round half away from zero.
bool readCountdownValue(CountdownValue kind, const QString &value, qint64 *ms)
{
    if (kind == CountdownValue::Time)
        return parseTimeToMs(value.trimmed(), ms);
    if (kind == CountdownValue::Seconds) {
        double seconds = 0;
        // The bound keeps the product at 1e15 ms or less, well inside qint64. A Value of -2.5
        // gives -2500.
        if (!parseDecimal(value.trimmed(), &seconds) || std::abs(seconds) > 1e12)
            return false;
        *ms = qint64(std::round(seconds * 1000.0));
    }
    return true;
}

// The Value is read before the title is looked up, so a malformed Value is reported first and
// nothing has been touched by then.
FunctionResult runCountdown(Engine &engine, const FunctionCall &call, const CountdownForm &form)
{
    qint64 number = 0;
    if (!readCountdownValue(form.value, call.value, &number))
        return functionFailed(form.value == CountdownValue::Time
                                  ? QStringLiteral("Value must be a time hh:mm:ss.")
                                  : QStringLiteral("Value must be a number of seconds (negative to subtract)."));
    return withTitleField(engine, call, TitleFieldText, [&](InputItem &title, TitleField &field) {
        if (!field.countdown.enabled && !form.creates)
            return functionFailed(
                QStringLiteral("Title field %1 has no countdown (SetCountdown first).").arg(field.name));
        // One clock reading serves both the operation and the text, so a countdown just started
        // shows its full duration.
        const qint64 now = engine.nowMs();
        form.operation(field.countdown, number, now);
        field.text = formatCountdownText(field.countdown, now);
        // Stopping or pausing does not clear the flag here.
        if (field.countdown.mode == 1)
            title.titleOnAir = true;
        return functionSucceeded();
    });
}

// Kinds 1 and 2 are the entrance and exit numbers that the overlay callbacks also pass to
// startTitleAnimation. Other texts fail before any input is looked up.
FunctionResult beginAnimation(Engine &engine, const FunctionCall &call)
{
    const QString value = call.value.trimmed();
    int kind = 0;
    if (value.compare(QLatin1String("TransitionIn"), Qt::CaseInsensitive) == 0)
        kind = 1;
    else if (value.compare(QLatin1String("TransitionOut"), Qt::CaseInsensitive) == 0)
        kind = 2;
    else
        return functionFailed(
            QStringLiteral("This title has no animation %1 (TransitionIn, TransitionOut).").arg(value));
    return withTitleInput(engine, call, [&](InputItem &title) {
        startTitleAnimation(title, kind, engine.nowMs());
        return functionSucceeded();
    });
}

} // namespace

// The functions hold a pointer to the engine, which must outlive their use, and their own copy of
// the table row.
void registerCountdownFunctions(Engine &engine, FunctionRegistry &registry)
{
    Engine *e = &engine;
    for (const CountdownForm &form : kCountdownForms) {
        registry.add(QLatin1String(form.name),
                     [e, form](const FunctionCall &call) { return runCountdown(*e, call, form); });
    }
    registry.add(QStringLiteral("TitleBeginAnimation"),
                 [e](const FunctionCall &call) { return beginAnimation(*e, call); });
}

} // namespace kelm
