// The "newsGraphics" element of a stored input: its person, source credit, layout and quote or news bar settings.
#pragma once

namespace kelm::preset {
class InputElements;
}

namespace kelm::news {

void registerNewsElements(preset::InputElements &elements);

} // namespace kelm::news
