#include "replay/replayfunctions.h"

#include "core/engine.h"
#include "core/functionregistry.h"
#include "replay/replayeventedits.h"
#include "replay/replayeventlist.h"
#include "replay/replayeventplayback.h"
#include "replay/replayevents.h"
#include "replay/replaylists.h"
#include "replay/replaymarking.h"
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

// Resolves the call's channel ("", "Current", "A" or "B") and runs body on the engine's state.
ReplayHandler withReplayChannel(Engine &engine, ReplayChannelBody body)
{
    return [&engine, body = std::move(body)](const FunctionCall &call) {
        ReplayState &replay = engine.mutableState().replay;
        if (!replay.hasInput)
            return registryNoInput();
        const QString selector = call.channel.trimmed();
        int channel = -1;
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

ReplayChannelBody onReplayChannel(Engine &engine, std::function<void(ReplayChannel &)> change)
{
    return [&engine, change = std::move(change)](ReplayState &replay, int channel, const FunctionCall &) {
        change(replay.channels[size_t(channel)]);
        engine.markChanged(true);
        return functionSucceeded();
    };
}

ReplayChannelBody withSelectedEvent(ReplayModule &module, ReplayEventBody body)
{
    return [&module, body = std::move(body)](ReplayState &replay, int channel, const FunctionCall &call) {
        ReplayEventList &list = channelEventList(replay, channel);
        const int index = selectedEventIndex(list);
        if (index < 0)
            return functionFailed(QStringLiteral("No event is selected."));
        const FunctionResult result = body(replay, channel, list.events[index], call);
        if (result.ok) {
            if (replay.options.autoSort)
                sortEventsByIn(list);
            module.commitReplayEvents();
        }
        return result;
    };
}

// which: 0 the newest event of the current channel's list, 1 its selected event.
ReplayHandler withLastOrSelectedEvent(Engine &engine, ReplayModule &module, int which, ReplayLastOrSelectedBody body)
{
    return [&engine, &module, which, body = std::move(body)](const FunctionCall &call) {
        ReplayState &replay = engine.mutableState().replay;
        if (!replay.hasInput)
            return registryNoInput();
        ReplayEventList &list = channelEventList(replay, currentReplayChannel(replay));
        const int index = which == 0 ? lastEventIndex(list) : selectedEventIndex(list);
        if (index < 0)
            return functionFailed(which == 0 ? QStringLiteral("The event list is empty.")
                                             : QStringLiteral("No event is selected."));
        const FunctionResult result = body(list.events[index], call);
        if (result.ok)
            module.commitReplayEvents();
        return result;
    };
}

class ReplayRegistrar
{
public:
    ReplayRegistrar(Engine &engine, ReplayModule &module, FunctionRegistry &registry)
        : m_engine(engine), m_module(module), m_registry(registry), m_context{engine, module}
    {
    }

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
        return [context = m_context, f](const FunctionCall &call) { return f(context, call); };
    }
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
    for (const auto &[name, mode] : {std::pair{"ReplayMarkIn", -1}, std::pair{"ReplayMarkInLive", 1},
                                     std::pair{"ReplayMarkInRecorded", 0}}) {
        direct(QLatin1String(name),
               bound([mode](const ReplayFunctionContext &c, const FunctionCall &) { return markReplayIn(c, mode); }));
    }
    direct(QStringLiteral("ReplayMarkInRecordedNow"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return markReplayInRecordedNow(c); }));
    direct(QStringLiteral("ReplayMarkOut"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return markReplayOut(c); }));
    direct(QStringLiteral("ReplayMarkCancel"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return cancelReplayMark(c); }));
    struct ReplayMarkRow
    {
        const char *name;
        int mode;
        bool future;
    };
    for (const ReplayMarkRow &row : {ReplayMarkRow{"ReplayMarkInOut", -1, false}, ReplayMarkRow{"ReplayMarkInOutLive", 1, false},
                                     ReplayMarkRow{"ReplayMarkInOutRecorded", 0, false},
                                     ReplayMarkRow{"ReplayMarkInOutLiveFuture", 1, true}}) {
        direct(QLatin1String(row.name), bound([row](const ReplayFunctionContext &c, const FunctionCall &f) {
                   return markReplayInOut(c, f, row.mode, row.future);
               }));
    }
}

