// The "comments" element of a stored comments input: its live-chat settings.
#pragma once

namespace kelm::preset {
class InputElements;
}

namespace kelm::comments {

void registerCommentsElements(preset::InputElements &elements);

} // namespace kelm::comments
