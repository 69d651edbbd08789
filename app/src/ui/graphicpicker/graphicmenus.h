// The menus of generated graphics: the tile menu of a graphic input (style, palette, colours)
// and the add-input submenu that adds a graphic input with one click. GUI thread.
#pragma once

#include <functional>

class QMenu;
class QObject;
class QWidget;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

// A new menu parented to parent, built from the input's state now; the caller shows and owns it.
QMenu *buildGraphicInputMenu(QWidget *parent, Engine &engine, const InputItem &input);

// Adds the submenu "그래픽" to menu: one submenu per category whose entries add that graphic
// with the first built-in palette, then "그래픽 고르기..." calling more. context receives every
// connection. Returns the submenu.
QMenu *buildAddInputGraphicMenu(QMenu &menu, Engine &engine, QObject *context, std::function<void()> more);

class UiRegistry;

// Gives graphic inputs their content page in the input settings window and their tile menu.
void installGraphicPickerUi(UiRegistry &registry);

} // namespace kelm::ui
