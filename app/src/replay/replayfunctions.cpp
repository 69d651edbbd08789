/*
 * Fills the function registry with the replay handlers. A registrar wraps each body in adapters
 * that, when the function is called, fetch the engine's current state, check for a replay input
 * where they need one, and find the channel or event to act on. Bodies that change a channel then
 * mark the engine as changed, and event bodies that succeed commit the events through the module.
 * The registrar is gone once registration ends, so handlers hold references to the engine and the
 * module or copies of the context, and no pointer to the registrar.
 */
#include "replay/replayfunctions.h"

#include "core/engine.h"
#include "core/functionregistry.h"
#include "replay/replayeventlist.h"
#include "replay/replaymodule.h"
#include "replay/replaystate.h"
#include "replay/replaytransport.h"

#include <functional>
#include <memory>

namespace kelm::replay {

namespace {

using ReplayHandler = FunctionRegistry::Handler;
using ReplayChannelBody = std::function<FunctionResult(ReplayState &, int, const FunctionCall &)>;
using ReplayEventBody = std::function<FunctionResult(ReplayState &, int, ReplayEvent &, const FunctionCall &)>;
using ReplayLastOrSelectedBody = std::function<FunctionResult(ReplayEvent &, const FunctionCall &)>;

FunctionResult registryNoInput()
{
    return functionFailed(QStringLiteral("There is no Instant Replay input."));
}

// The behaviours that wait for the event and marking functions answer plainly that they
// cannot act: a call never succeeds without doing its work.
FunctionResult registryUnavailable(const char *what)
{
    return functionFailed(QStringLiteral("%1 is not available.").arg(QLatin1String(what)));
}

// These texts are captured as bare pointers by the handlers, which works because string literals
// live as long as the program. A text built at run time could not be passed the same way.
constexpr const char *kReplayMarking = "Replay marking";
constexpr const char *kReplayEventLists = "Replay event list editing";
constexpr const char *kReplayEventEdits = "Replay event editing";
constexpr const char *kReplayEventPlayback = "Replay event playback";

// Resolves the call's channel ("", "Current", "A" or "B") and runs body on the engine's state.
ReplayHandler withReplayChannel(Engine &engine, ReplayChannelBody body)
{
    // The state is looked up inside the handler, so each call sees the input, channel and lists as
    // they are at that moment and not as they were at registration.
    return [&engine, body = std::move(body)](const FunctionCall &call) {
        ReplayState &replay = engine.mutableState().replay;
        // Checked before the channel name, so without an input even a wrong channel name gets the
        // no-input answer.
        if (!replay.hasInput)
            return registryNoInput();
        const QString selector = call.channel.trimmed();
        int channel = -1;
        // The name is trimmed and compared without case, so " a " means channel A. An empty name
        // follows whichever channel is current when the call arrives; any other text fails rather
        // than falling back to a default.
        if (selector.isEmpty() || selector.compare(QLatin1String("Current"), Qt::CaseInsensitive) == 0)
            channel = currentReplayChannel(replay);
        else if (selector.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0)
            channel = replayChannelA;
        else if (selector.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0)
            channel = replayChannelB;
        else
            return functionFailed(QStringLiteral("Channel must be A, B, Current or empty."));
        return body(replay, channel, call);
    };
}

// Adapts a plain change of one channel to a channel body. The change returns nothing and so cannot
// refuse: the call succeeds and the engine is marked as changed even when the fields already had
// their new values.
ReplayChannelBody onReplayChannel(Engine &engine, std::function<void(ReplayChannel &)> change)
{
    return [&engine, change = std::move(change)](ReplayState &replay, int channel, const FunctionCall &) {
        // The index comes from withReplayChannel, which has already turned the channel name into a
        // number.
        change(replay.channels[size_t(channel)]);
        engine.markChanged(true);
        return functionSucceeded();
    };
}

// Runs body on the selected event of the resolved channel's list, then sorts and commits if it
// succeeded. body gets a reference into list.events, so it must not add or remove events in that
// list, which could leave the reference dangling.
ReplayChannelBody withSelectedEvent(ReplayModule &module, ReplayEventBody body)
{
    return [&module, body = std::move(body)](ReplayState &replay, int channel, const FunctionCall &call) {
        ReplayEventList &list = channelEventList(replay, channel);
        const int index = selectedEventIndex(list);
        if (index < 0)
            return functionFailed(QStringLiteral("No event is selected."));
        const FunctionResult result = body(replay, channel, list.events[index], call);
        // A failed body skips both the sort and the commit, so it has to fail before it changes
        // the event; nothing here puts the old values back.
        if (result.ok) {
            // An edit can change inMs and so the event's place in the list. In points 100, 300,
            // 200 become 100, 200, 300, and events with equal in points keep their order. Sorting
            // comes before the commit so that the commit sees the final order. The selection holds
            // ids, so it still names the same event afterwards.
            if (replay.options.autoSort)
                std::stable_sort(list.events.begin(), list.events.end(),
                                 [](const ReplayEvent &a, const ReplayEvent &b) { return a.inMs < b.inMs; });
            module.commitReplayEvents();
        }
        return result;
    };
}

// which: 0 the newest event of the current channel's list, 1 its selected event.
ReplayHandler withLastOrSelectedEvent(Engine &engine, ReplayModule &module, int which, ReplayLastOrSelectedBody body)
{
    // Uses the current channel's list and does not read call.channel, unlike handlers built with
    // withReplayChannel.
    return [&engine, &module, which, body = std::move(body)](const FunctionCall &call) {
        ReplayState &replay = engine.mutableState().replay;
        if (!replay.hasInput)
            return registryNoInput();
        ReplayEventList &list = channelEventList(replay, currentReplayChannel(replay));
        // Both lookups give a negative index when there is nothing to act on, which has to be
        // caught before list.events is indexed.
        const int index = which == 0 ? lastEventIndex(list) : selectedEventIndex(list);
        if (index < 0)
            return functionFailed(which == 0 ? QStringLiteral("The event list is empty.")
                                             : QStringLiteral("No event is selected."));
        const FunctionResult result = body(list.events[index], call);
        // Commits without sorting, unlike withSelectedEvent: a body used here that changed inMs
        // would leave the event in its old place even with autoSort on.
        if (result.ok)
            module.commitReplayEvents();
        return result;
    };
}

// A direct function that needs the replay input and then answers that it cannot act yet.
ReplayHandler unavailableDirect(Engine &engine, const char *what)
{
    return [&engine, what](const FunctionCall &) {
        if (!engine.state().replay.hasInput)
            return registryNoInput();
        return registryUnavailable(what);
    };
}

// The input and channel checks happen in withReplayChannel before this body runs, so a wrong
// channel name is reported ahead of the unavailable answer.
ReplayChannelBody unavailableOnChannel(const char *what)
{
    return [what](ReplayState &, int, const FunctionCall &) { return registryUnavailable(what); };
}

// Collects the registration helpers and the groups of names. The helpers build on each other:
// channelChange wraps its change and calls channel, channel adds the input and channel checks and
// calls direct, and direct hands the handler to the registry. It lives only while run is working,
// so a handler must never capture this.
class ReplayRegistrar
{
public:
    ReplayRegistrar(Engine &engine, ReplayModule &module, FunctionRegistry &registry)
        : m_engine(engine), m_module(module), m_registry(registry), m_context{engine, module}
    {
    }

