// Hands the material operations to the layout editor's widgets that take them: file drops on
// the box map and the material boxes' entries of a tile's layout menu. Called once at start-up.
// GUI thread.
#pragma once

namespace kelm::ui {

void installMaterialOperations();

} // namespace kelm::ui
