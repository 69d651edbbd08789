// The title a stored video-call input is saved under.
#pragma once

#include "core/inputitem.h"

#include <QString>

namespace kelm::call {

// A call input still carrying its automatic title is saved under the generic one; a null text
// for every other input.
QString savedCallTitle(const InputItem &input);

} // namespace kelm::call
