// The input a sound or media function of the media group acts on. GUI thread.
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"

#include <functional>

namespace kelm {

class Engine;
struct InputItem;

// The call's input (empty Input: the preview input) when it carries sound; null with *failure
// filled ("Input %1 has no audio." or the resolver's text) otherwise. Valid until the input
// list next changes.
InputItem *soundInputOfCall(Engine &engine, const FunctionCall &call, FunctionResult *failure);

// For edits that cannot fail: runs `edit` on the input itself, without the copy that
// withSoundInput makes, and marks the change.
FunctionResult editSoundInput(Engine &engine, const FunctionCall &call, const std::function<void(InputItem &)> &edit);

// Runs `edit` on a copy of the call's sound input (Engine::editInput): the copy replaces the
// input, with stateChanged, only when the edit succeeds. Failures change nothing.
FunctionResult withSoundInput(Engine &engine, const FunctionCall &call, const std::function<FunctionResult(InputItem &)> &edit);

// Media inputs of a call (empty Input: the preview input): runs `edit` on a timed media input
// (Video, lists, photos, sequences, slides, YouTube) and marks the change; a replay channel
// input passes Play, Pause, PlayPause, Restart and SetPosition to the replay instead.
using MediaEdit = std::function<void(InputItem &)>;
FunctionResult withMediaInput(Engine &engine, const FunctionCall &call, const MediaEdit &edit);

} // namespace kelm
