// Installs the title renderer where the title sources and title functions look for it, and the
// template catalogue of the add-input title page. Called once at start, before the main window.
#pragma once

namespace kelm {

void installTitles();

} // namespace kelm