    // Adds no check of its own: a handler passed straight to this has to test for the replay input
    // itself if it needs one.
    void direct(const QString &name, ReplayHandler handler) { m_registry.add(name, std::move(handler), false); }
    void channel(const QString &name, ReplayChannelBody body) { direct(name, withReplayChannel(m_engine, std::move(body))); }
    void channelChange(const QString &name, std::function<void(ReplayChannel &)> change)
    {
        channel(name, onReplayChannel(m_engine, std::move(change)));
    }
    void run();

private:
    // Copies of the context are what the handlers keep; the engine and the module outlive them.
    template <typename F>
    ReplayHandler bound(F f)
    {
        // Captures a copy of m_context by name; using the member inside the lambda would capture
        // this, which dangles once the registrar is destroyed.
        return [context = m_context, f](const FunctionCall &call) { return f(context, call); };
    }
    // Like bound, but for bodies that work on a resolved channel. f may be a lambda or a plain
    // function such as setReplaySpeed, as long as it takes the context, the state, the channel
    // index and the call in that order.
    template <typename F>
    ReplayChannelBody boundChannel(F f)
    {
        return [context = m_context, f](ReplayState &replay, int channel, const FunctionCall &call) {
            return f(context, replay, channel, call);
        };
    }
    void registerRecordingAndLive();
    void registerMarking();
    void registerTransport();
    void registerCameras();
    void registerChannelsAndQuad();
    void registerEventLists();
    void registerEventEdits();
    void registerPlaybackAndExport();

