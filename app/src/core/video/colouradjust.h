// The named properties of an input's colour adjust. Any thread.
#pragma once

#include "core/functionresult.h"
#include "core/sceneinput.h"

#include <QString>

namespace kelm {

// Sets one property, named in any case; checks the value first, so a failure changes nothing.
FunctionResult setColourAdjustProperty(PictureAdjust &adjust, const QString &property, const QString &value);

} // namespace kelm
