// The event list functions on the list a channel shows: selecting, scrolling, moving rows,
// copying or moving events to another list, deleting and duplicating. GUI thread.
#pragma once

#include "replay/replaytransport.h"

namespace kelm::replay {

enum class ReplaySelect { First, Last, Next, Previous, All };

FunctionResult selectReplayEvent(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                 ReplaySelect kind);
FunctionResult scrollSelectedReplayEvent(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                         const FunctionCall &call);
FunctionResult selectReplayEventsById(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                      const FunctionCall &call);
// step -1 up, +1 down.
FunctionResult moveSelectedReplayEvent(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                       int step);
// The value names the target list 0-19.
FunctionResult copyReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                const FunctionCall &call, bool selected, bool move);
FunctionResult deleteReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                  bool selected);
FunctionResult duplicateReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                     bool selected);

} // namespace kelm::replay