void ReplayRegistrar::registerTransport()
{
    channelChange(QStringLiteral("ReplayPlay"), [](ReplayChannel &c) { c.playing = true; c.fastMultiple = 0.0; });
    channelChange(QStringLiteral("ReplayPause"), [](ReplayChannel &c) { c.playing = false; c.fastMultiple = 0.0; });
    channelChange(QStringLiteral("ReplayPlayPause"), [](ReplayChannel &c) {
        c.playing = !c.playing;
        c.fastMultiple = 0.0;
    });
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
    channelChange(QStringLiteral("ReplayChangeDirection"), [](ReplayChannel &c) { c.backward = !c.backward; });
    channelChange(QStringLiteral("ReplaySetDirectionForward"), [](ReplayChannel &c) { c.backward = false; });
    channelChange(QStringLiteral("ReplaySetDirectionBackward"), [](ReplayChannel &c) { c.backward = true; });
    for (const auto &[name, backward] : {std::pair{"ReplayFastForward", false}, std::pair{"ReplayFastBackward", true}}) {
        channel(QLatin1String(name),
                boundChannel([backward](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &f) {
                    return fastReplayPlay(c, r, n, f, backward);
                }));
    }
    channel(QStringLiteral("ReplaySetSpeed"), boundChannel(setReplaySpeed));
    channel(QStringLiteral("ReplayChangeSpeed"), boundChannel(changeReplaySpeed));
    struct ReplayJumpRow
    {
        const char *name;
        double factor;
        double limit;
    };
    for (const ReplayJumpRow &row : {ReplayJumpRow{"ReplayJumpFrames", 1.0, 1.0}, ReplayJumpRow{"ReplayJumpFramesAcceleratedFast", 2.0, 32.0},
                               ReplayJumpRow{"ReplayJumpFramesAcceleratedMedium", 1.5, 16.0},
                               ReplayJumpRow{"ReplayJumpFramesAcceleratedSlow", 1.2, 8.0}}) {
        channel(QLatin1String(row.name),
                boundChannel([row](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &f) {
                    return jumpReplayFrames(c, r, n, f, row.factor, row.limit);
                }));
    }
    channelChange(QStringLiteral("ReplayJumpFramesFastOn"), [](ReplayChannel &c) { c.jumpFramesFast = true; });
    channelChange(QStringLiteral("ReplayJumpFramesFastOff"), [](ReplayChannel &c) { c.jumpFramesFast = false; });
    channel(QStringLiteral("ReplaySetTimecode"), boundChannel(setReplayTimecode));
}

void ReplayRegistrar::registerCameras()
{
    for (int n = 1; n <= 16; ++n) {
        direct(QStringLiteral("ReplayCamera%1").arg(n), bound([n](const ReplayFunctionContext &c, const FunctionCall &) {
                   return selectReplayCamera(c, n, -1);
               }));
        for (int channel = 0; channel < replayChannelCount; ++channel) {
            direct(QStringLiteral("Replay%1Camera%2").arg(QChar(QLatin1Char(char('A' + channel)))).arg(n),
                   bound([n, channel](const ReplayFunctionContext &c, const FunctionCall &) {
                       return selectReplayCamera(c, n, channel);
                   }));
        }
    }
}

