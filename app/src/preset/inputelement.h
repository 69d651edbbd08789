// What the "input" element writes as an input's title.
#pragma once

#include "core/inputitem.h"

#include <QString>

namespace kelm::preset {

// The brand of a guest call, or the display name of the remote device kind.
QString genericCallTitle(const InputCallSettings &call);
// A call input still carrying its automatic title is saved under the generic one.
QString savedInputTitle(const InputItem &input);

} // namespace kelm::preset
