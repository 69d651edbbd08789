// The part of a scene input that decides its processed pixels: geometry, layers and background
// are reset, so two inputs that differ only there share one processed picture.
#pragma once

#include "core/sceneinput.h"

namespace kelm::video {

inline SceneInput pixelSettingsKey(const SceneInput &input)
{
    SceneInput key = input;
    key.position = InputPosition();
    key.layers = {};
    key.background = QUuid();
    return key;
}

} // namespace kelm::video
