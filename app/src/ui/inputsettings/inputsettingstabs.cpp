#include "ui/inputsettings/inputsettingstabs.h"

#include "ui/graphicpicker/graphictab.h"
#include "ui/inputsettings/aicameratab.h"
#include "ui/inputsettings/colouradjusttab.h"
#include "ui/inputsettings/colourcorrectiontab.h"
#include "ui/inputsettings/colourkeytab.h"
#include "ui/inputsettings/effectstab.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/inputsettings/inputsettingshooks.h"
#include "ui/inputsettings/layerstab.h"
#include "ui/inputsettings/newssourcetab.h"
#include "ui/inputsettings/positiontab.h"
#include "ui/inputsettings/ptztab.h"
#include "ui/inputsettings/tallytab.h"
#include "ui/inputsettings/triggersmanager.h"

namespace kelm::ui {

void installInputSettingsTabs(Engine &engine, MediaCache *cache, QWidget *parent)
{
    InputSettingsHooks &hooks = inputSettingsHooks();
    hooks.pages[1] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new ColourAdjustTab(&context.engine, context.key);
    };
    hooks.pages[2] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new ColourKeyTab(&context.engine, context.cache, context.key);
    };
    hooks.pages[3] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new ColourCorrectionTab(&context.engine, context.key);
    };
    hooks.pages[4] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new EffectsTab(&context.engine, context.key);
    };
    hooks.pages[5] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new PositionTab(context.engine, context.key, context.preview);
    };
    // Its "Edit" signal is taken up by the settings window, which turns to the position page
    // with that layer chosen.
    hooks.pages[size_t(InputSettingsDialog::layersRow)] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new LayersTab(&context.engine, context.key, context.preview);
    };
    hooks.pages[8] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new TallyTab(&context.engine, context.key);
    };
    hooks.pages[9] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new PtzTab(&context.engine, context.key);
    };
    hooks.pages[11] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new AiCameraTab(&context.engine, context.key);
    };
    // The source credit and masks page, its mask designer over the window's live preview.
    hooks.pages[12] = [](const InputSettingsPageContext &context) -> QWidget * {
        return new NewsSourceTab(context.engine, context.key, context.preview);
    };
    hooks.graphicPage = [](const InputSettingsPageContext &context) -> QWidget * {
        auto *page = new GraphicTab(context.engine, context.key);
        page->setFixedHeight(310);
        return page;
    };
    // A row of the triggers manager leads to that input's triggers page.
    TriggersManagerDialog::setOpenInputHandler([&engine, cache, parent](const QUuid &key) {
        openInputSettingsDialogAt(engine, cache, key, 7, parent);
    });
}

} // namespace kelm::ui