void ReplayRegistrar::registerChannelsAndQuad()
{
    for (const char *mode : {"AB", "A", "B"}) {
        direct(QStringLiteral("ReplaySelectChannel") + QLatin1String(mode),
               bound([mode](const ReplayFunctionContext &c, const FunctionCall &) {
                   return setReplayChannelMode(c, QLatin1String(mode));
               }));
    }
    direct(QStringLiteral("ReplaySwapChannels"),
           bound([](const ReplayFunctionContext &c, const FunctionCall &) { return swapReplayChannels(c); }));
    struct ReplayCopyRow
    {
        const char *name;
        int target;
        int source;
        bool camera;
    };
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
    for (int list = 1; list <= replayEventListCount; ++list) {
        channel(QStringLiteral("ReplaySelectEvents%1").arg(list),
                boundChannel([list](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                    return selectReplayEventList(c, r, n, list - 1);
                }));
    }
    for (const auto &[name, kind] :
         {std::pair{"ReplaySelectFirstEvent", ReplaySelect::First}, std::pair{"ReplaySelectLastEvent", ReplaySelect::Last},
          std::pair{"ReplaySelectNextEvent", ReplaySelect::Next},
          std::pair{"ReplaySelectPreviousEvent", ReplaySelect::Previous},
          std::pair{"ReplaySelectAllEvents", ReplaySelect::All}}) {
        channel(QLatin1String(name),
                boundChannel([kind](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                    return selectReplayEvent(c, r, n, kind);
                }));
    }
    channel(QStringLiteral("ReplayScrollSelectedEvent"), boundChannel(scrollSelectedReplayEvent));
    channel(QStringLiteral("ReplaySelectEventsByID"), boundChannel(selectReplayEventsById));
    for (const auto &[name, step] : {std::pair{"ReplayMoveSelectedEventUp", -1}, std::pair{"ReplayMoveSelectedEventDown", 1}}) {
        channel(QLatin1String(name),
                boundChannel([step](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                    return moveSelectedReplayEvent(c, r, n, step);
                }));
    }
    struct ReplayTakeRow
    {
        const char *name;
        bool selected;
        bool move;
    };
    for (const ReplayTakeRow &row : {ReplayTakeRow{"ReplayCopyLastEvent", false, false},
                                     ReplayTakeRow{"ReplayCopySelectedEvent", true, false},
                                     ReplayTakeRow{"ReplayMoveLastEvent", false, true},
                                     ReplayTakeRow{"ReplayMoveSelectedEvent", true, true}}) {
        channel(QLatin1String(row.name),
                boundChannel([row](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &f) {
                    return copyReplayEvents(c, r, n, f, row.selected, row.move);
                }));
    }
    for (const auto &[word, selected] : {std::pair{"Last", false}, std::pair{"Selected", true}}) {
        channel(QStringLiteral("ReplayDelete%1Event").arg(QLatin1String(word)),
                boundChannel([selected](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                    return deleteReplayEvents(c, r, n, selected);
                }));
        channel(QStringLiteral("ReplayDuplicate%1Event").arg(QLatin1String(word)),
                boundChannel([selected](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                    return duplicateReplayEvents(c, r, n, selected);
                }));
    }
}

