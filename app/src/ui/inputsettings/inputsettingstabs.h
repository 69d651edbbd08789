// Registers the input settings window's pages (its own and the tabs of this folder), the NDI
// inputs' content page and tile menu, and the triggers manager in the Tools menu. GUI thread.
#pragma once

namespace kelm::ui {

class UiRegistry;

void installInputSettingsUi(UiRegistry &registry);

} // namespace kelm::ui