    Engine &m_engine;
    ReplayModule &m_module;
    FunctionRegistry &m_registry;
    ReplayFunctionContext m_context;
};

void ReplayRegistrar::registerRecordingAndLive()
{
    direct(QStringLiteral("ReplayStartRecording"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return startReplayRecording(c); }));
    direct(QStringLiteral("ReplayStopRecording"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return stopReplayRecording(c); }));
    direct(QStringLiteral("ReplayStartStopRecording"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return startStopReplayRecording(c); }));
    // One function serves the three names: 1 and 0 ask for a fixed state and -1 for the toggle.
    // The quad mode names below use the same numbers.
    for (const auto &[name, mode] : {std::pair{"ReplayLive", 1}, std::pair{"ReplayRecorded", 0},
                                     std::pair{"ReplayLiveToggle", -1}}) {
        direct(QLatin1String(name),
               bound([mode](const ReplayFunctionContext &c, const FunctionCall &) { return setReplayLive(c, mode); }));
    }
    channel(QStringLiteral("ReplayJumpToNow"),
            boundChannel([](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                return jumpReplayToNow(c, r, n);
            }));
}

void ReplayRegistrar::registerMarking()
{
    // These go through the direct form, so the channel name in the call is not looked at: the
    // answer is either the missing input or that marking is not available.
    for (const char *name : {"ReplayMarkIn", "ReplayMarkInLive", "ReplayMarkInRecorded", "ReplayMarkInRecordedNow",
                             "ReplayMarkOut", "ReplayMarkCancel", "ReplayMarkInOut", "ReplayMarkInOutLive",
                             "ReplayMarkInOutRecorded", "ReplayMarkInOutLiveFuture"})
        direct(QLatin1String(name), unavailableDirect(m_engine, kReplayMarking));
}

