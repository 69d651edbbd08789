// The common road of the picture functions: Input resolved (empty means the preview input),
// the edit made on a copy of the input's picture settings and kept only when it succeeds.
// GUI thread.
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"
#include "core/sceneinput.h"

#include <QString>
#include <functional>

namespace kelm {

class Engine;
struct InputItem;

// (the copy to change, the input as it is) -> an error text, empty on success
using PictureEdit = std::function<QString(PictureSettings &picture, const InputItem &input)>;

// Marks the engine changed after a successful edit; a failed one leaves the input untouched.
FunctionResult editInputPicture(Engine &engine, const FunctionCall &call, const PictureEdit &edit);

} // namespace kelm
