// A picture settings edit that answers with an error text, run on the common road of the Video
// group (applyToInput): a failed edit leaves the input as it was. GUI thread.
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

FunctionResult editInputPicture(Engine &engine, const FunctionCall &call, const PictureEdit &edit);

} // namespace kelm