void ReplayRegistrar::registerTransport()
{
    // Setting fastMultiple to 0 drops a fast multiple left from before, so play and pause do not
    // carry it on. The direction is kept: a channel set to backward stays backward after
    // ReplayPlay.
    channelChange(QStringLiteral("ReplayPlay"), [](ReplayChannel &c) { c.playing = true; c.fastMultiple = 0.0; });
    channelChange(QStringLiteral("ReplayPause"), [](ReplayChannel &c) { c.playing = false; c.fastMultiple = 0.0; });
    channelChange(QStringLiteral("ReplayPlayPause"), [](ReplayChannel &c) {
        c.playing = !c.playing;
        c.fastMultiple = 0.0;
    });
    // Sets the direction as well as playing, so the result does not depend on what the channel did
    // before.
    channelChange(QStringLiteral("ReplayPlayForward"), [](ReplayChannel &c) {
        c.backward = false;
        c.playing = true;
        c.fastMultiple = 0.0;
    });
    channelChange(QStringLiteral("ReplayPlayBackward"), [](ReplayChannel &c) {
        c.backward = true;
        c.playing = true;
        c.fastMultiple = 0.0;
    });
    // The three direction functions touch only backward; a paused channel stays paused and a fast
    // multiple stays in force.
    channelChange(QStringLiteral("ReplayChangeDirection"), [](ReplayChannel &c) { c.backward = !c.backward; });
    channelChange(QStringLiteral("ReplaySetDirectionForward"), [](ReplayChannel &c) { c.backward = false; });
    channelChange(QStringLiteral("ReplaySetDirectionBackward"), [](ReplayChannel &c) { c.backward = true; });
    // The two names differ only in the backward flag handed to fastReplayPlay, so a change to that
    // function reaches both.
    for (const auto &[name, backward] : {std::pair{"ReplayFastForward", false}, std::pair{"ReplayFastBackward", true}}) {
        channel(QLatin1String(name),
                boundChannel([backward](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &f) {
                    return fastReplayPlay(c, r, n, f, backward);
                }));
    }
    channel(QStringLiteral("ReplaySetSpeed"), boundChannel(setReplaySpeed));
    channel(QStringLiteral("ReplayChangeSpeed"), boundChannel(changeReplaySpeed));
    // One row for each frame jump name, with the factor and limit that are passed to
    // jumpReplayFrames. The plain jump has 1.0 for both.
    struct ReplayJumpRow
    {
        const char *name;
        double factor;
        double limit;
    };
    for (const ReplayJumpRow &row : {ReplayJumpRow{"ReplayJumpFrames", 1.0, 1.0}, ReplayJumpRow{"ReplayJumpFramesAcceleratedFast", 2.0, 32.0},
                               ReplayJumpRow{"ReplayJumpFramesAcceleratedMedium", 1.5, 16.0},
                               ReplayJumpRow{"ReplayJumpFramesAcceleratedSlow", 1.2, 8.0}}) {
        // row is captured by value because the list it comes from is gone by the time the handler
        // runs; a reference would dangle.
        channel(QLatin1String(row.name),
                boundChannel([row](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &f) {
                    return jumpReplayFrames(c, r, n, f, row.factor, row.limit);
                }));
    }
    // These only store the flag; they leave playing, direction and speed as they are.
    channelChange(QStringLiteral("ReplayJumpFramesFastOn"), [](ReplayChannel &c) { c.jumpFramesFast = true; });
    channelChange(QStringLiteral("ReplayJumpFramesFastOff"), [](ReplayChannel &c) { c.jumpFramesFast = false; });
    channel(QStringLiteral("ReplaySetTimecode"), boundChannel(setReplayTimecode));
}

void ReplayRegistrar::registerCameras()
{
    // The range is fixed at 16 and does not follow replayCameraCount, so the names exist whatever
    // that count is. Each number gets a plain name, which passes -1 in place of a channel, and one
    // name for each channel.
    for (int n = 1; n <= 16; ++n) {
        direct(QStringLiteral("ReplayCamera%1").arg(n), bound([n](const ReplayFunctionContext &c, const FunctionCall &) {
                   return selectReplayCamera(c, n, -1);
               }));
        for (int channel = 0; channel < replayChannelCount; ++channel) {
            // The channel index becomes a letter counted from A: channel 1 with n 3 gives
            // ReplayBCamera3. This holds only while the channel indexes follow the alphabet.
            direct(QStringLiteral("Replay%1Camera%2").arg(QChar(QLatin1Char(char('A' + channel)))).arg(n),
                   bound([n, channel](const ReplayFunctionContext &c, const FunctionCall &) {
                       return selectReplayCamera(c, n, channel);
                   }));
        }
    }
}

