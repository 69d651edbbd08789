#include "ui/inputsettings/inputsettingstabs.h"

#include "core/inputitem.h"
#include "ui/inputsettings/aicameratab.h"
#include "ui/inputsettings/colouradjusttab.h"
#include "ui/inputsettings/colourcorrectiontab.h"
#include "ui/inputsettings/colourkeytab.h"
#include "ui/inputsettings/effectstab.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/inputsettings/layerstab.h"
#include "ui/inputsettings/ndiinputdialog.h"
#include "ui/inputsettings/newssourcetab.h"
#include "ui/inputsettings/positiontab.h"
#include "ui/inputsettings/ptztab.h"
#include "ui/inputsettings/tallytab.h"
#include "ui/inputsettings/triggersmanager.h"
#include "ui/uiregistry.h"

#include <QMenu>

namespace kelm::ui {
namespace {

constexpr const char *kContext = "kelm::ui::InputSettingsDialog";

struct TabRow
{
    QLatin1String id;
    int order;
    UiText title;
    InputSettingsPageMaker make;
    bool fixedHeight = false;
    bool resizable = false;
    bool showsPreview = true;
};

} // namespace

void installInputSettingsUi(UiRegistry &registry)
{
    InputSettingsDialog::registerOwnPages(registry);
    const TabRow tabs[] = {
        {inputpage::colourAdjust, 10, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "컬러 조정")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new ColourAdjustTab(&c.engine, c.key); }, true},
        {inputpage::colourKey, 20, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "컬러 키")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new ColourKeyTab(&c.engine, c.cache, c.key); }, true},
        {inputpage::colourCorrection, 30, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "색상 보정")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new ColourCorrectionTab(&c.engine, c.key); }, true},
        {inputpage::effects, 40, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "효과")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new EffectsTab(&c.engine, c.key); }, true},
        {inputpage::position, 50, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "위치")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new PositionTab(c.engine, c.key, c.preview); }, true},
        // Its "Edit" signal is taken up by the settings window, which turns to the position page
        // with that layer chosen.
        {inputpage::layers, 60, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "레이어")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new LayersTab(&c.engine, c.key, c.preview); },
         false, true},
        {inputpage::tally, 80, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "탈리 조명")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new TallyTab(&c.engine, c.key); }, false, false,
         false},
        {inputpage::ptz, 90, {nullptr, "PTZ"},
         [](const InputSettingsPageContext &c) -> QWidget * { return new PtzTab(&c.engine, c.key); }},
        {inputpage::aiCamera, 110, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "AI 카메라")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new AiCameraTab(&c.engine, c.key); }},
        // The source credit and masks page, its mask designer over the window's live preview.
        {inputpage::newsSource, 120, {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "출처·가림")},
         [](const InputSettingsPageContext &c) -> QWidget * { return new NewsSourceTab(c.engine, c.key, c.preview); }},
    };
    for (const TabRow &tab : tabs) {
        InputSettingsPage page;
        page.id = tab.id;
        page.order = tab.order;
        page.title = tab.title;
        page.make = tab.make;
        page.fixedHeight = tab.fixedHeight;
        page.resizable = tab.resizable;
        page.showsPreview = tab.showsPreview;
        registry.addInputSettingsPage(std::move(page));
    }

    InputSettingsPage ndi;
    ndi.id = inputpage::ndi;
    ndi.order = 20;
    ndi.title = {nullptr, "NDI®"};
    ndi.kinds = {InputKind::Ndi};
    ndi.make = [](const InputSettingsPageContext &c) { return makeNdiSettingsPage(c.engine, c.key); };
    ndi.place = InputSettingsPage::Content;
    registry.addInputSettingsPage(std::move(ndi));
    registry.addInputTileMenu({QStringLiteral("ndi"), 0, {InputKind::Ndi},
                               [](QWidget *tile, Engine &engine, const InputItem &input, QMenu *&menu) {
                                   delete menu;
                                   menu = ndiInputMenu(tile, engine, input);
                                   return true;
                               }});

    registry.addToolsMenuEntry({QStringLiteral("triggers"), 10,
                                {"kelm::ui::MainWindow", QT_TRANSLATE_NOOP("kelm::ui::MainWindow", "트리거 관리자")},
                                [](const ToolsMenuContext &c) { TriggersManagerDialog::showFor(c.engine, c.window); }});
}

} // namespace kelm::ui
