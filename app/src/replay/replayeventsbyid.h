// The SetReplayProperty operations on events named by id: their tags, In and Out points, and
// pasting them into the current channel's list. Each checks everything before its first
// change, so a refusal leaves the state as it was; the caller commits a success. GUI thread.
#pragma once

#include "core/functionresult.h"
#include "core/replaystate.h"

#include <QString>

namespace kelm::replay {

// property "EventTags", "EventIn" or "EventOut" as typed; rest "<id>,<value>".
FunctionResult setReplayEventPropertyById(ReplayState &replay, const QString &property, const QString &rest);
// rest "Copy|Move,<ids>".
FunctionResult pasteReplayEventsById(ReplayState &replay, const QString &rest);

} // namespace kelm::replay