void ReplayRegistrar::registerChannelsAndQuad()
{
    // The text serves both as the end of the function name, as in ReplaySelectChannelAB, and as
    // the mode passed on, so changing one changes the other.
    for (const char *mode : {"AB", "A", "B"}) {
        direct(QStringLiteral("ReplaySelectChannel") + QLatin1String(mode),
               bound([mode](const ReplayFunctionContext &c, const FunctionCall &) {
                   return setReplayChannelMode(c, QLatin1String(mode));
               }));
    }
    direct(QStringLiteral("ReplaySwapChannels"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return swapReplayChannels(c); }));
    // target is the channel that gets written and source the one it is read from; camera says
    // whether the camera is copied along with the timecode.
    struct ReplayCopyRow
    {
        const char *name;
        int target;
        int source;
        bool camera;
    };
    // The first letter in the name is the target: AToB has target 0 and source 1, so channel A is
    // set to the timecode of channel B, not the reverse.
    for (const ReplayCopyRow &row : {ReplayCopyRow{"ReplaySetChannelAToBTimecode", 0, 1, false},
                               ReplayCopyRow{"ReplaySetChannelAToBTimecodeAndCamera", 0, 1, true},
                               ReplayCopyRow{"ReplaySetChannelBToATimecode", 1, 0, false},
                               ReplayCopyRow{"ReplaySetChannelBToATimecodeAndCamera", 1, 0, true}}) {
        direct(QLatin1String(row.name), bound([row](const ReplayFunctionContext &c, const FunctionCall &) {
                   return copyReplayChannelTimecode(c, row.target, row.source, row.camera);
               }));
    }
    for (const auto &[name, mode] : {std::pair{"ReplayQuadModeOn", 1}, std::pair{"ReplayQuadModeOff", 0},
                                     std::pair{"ReplayToggleQuadMode", -1}}) {
        direct(QLatin1String(name), bound([mode](const ReplayFunctionContext &c, const FunctionCall &) {
                   return setReplayQuadMode(c, mode);
               }));
    }
}

void ReplayRegistrar::registerEventLists()
{
    // Names count from 1 and list indexes from 0: ReplaySelectEvents1 selects list 0.
    for (int list = 1; list <= replayEventListCount; ++list) {
        channel(QStringLiteral("ReplaySelectEvents%1").arg(list),
                boundChannel([list](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                    return selectReplayEventList(c, r, n, list - 1);
                }));
    }
    // These pass through the channel form, so a missing input or a wrong channel name is still
    // reported as such before the unavailable answer.
    for (const char *name :
         {"ReplaySelectFirstEvent", "ReplaySelectLastEvent", "ReplaySelectNextEvent", "ReplaySelectPreviousEvent",
          "ReplaySelectAllEvents", "ReplayScrollSelectedEvent", "ReplaySelectEventsByID", "ReplayMoveSelectedEventUp",
          "ReplayMoveSelectedEventDown", "ReplayCopyLastEvent", "ReplayCopySelectedEvent", "ReplayMoveLastEvent",
          "ReplayMoveSelectedEvent", "ReplayDeleteLastEvent", "ReplayDeleteSelectedEvent", "ReplayDuplicateLastEvent",
          "ReplayDuplicateSelectedEvent"})
        channel(QLatin1String(name), unavailableOnChannel(kReplayEventLists));
}

void ReplayRegistrar::registerEventEdits()
{
    // Always fails, so withSelectedEvent neither sorts nor commits. The caller still learns first
    // when no event is selected, because that is checked before this body runs.
    const ReplayEventBody unavailableEdit = [](ReplayState &, int, ReplayEvent &, const FunctionCall &) {
        return registryUnavailable(kReplayEventEdits);
    };
    for (const char *name : {"ReplayMoveSelectedInPoint", "ReplayMoveSelectedOutPoint", "ReplayUpdateSelectedInPoint",
                             "ReplayUpdateSelectedOutPoint", "ReplayUpdateSelectedSpeed",
                             "ReplayUpdateSelectedSpeedDefault", "ReplayUpdateSelectedSpeedFromValue"})
        channel(QLatin1String(name), withSelectedEvent(m_module, unavailableEdit));
    // The two jumps do not go through withSelectedEvent, so they give the unavailable answer
    // whether or not an event is selected.
    for (const char *name : {"ReplayJumpToSelectedInPoint", "ReplayJumpToSelectedOutPoint"})
        channel(QLatin1String(name), unavailableOnChannel(kReplayEventEdits));

    const ReplayLastOrSelectedBody unavailableField = [](ReplayEvent &, const FunctionCall &) {
        return registryUnavailable(kReplayEventEdits);
    };
    // which and word must stay matched: 0 makes withLastOrSelectedEvent take the newest event and
    // 1 the selected one, while word goes into the name. The first pattern gives
    // ReplaySetLastEventText and ReplaySetSelectedEventText.
    for (const auto &[which, word] : {std::pair{0, "Last"}, std::pair{1, "Selected"}}) {
        for (const char *pattern : {"ReplaySet%1EventText", "ReplayAppend%1EventText", "ReplaySet%1EventTextCamera",
                                    "ReplayAppend%1EventTextCamera", "Replay%1EventCameraOn", "Replay%1EventCameraOff",
                                    "Replay%1EventSingleCameraOn"}) {
            direct(QString::fromLatin1(pattern).arg(QLatin1String(word)),
                   withLastOrSelectedEvent(m_engine, m_module, which, unavailableField));
        }
        // All 16 names are registered, and a number above replayCameraCount is refused when
        // called. With a count of 8, camera 9 would be answered with the range 1-8. The event is
        // looked up first, so an empty list or a missing selection is reported ahead of the camera
        // number.
        for (int n = 1; n <= 16; ++n) {
            const ReplayLastOrSelectedBody toggle = [n](ReplayEvent &, const FunctionCall &) {
                if (n > replayCameraCount)
                    return functionFailed(
                        QStringLiteral("Camera %1 does not exist (cameras 1-%2).").arg(n).arg(replayCameraCount));
                return registryUnavailable(kReplayEventEdits);
            };
            direct(QStringLiteral("ReplayToggle%1EventCamera%2").arg(QLatin1String(word)).arg(n),
                   withLastOrSelectedEvent(m_engine, m_module, which, toggle));
        }
    }
    // The events would be named by id in the call, so no list or selection is looked up here; only
    // the input is checked.
    for (const char *name : {"ReplaySetEventTextCameraByID", "ReplaySetEventCamerasByID"})
        direct(QLatin1String(name), unavailableDirect(m_engine, kReplayEventEdits));
}

