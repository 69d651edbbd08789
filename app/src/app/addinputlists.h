// Hands the add-input pages the lists of the platform layers: capturable windows, programs that
// play sound and the page engine's version. Called once at start, before the main window.
#pragma once

namespace kelm {

void installAddInputLists();

} // namespace kelm
