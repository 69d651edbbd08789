// The input a sound function of the media group acts on. GUI thread.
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
// Engine::withAudioInput makes, and marks the change.
FunctionResult editSoundInput(Engine &engine, const FunctionCall &call, const std::function<void(InputItem &)> &edit);

} // namespace kelm
