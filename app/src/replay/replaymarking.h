// Marking: Mark In and Mark Out turn moments of the recording into events, taking the live
// time or the current channel's position, widened by the pre-roll and post-roll. New events go
// into the current channel's list and become its selection. GUI thread.
#pragma once

#include "replay/replaytransport.h"

namespace kelm::replay {

// Mark mode: -1 follows the live switch, 1 live, 0 recorded.
qint64 markTimeMs(const ReplayFunctionContext &context, const ReplayState &replay, int mode);
// Recording, or something was recorded before.
bool hasRecording(const ReplayFunctionContext &context, const ReplayState &replay);
// A new event with the next id, channel A's camera and no speed, texts or tags.
ReplayEvent makeEvent(ReplayState &replay, qint64 inMs, qint64 outMs);

FunctionResult markReplayIn(const ReplayFunctionContext &context, int mode);
FunctionResult markReplayInRecordedNow(const ReplayFunctionContext &context);
FunctionResult markReplayOut(const ReplayFunctionContext &context);
FunctionResult cancelReplayMark(const ReplayFunctionContext &context);
// future: the span of the value's seconds lies after the live time instead of before the mark.
FunctionResult markReplayInOut(const ReplayFunctionContext &context, const FunctionCall &call, int mode, bool future);

} // namespace kelm::replay