void ReplayRegistrar::registerPlaybackAndExport()
{
    // Registers each of the five names twice, for example ReplayPlayEvent and
    // ReplayPlayEventToOutput.
    for (const char *suffix : {"", "ToOutput"}) {
        for (const char *name : {"ReplayPlayLastEvent", "ReplayPlaySelectedEvent", "ReplayPlayAllEvents",
                                 "ReplayPlayEvent", "ReplayPlayEventsByID"})
            channel(QLatin1String(name) + QLatin1String(suffix), unavailableOnChannel(kReplayEventPlayback));
    }
    for (const char *name : {"ReplayPlayNext", "ReplayPlayPrevious"})
        channel(QLatin1String(name), unavailableOnChannel(kReplayEventPlayback));
    channel(QStringLiteral("ReplayStopEvents"),
            boundChannel([](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                return stopReplayEvents(c, r, n);
            }));
    // kind tells exportReplayEvents which events are meant: 0 the last, 1 the selected ones, 2 all
    // of them. The call is passed on as well.
    for (const auto &[name, kind] : {std::pair{"ReplayExportLastEvent", 0}, std::pair{"ReplayExportSelectedEvents", 1},
                                     std::pair{"ReplayExportAllEvents", 2}}) {
        channel(QLatin1String(name),
                boundChannel([kind](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &f) {
                    return exportReplayEvents(c, r, n, f, kind);
                }));
    }
    direct(QStringLiteral("ReplayShowHide"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return showHideReplay(c); }));
    direct(QStringLiteral("ReplaySetAudioSource"), bound(setReplayAudioSource));
    // Captures the module by reference under its own name; writing m_module inside the lambda
    // would capture the registrar instead. No input check is made before setReplayProperty is
    // called.
    direct(QStringLiteral("SetReplayProperty"),
           [&module = m_module](const FunctionCall &call) { return module.setReplayProperty(call); });
}

// No group relies on another having run first; a new group has to be called from here or its names
// are never registered.
void ReplayRegistrar::run()
{
    registerRecordingAndLive();
    registerMarking();
    registerTransport();
    registerCameras();
    registerChannelsAndQuad();
    registerEventLists();
    registerEventEdits();
    registerPlaybackAndExport();
}

} // namespace

// The registrar is a temporary destroyed at the end of this statement, while the handlers stay in
// the registry. The engine and the module must therefore outlive any call made through it.
void registerReplayFunctions(Engine &engine, ReplayModule &module, FunctionRegistry &registry)
{
    ReplayRegistrar(engine, module, registry).run();
}

} // namespace kelm::replay
