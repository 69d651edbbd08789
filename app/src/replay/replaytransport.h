// The bodies of the replay functions that act on the replay state directly: recording on and
// off, live and recorded, the transport of a channel, frame jumps, cameras, channel mode and
// quad view, the event list a channel shows, export and the audio source. The registry binds
// them to their names and adapters. GUI thread.
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"
#include "core/replaystate.h"

#include <QString>

namespace kelm {
class Engine;
}

namespace kelm::replay {

class ReplayModule;

struct ReplayFunctionContext
{
    Engine &engine;
    ReplayModule &module;
};

// Registered directly: each checks for the replay input itself.
FunctionResult startReplayRecording(const ReplayFunctionContext &context);
FunctionResult stopReplayRecording(const ReplayFunctionContext &context);
FunctionResult startStopReplayRecording(const ReplayFunctionContext &context);
FunctionResult setReplayLive(const ReplayFunctionContext &context, int mode); // 1 live, 0 recorded, -1 toggle
FunctionResult setReplayChannelMode(const ReplayFunctionContext &context, const QString &mode);
FunctionResult copyReplayChannelTimecode(const ReplayFunctionContext &context, int target, int source, bool camera);
FunctionResult setReplayQuadMode(const ReplayFunctionContext &context, int mode); // 1 on, 0 off, -1 toggle
FunctionResult showHideReplay(const ReplayFunctionContext &context);
FunctionResult setReplayAudioSource(const ReplayFunctionContext &context, const FunctionCall &call);
// channel -1 is the current channel, 0 to 3 channels A to D.
FunctionResult selectReplayCamera(const ReplayFunctionContext &context, int camera, int channel);
FunctionResult swapReplayChannels(const ReplayFunctionContext &context);

// On channel n, after the channel adapter resolved it.
FunctionResult jumpReplayToNow(const ReplayFunctionContext &context, ReplayState &replay, int channel);
FunctionResult fastReplayPlay(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                              const FunctionCall &call, bool backward);
FunctionResult setReplaySpeed(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                              const FunctionCall &call);
FunctionResult changeReplaySpeed(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                 const FunctionCall &call);
FunctionResult jumpReplayFrames(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                const FunctionCall &call, double factor, double limit);
FunctionResult setReplayTimecode(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                 const FunctionCall &call);
FunctionResult selectReplayEventList(const ReplayFunctionContext &context, ReplayState &replay, int channel, int list);
FunctionResult stopReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel);
// kind 0 the last event, 1 the selected events, 2 all events of the channel's list.
FunctionResult exportReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                  const FunctionCall &call, int kind);

} // namespace kelm::replay
