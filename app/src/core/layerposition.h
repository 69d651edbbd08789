// The geometry of one layer slot, numbered 1 to 10, as layer-position lists carry it.
#pragma once

#include "core/inputposition.h"

namespace kelm {

struct LayerPosition
{
    int layer = 1; // 1..10
    InputPosition position = defaultLayerPosition();

    friend bool operator==(const LayerPosition &, const LayerPosition &) = default;
};

} // namespace kelm
