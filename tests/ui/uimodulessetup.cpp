// The windows under test read the UI registry as the program fills it at start; the desktop
// hooks (window and sound program lists, dropped files) stay for the tests that set them.
#include "common/testmain.h"
#include "ui/uimodules.h"
#include "ui/uiregistry.h"

namespace {

[[maybe_unused]] const int uiModulesRegistered =
    vasktest::registerSetup([] { kelm::ui::registerUiModules(kelm::ui::uiRegistry()); });

} // namespace
