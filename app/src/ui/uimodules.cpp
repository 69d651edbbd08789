/*
 * Collects the UI folders' install calls, so that their pages, forms and menus reach the registry
 * from one place.
 */
#include "ui/uimodules.h"

#include "ui/addinput/addinputforms.h"
#include "ui/graphicpicker/graphicmenus.h"
#include "ui/inputsettings/inputsettingstabs.h"
#include "ui/layouteditor/materialinstall.h"
#include "ui/livepen/livepenui.h"
#include "ui/settings/settingspages.h"
#include "ui/uiregistry.h"

namespace kelm::ui {

// Order counts on a tie: a later entry with the same key replaces the earlier one.
void registerUiModules(UiRegistry &registry)
{
    installInputSettingsUi(registry);
    installGraphicPickerUi(registry);
    livepenui::installLivePenUi(registry);
    installAddInputForms(registry);
    installSettingsUi(registry);
}

void installUiModules(UiRegistry &registry)
{
    registerUiModules(registry);
    installAddInputLists();
    installMaterialOperations();
}

} // namespace kelm::ui
