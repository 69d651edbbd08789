// Puts the program's NDI and OMT source pages into the network source form, unless pages were
// installed already; NDI counts as available when its runtime was loaded. GUI thread.
#pragma once

namespace kelm::ui {

void installNetworkSourcePages();

} // namespace kelm::ui
