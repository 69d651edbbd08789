// Playing events on a replay channel: the last, selected or all events of its list, the n-th
// most recent, or events named by id, as a clip list of one clip per camera angle; and the
// steps to the next or previous clip. GUI thread.
#pragma once

#include "replay/replaytransport.h"

namespace kelm::replay {

enum class ReplayPlayKind { Last, Selected, All, Number, ById };

// Events without an Out point are left out; an event without its own speed plays at the speed
// of the clip before it (the channel's speed for the first).
QList<ReplayClip> buildClipList(const ReplayState &replay, int channel, const QList<ReplayEvent> &events);

FunctionResult playReplayEvents(const ReplayFunctionContext &context, ReplayState &replay, int channel,
                                const FunctionCall &call, ReplayPlayKind kind, bool toOutput);
// step +1 the next clip, -1 the previous one.
FunctionResult stepReplayClip(const ReplayFunctionContext &context, ReplayState &replay, int channel, int step);

} // namespace kelm::replay
