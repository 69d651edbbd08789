// The edits of one event after marking: trimming its points by frames or to a channel's
// position, its speed, its texts and the camera angles it plays, and jumping a channel to its
// points. The bodies on the selected or last event leave the re-sort and the commit to their
// adapters. GUI thread.
#pragma once

#include "replay/replaytransport.h"

namespace kelm::replay {

// On the selected event of channel n's list.
FunctionResult moveReplayEventPoint(const ReplayState &replay, ReplayEvent &event, const FunctionCall &call, bool in);
FunctionResult updateReplayEventPoint(const ReplayState &replay, int channel, ReplayEvent &event, bool in);
enum class ReplaySpeedSource { Channel, Default, Value };
FunctionResult updateReplayEventSpeed(const ReplayState &replay, int channel, ReplayEvent &event,
                                      const FunctionCall &call, ReplaySpeedSource source);
FunctionResult jumpToSelectedReplayPoint(const ReplayFunctionContext &context, ReplayState &replay, int channel, bool in);

// On the last or the selected event of the current channel's list.
FunctionResult setReplayEventText(ReplayEvent &event, const FunctionCall &call, bool append);
FunctionResult setReplayEventAngleText(ReplayEvent &event, const FunctionCall &call, bool append);
// mode 1 adds the angle, 0 removes it, 2 makes it the only one.
FunctionResult setReplayEventCamera(ReplayEvent &event, const FunctionCall &call, int mode);
FunctionResult toggleReplayEventCamera(ReplayEvent &event, int camera);

// Registered directly: the event is named by its id in the value.
FunctionResult setReplayEventAngleTextById(const ReplayFunctionContext &context, const FunctionCall &call);
FunctionResult setReplayEventCamerasById(const ReplayFunctionContext &context, const FunctionCall &call);

} // namespace kelm::replay
