// The Output function group: start and stop of the five stream channels, the multi-corder,
// the external output and the four SRT outputs, the stream login fields and the recording log
// note. The handlers only ask the output control; the output manager reports the real state
// back through the engine's setters, so a successful start means the start was accepted.
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/mediafn/mediafnregistrars.h"
#include "core/mediafn/outputvalues.h"
#include "core/singlelinename.h"

#include <QStringList>

namespace kelm {
namespace {

// Stream login fields of the outputs configuration ("url", "key", "username", "password"
// member of stream slot 0-4); emits outputsChanged when the configuration changed.
enum class StreamSlotField { Url, Key, Username, Password };
FunctionResult setStreamSlotField(Engine &engine, const FunctionCall &call, StreamSlotField field);

// States 1 to 3 count as running. State 0 is idle, and any other value, such as an error left
// behind, is not running either, so startStream may try that channel again and stopStream clears
// it directly. The channel must be a real index: -1 for "all" has to be resolved by the caller,
// because nothing is checked here.
bool streamRunning(const Engine &e, int channel)
{
    const int state = e.state().streams[size_t(channel)].state;
    return state >= 1 && state <= 3;
}

// Takes -1 for all channels or one index that withChannelIndex has already checked. A single
// channel is handed to the control whatever its destination says, while the "all" case passes over
// slots without one.
FunctionResult startStream(Engine &e, int channel)
{
    OutputControl *control = e.services().find<OutputControl>();
    if (!control)
        return functionFailed(QStringLiteral("Streaming is not available."));
    if (channel >= 0) {
        if (streamRunning(e, channel))
            return functionSucceeded(QStringLiteral("Stream %1 is already running.").arg(channel));
        QString error;
        if (control->startStreaming(channel, &error))
            return functionSucceeded();
        // The control's own text is preferred; the general sentence only fills in when it left the
        // error empty.
        return functionFailed(error.isEmpty() ? QStringLiteral("Stream %1 could not be started.").arg(channel) : error);
    }

    int started = 0;
    bool anyRunning = false;
    QStringList failures;
    const auto &streamSlots = e.settings().outputs.streaming.streamSlots;
    for (int i = 0; i < streamChannelCount; ++i) {
        // A running channel is left alone but remembered, so that a call finding the streams
        // already on ends in success and not in the message about a missing destination.
        if (streamRunning(e, i)) {
            anyRunning = true;
            continue;
        }
        if (streamSlots[size_t(i)].destination == QLatin1String("None"))
            continue;
        QString error;
        // One refusal does not end the loop. If channel 0 runs, 1 is refused and 2 starts, then
        // started is 1 and the call succeeds with "1: " and the error as its text.
        if (control->startStreaming(i, &error))
            ++started;
        else
            failures << QStringLiteral("%1: %2").arg(i).arg(error);
    }
    if (started > 0)
        return functionSucceeded(failures.join(QStringLiteral("; ")));
    // The order of these checks decides the answer: a start outweighs refusals, refusals outweigh
    // streams that ran before, and the missing destination is named only when no channel ran,
    // started or was refused.
    if (!failures.isEmpty())
        return functionFailed(failures.join(QStringLiteral("; ")));
    if (anyRunning)
        return functionSucceeded();
    return functionFailed(QStringLiteral("No stream destination is set up (Streaming Settings)."));
}

// Stops one channel, or each one for -1. Stopping what is already idle is no error, so the call
// succeeds in either case.
FunctionResult stopStream(Engine &e, int channel)
{
    OutputControl *control = e.services().find<OutputControl>();
    for (int i = 0; i < streamChannelCount; ++i) {
        if (channel >= 0 && i != channel)
            continue;
        StreamChannelState &stream = e.mutableState().streams[size_t(i)];
        if (stream.state == 0)
            continue;
        // A running stream is only asked to stop, and its state stays untouched here because the
        // output manager reports the end itself. Clearing it now would show the stream as idle
        // before that report.
        if (control && streamRunning(e, i)) {
            control->stopStreaming(i);
            continue;
        }
        // Nothing runs that could report the end: an error left behind, or no output manager.
        stream.state = 0;
        stream.text.clear();
        e.markChanged(true);
        Q_EMIT e.outputsChanged();
    }
    return functionSucceeded();
}

// The multi-corder and the external output: one flag each, started and stopped alike.
struct SwitchedOutput
{
    // The member pointers let startSwitched and stopSwitched serve both outputs: the flag is the
    // reported state, and the two methods are the requests to the control. Another output of this
    // sort needs its own constant and a row in registerSwitchedOutputFunctions.
    bool SwitcherState::*flag;
    bool (OutputControl::*start)(QString *);
    void (OutputControl::*stop)();
    // The two "already" texts go out with a success, the other two with a failure.
    const char *alreadyOn;
    const char *notAvailable;
    const char *couldNotStart;
    const char *alreadyOff;
};

const SwitchedOutput kMultiCorder{&SwitcherState::multiCorder,
                                  &OutputControl::startMultiCorder,
                                  &OutputControl::stopMultiCorder,
                                  "MultiCorder is already recording.",
                                  "MultiCorder is not available.",
                                  "MultiCorder could not be started.",
                                  "MultiCorder is not recording."};
const SwitchedOutput kExternal{&SwitcherState::external,
                               &OutputControl::startExternal,
                               &OutputControl::stopExternal,
                               "External output is already on.",
                               "External output is not available.",
                               "External output could not be started.",
                               "External output is off."};

FunctionResult startSwitched(Engine &e, const SwitchedOutput &o)
{
    // Checked before the control is looked up, so an output that is already on gives success even
    // when no output manager is registered.
    if (e.state().*o.flag)
        return functionSucceeded(QLatin1String(o.alreadyOn));
    OutputControl *control = e.services().find<OutputControl>();
    if (!control)
        return functionFailed(QLatin1String(o.notAvailable));
    QString error;
    // The parentheses around the member access are required, since a call binds tighter than the
    // pointer-to-member operator. The flag is not set on success; that is left to the manager's
    // report.
    if ((control->*o.start)(&error))
        return functionSucceeded();
    return functionFailed(error.isEmpty() ? QString(QLatin1String(o.couldNotStart)) : error);
}

FunctionResult stopSwitched(Engine &e, const SwitchedOutput &o)
{
    if (!(e.state().*o.flag))
        return functionSucceeded(QLatin1String(o.alreadyOff));
    if (OutputControl *control = e.services().find<OutputControl>()) {
        (control->*o.stop)();
    } else {
        // Without an output manager nobody would report the stop, so the flag is cleared and
        // announced here; otherwise the output would stay shown as on.
        e.mutableState().*o.flag = false;
        e.markChanged(true);
        Q_EMIT e.outputsChanged();
    }
    return functionSucceeded();
}

// Here n counts from 0 but the messages count from 1, so n 0 is called "SRT output 1". Stream
// messages, in contrast, show the index as it is.
FunctionResult startSrt(Engine &e, int n)
{
    if (e.state().srtOutputs[size_t(n)].running)
        return functionSucceeded(QStringLiteral("SRT output %1 is already running.").arg(n + 1));
    OutputControl *control = e.services().find<OutputControl>();
    if (!control)
        return functionFailed(QStringLiteral("SRT output is not available."));
    QString error;
    if (control->startSrtOutput(n, &error))
        return functionSucceeded();
    return functionFailed(error.isEmpty() ? QStringLiteral("SRT output %1 could not be started.").arg(n + 1) : error);
}

FunctionResult stopSrt(Engine &e, int n)
{
    SrtOutputState &srt = e.mutableState().srtOutputs[size_t(n)];
    if (!srt.running)
        return functionSucceeded(QStringLiteral("SRT output %1 is not running.").arg(n + 1));
    if (OutputControl *control = e.services().find<OutputControl>()) {
        // As with the streams, running stays set until the manager reports the end.
        control->stopSrtOutput(n);
    } else {
        // No manager is there to report, so the state and its text are reset together before the
        // change is announced.
        srt.running = false;
        srt.text.clear();
        e.markChanged(true);
        Q_EMIT e.outputsChanged();
    }
    return functionSucceeded();
}

// Runs `run` with the index the call's Value names; SRT outputs read "all" as index 0.
template <class Run>
FunctionResult withChannelIndex(const FunctionCall &call, int count, bool allIsFirst, Run run)
{
    int index = -1;
    QString error;
    if (!parseOutputChannelIndex(call.value, count, &index, &error))
        return functionFailed(error);
    // With a count of 4, an empty Value gives -1, which becomes 0 here, so StartSRTOutput without
    // a Value starts the first output only. "3" is passed on as 3, and "4" has already failed
    // above. The SRT functions index their array unchecked and rely on this.
    if (allIsFirst && index < 0)
        index = 0;
    return run(index);
}

// The handlers keep the engine by reference, so they must not be called once the engine is gone.
void registerStreamFunctions(Engine &e, FunctionRegistry &registry)
{
    const auto add = [&registry](const char *name, FunctionRegistry::Handler handler) {
        registry.add(QLatin1String(name), std::move(handler));
    };
    add("StartStreaming", [&e](const FunctionCall &call) {
        return withChannelIndex(call, streamChannelCount, false, [&e](int i) { return startStream(e, i); });
    });
    add("StopStreaming", [&e](const FunctionCall &call) {
        return withChannelIndex(call, streamChannelCount, false, [&e](int i) { return stopStream(e, i); });
    });
    add("StartStopStreaming", [&e](const FunctionCall &call) {
        return withChannelIndex(call, streamChannelCount, false, [&e](int i) {
            bool running = false;
            // For -1 a single running channel turns the toggle into a stop of all: with channel 2
            // on and the others idle, it stops channel 2 and starts nothing. With an index only
            // that channel counts. A channel in an error state is not running, so the toggle tries
            // to start it.
            for (int c = 0; c < streamChannelCount; ++c)
                running = running || ((i < 0 || c == i) && streamRunning(e, c));
            return running ? stopStream(e, i) : startStream(e, i);
        });
    });
    static constexpr struct
    {
        const char *name;
        StreamSlotField field;
    } loginFunctions[] = {{"StreamingSetURL", StreamSlotField::Url},
                          {"StreamingSetKey", StreamSlotField::Key},
                          {"StreamingSetUsername", StreamSlotField::Username},
                          {"StreamingSetPassword", StreamSlotField::Password}};
    for (const auto &f : loginFunctions) {
        // The lambda captures this copy by value, so each handler keeps its own field.
        const StreamSlotField field = f.field;
        add(f.name, [&e, field](const FunctionCall &call) { return setStreamSlotField(e, call, field); });
    }
}

void registerSwitchedOutputFunctions(Engine &e, FunctionRegistry &registry)
{
    static constexpr struct
    {
        const char *start;
        const char *stop;
        const char *startStop;
        // Points at a constant of namespace scope, so the pointer captured by the handlers stays
        // valid while the program runs.
        const SwitchedOutput *output;
    } outputs[] = {{"StartMultiCorder", "StopMultiCorder", "StartStopMultiCorder", &kMultiCorder},
                   {"StartExternal", "StopExternal", "StartStopExternal", &kExternal}};
    for (const auto &o : outputs) {
        const SwitchedOutput *output = o.output;
        registry.add(QLatin1String(o.start), [&e, output](const FunctionCall &) { return startSwitched(e, *output); });
        registry.add(QLatin1String(o.stop), [&e, output](const FunctionCall &) { return stopSwitched(e, *output); });
        registry.add(QLatin1String(o.startStop), [&e, output](const FunctionCall &) {
            // The choice follows the flag, which is the reported state and not the last request
            // made.
            return e.state().*output->flag ? stopSwitched(e, *output) : startSwitched(e, *output);
        });
    }
}

// Passing true to withChannelIndex means an empty Value addresses the first output; none of these
// handlers acts on all four at once.
void registerSrtFunctions(Engine &e, FunctionRegistry &registry)
{
    const auto add = [&registry](const char *name, FunctionRegistry::Handler handler) {
        registry.add(QLatin1String(name), std::move(handler));
    };
    add("StartSRTOutput", [&e](const FunctionCall &call) {
        return withChannelIndex(call, srtOutputCount, true, [&e](int n) { return startSrt(e, n); });
    });
    add("StopSRTOutput", [&e](const FunctionCall &call) {
        return withChannelIndex(call, srtOutputCount, true, [&e](int n) { return stopSrt(e, n); });
    });
    add("StartStopSRTOutput", [&e](const FunctionCall &call) {
        return withChannelIndex(call, srtOutputCount, true, [&e](int n) {
            return e.state().srtOutputs[size_t(n)].running ? stopSrt(e, n) : startSrt(e, n);
        });
    });
}

// Changes one field in a copy of the whole outputs configuration and hands that back, leaving the
// comparison and the signal to setOutputsConfig. The slot needs no check, because
// parseStreamSlotValue returns only slots that exist and falls back to 0.
FunctionResult setStreamSlotField(Engine &engine, const FunctionCall &call, StreamSlotField field)
{
    const StreamSlotValue parsed = parseStreamSlotValue(call.value);
    OutputsConfig config = engine.settings().outputs;
    OutputsConfig::StreamSlot &slot = config.streaming.streamSlots[size_t(parsed.slot)];
    switch (field) {
    case StreamSlotField::Url:
        slot.url = parsed.text;
        if (slot.destination == QLatin1String("None"))
            slot.destination = parsed.text.startsWith(QLatin1String("srt://"), Qt::CaseInsensitive)
                                   ? QStringLiteral("Custom SRT Server")
                                   : QStringLiteral("Custom RTMP Server");
        break;
    case StreamSlotField::Key:
        slot.key = parsed.text;
        break;
    case StreamSlotField::Username:
        slot.username = parsed.text;
        break;
    case StreamSlotField::Password:
        slot.password = parsed.text;
        break;
    }
    // The key and password live only in this copy: the settings and preset writers hand them
    // to the secret store and write empty texts in their documents.
    engine.setOutputsConfig(config);
    return functionSucceeded();
}

} // namespace

void registerOutputFunctions(Engine &engine, FunctionRegistry &registry)
{
    registerStreamFunctions(engine, registry);
    registerSwitchedOutputFunctions(engine, registry);
    registerSrtFunctions(engine, registry);
    registry.add(QStringLiteral("WriteDurationToRecordingLog"), [&engine](const FunctionCall &call) {
        // Tested at each call and not at registration, since recording starts and stops while the
        // handler stays registered.
        if (!engine.state().recording)
            return functionFailed(QStringLiteral("Not recording."));
        // A note is one line of the log: a line break in it would forge lines of its own.
        Q_EMIT engine.recordingLogNote(singleLineName(call.value));
        return functionSucceeded();
    });
}

} // namespace kelm
