// The "call" element of a stored video-call input and the title such an input is saved under.
#pragma once

#include "core/inputitem.h"

#include <QString>

namespace kelm::preset {
class InputElements;
}

namespace kelm::call {

// The brand of a guest call, or the display name of the remote device kind.
QString genericCallTitle(const InputCallSettings &call);
// A call input still carrying its automatic title is saved under the generic one; a null text
// for every other input.
QString savedCallTitle(const InputItem &input);

// The element's reader and writer; and for an opened production, a fresh password for every
// hosted call that the file and the secret store left without a valid one.
void registerCallElements(preset::InputElements &elements);

} // namespace kelm::call