void ReplayRegistrar::registerEventEdits()
{
    for (const auto &[name, in] : {std::pair{"ReplayMoveSelectedInPoint", true}, std::pair{"ReplayMoveSelectedOutPoint", false}}) {
        channel(QLatin1String(name), withSelectedEvent(m_module, [in](ReplayState &r, int, ReplayEvent &e, const FunctionCall &f) {
                    return moveReplayEventPoint(r, e, f, in);
                }));
    }
    for (const auto &[name, in] : {std::pair{"ReplayUpdateSelectedInPoint", true}, std::pair{"ReplayUpdateSelectedOutPoint", false}}) {
        channel(QLatin1String(name), withSelectedEvent(m_module, [in](ReplayState &r, int n, ReplayEvent &e, const FunctionCall &) {
                    return updateReplayEventPoint(r, n, e, in);
                }));
    }
    for (const auto &[name, source] : {std::pair{"ReplayUpdateSelectedSpeed", ReplaySpeedSource::Channel},
                                       std::pair{"ReplayUpdateSelectedSpeedDefault", ReplaySpeedSource::Default},
                                       std::pair{"ReplayUpdateSelectedSpeedFromValue", ReplaySpeedSource::Value}}) {
        channel(QLatin1String(name),
                withSelectedEvent(m_module, [source](ReplayState &r, int n, ReplayEvent &e, const FunctionCall &f) {
                    return updateReplayEventSpeed(r, n, e, f, source);
                }));
    }
    for (const auto &[name, in] : {std::pair{"ReplayJumpToSelectedInPoint", true}, std::pair{"ReplayJumpToSelectedOutPoint", false}}) {
        channel(QLatin1String(name),
                boundChannel([in](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                    return jumpToSelectedReplayPoint(c, r, n, in);
                }));
    }

    struct ReplayFieldRow
    {
        const char *pattern;
        ReplayLastOrSelectedBody body;
    };
    const ReplayFieldRow fields[] = {
        {"ReplaySet%1EventText", [](ReplayEvent &e, const FunctionCall &f) { return setReplayEventText(e, f, false); }},
        {"ReplayAppend%1EventText", [](ReplayEvent &e, const FunctionCall &f) { return setReplayEventText(e, f, true); }},
        {"ReplaySet%1EventTextCamera",
         [](ReplayEvent &e, const FunctionCall &f) { return setReplayEventAngleText(e, f, false); }},
        {"ReplayAppend%1EventTextCamera",
         [](ReplayEvent &e, const FunctionCall &f) { return setReplayEventAngleText(e, f, true); }},
        {"Replay%1EventCameraOn", [](ReplayEvent &e, const FunctionCall &f) { return setReplayEventCamera(e, f, 1); }},
        {"Replay%1EventCameraOff", [](ReplayEvent &e, const FunctionCall &f) { return setReplayEventCamera(e, f, 0); }},
        {"Replay%1EventSingleCameraOn",
         [](ReplayEvent &e, const FunctionCall &f) { return setReplayEventCamera(e, f, 2); }},
    };
    for (const auto &[which, word] : {std::pair{0, "Last"}, std::pair{1, "Selected"}}) {
        for (const ReplayFieldRow &row : fields)
            direct(QString::fromLatin1(row.pattern).arg(QLatin1String(word)),
                   withLastOrSelectedEvent(m_engine, m_module, which, row.body));
        for (int n = 1; n <= 16; ++n) {
            direct(QStringLiteral("ReplayToggle%1EventCamera%2").arg(QLatin1String(word)).arg(n),
                   withLastOrSelectedEvent(m_engine, m_module, which, [n](ReplayEvent &e, const FunctionCall &) {
                       return toggleReplayEventCamera(e, n);
                   }));
        }
    }
    direct(QStringLiteral("ReplaySetEventTextCameraByID"), bound(setReplayEventAngleTextById));
    direct(QStringLiteral("ReplaySetEventCamerasByID"), bound(setReplayEventCamerasById));
}

void ReplayRegistrar::registerPlaybackAndExport()
{
    for (const auto &[suffix, toOutput] : {std::pair{"", false}, std::pair{"ToOutput", true}}) {
        for (const auto &[name, kind] :
             {std::pair{"ReplayPlayLastEvent", ReplayPlayKind::Last}, std::pair{"ReplayPlaySelectedEvent", ReplayPlayKind::Selected},
              std::pair{"ReplayPlayAllEvents", ReplayPlayKind::All}, std::pair{"ReplayPlayEvent", ReplayPlayKind::Number},
              std::pair{"ReplayPlayEventsByID", ReplayPlayKind::ById}}) {
            channel(QLatin1String(name) + QLatin1String(suffix),
                    boundChannel([kind, toOutput](const ReplayFunctionContext &c, ReplayState &r, int n,
                                                  const FunctionCall &f) {
                        return playReplayEvents(c, r, n, f, kind, toOutput);
                    }));
        }
    }
    for (const auto &[name, step] : {std::pair{"ReplayPlayNext", 1}, std::pair{"ReplayPlayPrevious", -1}}) {
        channel(QLatin1String(name),
                boundChannel([step](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                    return stepReplayClip(c, r, n, step);
                }));
    }
    channel(QStringLiteral("ReplayStopEvents"),
            boundChannel([](const ReplayFunctionContext &c, ReplayState &r, int n, const FunctionCall &) {
                return stopReplayEvents(c, r, n);
            }));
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
    direct(QStringLiteral("SetReplayProperty"),
           [&module = m_module](const FunctionCall &call) { return module.setReplayProperty(call); });
}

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

void registerReplayFunctions(Engine &engine, ReplayModule &module, FunctionRegistry &registry)
{
    ReplayRegistrar(engine, module, registry).run();
}

} // namespace kelm::replay
