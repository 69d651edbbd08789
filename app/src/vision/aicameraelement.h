// The "aiCamera" element of a stored input: its AI camera settings.
#pragma once

namespace kelm::preset {
class InputElements;
}

namespace kelm::vision {

void registerAiCameraElements(preset::InputElements &elements);

} // namespace kelm::vision
