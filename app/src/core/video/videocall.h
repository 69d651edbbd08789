// The rules every function of the Video group follows: which input it acts on, how its Value
// is read, and how the engine learns of a change. GUI thread (the engine's).
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"
#include "core/valueparsing.h" // parseBoolValue, the truth words of every function value

#include <QString>
#include <functional>

namespace kelm {

class Engine;
struct InputItem;

// Changes one input; validates the whole Value before it writes.
using VideoEdit = std::function<FunctionResult(InputItem &)>;

// Resolves the call's Input (empty: the preview input), runs the edit on a copy of the input and
// stores the copy only when the edit succeeds, then marks the engine changed. A failure changes nothing.
FunctionResult applyToInput(Engine &engine, const FunctionCall &call, const VideoEdit &edit);

// "<name> must be <lo> to <hi>." with the bounds in plain figures.
QString rangeMessage(const QString &name, double lo, double hi);

} // namespace kelm
