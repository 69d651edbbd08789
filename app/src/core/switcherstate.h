// The live production held by the engine.
#pragma once

#include "core/inputitem.h"

#include <QList>
#include <QUuid>

namespace kelm {

struct SwitcherState
{
    QList<InputItem> inputs; // order of the input bar; the 1-based position is the input number
    QUuid preview;
    QUuid output;            // the program input
};

} // namespace kelm
