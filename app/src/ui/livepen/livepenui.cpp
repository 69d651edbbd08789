/*
 * Hands the registry a factory, which builds a new add-input form per call and ignores its number,
 * and the menu for LivePen tiles.
 */
#include "ui/livepen/livepenui.h"

#include "core/inputitem.h"
#include "ui/livepen/inputmenu.h"
#include "ui/livepen/livepenform.h"
#include "ui/uiregistry.h"

namespace kelm::ui::livepenui {

void installLivePenUi(UiRegistry &registry)
{
    registry.addInputForm({18, [](int, QWidget *parent) { return createLivePenForm(parent); }});
    registry.addInputTileMenu({QStringLiteral("livePen"), 0, {InputKind::LivePen}, wholeTileMenu(&inputMenu)});
}

} // namespace kelm::ui::livepenui
