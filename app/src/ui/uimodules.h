// The UI folders' contributions, one install line per folder: what each adds to the UI registry
// (pages, forms, menus) and the hooks it sets. main calls installUiModules once before the main
// window is made. GUI thread.
#pragma once

namespace kelm::ui {

class UiRegistry;

// Only the registry's entries: what a test of the windows needs.
void registerUiModules(UiRegistry &registry);
// The entries, then the hooks that reach the desktop (windows, sound programs, dropped files).
void installUiModules(UiRegistry &registry);

} // namespace kelm::ui
