/*
 * Describes the settings pages as a table of data and hands it to the UI registry, followed by one
 * tile menu and one Tools menu entry. No page widget is built here: each entry carries a small
 * function that makes its widget later, from the engine, key, cache and preview in the context it
 * is given. Titles are stored as a translation context with its source text, so they can be
 * translated when they are shown.
 */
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

namespace kelm::ui {
namespace {

// Has to match the context spelled out in each QT_TRANSLATE_NOOP below. The translation tool reads
// the literal in the macro while the lookup uses this constant, so a difference would leave the
// titles untranslated.
constexpr const char *kContext = "kelm::ui::InputSettingsDialog";

} // namespace

// The lambdas capture nothing, so none of them depends on this function's locals once it has
// returned.
void installInputSettingsUi(UiRegistry &registry)
{
    InputSettingsDialog::registerOwnPages(registry);
    // The fields are named in the order the struct declares them, as C++ requires, and those left
    // out keep their defaults. The order values mostly step by ten, which leaves room to put a
    // page between two others. "PTZ" and "NDI®" have a null context and no macro, so the
    // translation tool collects nothing for them. The NDI entry differs from the rest: it is
    // limited to one input kind and placed as a content page, so its order 20 does not compete
    // with the colour key's 20 in the page list.
    const InputSettingsPage tabs[] = {
        {.id = inputpage::colourAdjust,
         .order = 10,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "컬러 조정")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * { return new ColourAdjustTab(&c.engine, c.key); },
         .fixedHeight = true},
        {.id = inputpage::colourKey,
         .order = 20,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "컬러 키")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * {
             // This tab takes the media cache as well as the engine and key.
             return new ColourKeyTab(&c.engine, c.cache, c.key);
         },
         .fixedHeight = true},
        {.id = inputpage::colourCorrection,
         .order = 30,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "색상 보정")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * { return new ColourCorrectionTab(&c.engine, c.key); },
         .fixedHeight = true},
        {.id = inputpage::effects,
         .order = 40,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "효과")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * { return new EffectsTab(&c.engine, c.key); },
         .fixedHeight = true},
        {.id = inputpage::position,
         .order = 50,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "위치")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * {
             // The preview is passed on so that the tab can work with the window's live picture.
             return new PositionTab(c.engine, c.key, c.preview);
         },
         .fixedHeight = true},
        // Its "Edit" signal is taken up by the settings window, which turns to the position page
        // with that layer chosen.
        {.id = inputpage::layers,
         .order = 60,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "레이어")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * {
             // The layer outlines are dragged on a widget laid over the preview, so this tab needs
             // the preview too.
             return new LayersTab(&c.engine, c.key, c.preview);
         },
         .resizable = true},
        {.id = inputpage::tally,
         .order = 80,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "탈리 조명")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * { return new TallyTab(&c.engine, c.key); },
         .showsPreview = false},
        {.id = inputpage::ptz,
         .order = 90,
         .title = {nullptr, "PTZ"},
         .make = [](const InputSettingsPageContext &c) -> QWidget * { return new PtzTab(&c.engine, c.key); }},
        {.id = inputpage::aiCamera,
         .order = 110,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "AI 카메라")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * { return new AiCameraTab(&c.engine, c.key); }},
        // The source credit and masks page, its mask designer over the window's live preview.
        {.id = inputpage::newsSource,
         .order = 120,
         .title = {kContext, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "출처·가림")},
         .make = [](const InputSettingsPageContext &c) -> QWidget * {
             return new NewsSourceTab(c.engine, c.key, c.preview);
         }},
        {.id = inputpage::ndi,
         .order = 20,
         .title = {nullptr, "NDI®"},
         .kinds = {InputKind::Ndi},
         .make = [](const InputSettingsPageContext &c) { return makeNdiSettingsPage(c.engine, c.key); },
         .place = InputSettingsPage::Content},
    };
    // Pages are added one by one; their place in the window is given by the order field, not by
    // their position in the table.
    for (const InputSettingsPage &tab : tabs)
        registry.addInputSettingsPage(tab);
    // Limited to the same kind as the NDI content page above, so a change to the kinds of one
    // usually concerns the other.
    registry.addInputTileMenu({QStringLiteral("ndi"), 0, {InputKind::Ndi}, wholeTileMenu(&ndiInputMenu)});

    // This title belongs to the main window's context, not kContext; the string beside the macro
    // and the one inside it have to stay equal. The engine and window come from the context when
    // the entry is chosen.
    registry.addToolsMenuEntry({QStringLiteral("triggers"), 10,
                                {"kelm::ui::MainWindow", QT_TRANSLATE_NOOP("kelm::ui::MainWindow", "트리거 관리자")},
                                [](const ToolsMenuContext &c) { TriggersManagerDialog::showFor(c.engine, c.window); }});
}

} // namespace kelm::ui
