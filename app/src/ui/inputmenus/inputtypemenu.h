// The part of an input's context menu that depends on its kind: title editor and animations,
// list items, web page navigation and its control window, OMT reception options, and the whole
// menus other subsystems build for their kinds. GUI thread.
#pragma once

class QMenu;
class QWidget;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

// True when the kind is handled here (6-15, 21-24, 26-29); menu then holds the built menu, or
// stays as it was for kinds without entries (7, 10, 11). A new menu replaces and deletes the one
// in menu; the caller owns the result. Menus are parented to parent and their actions die with it.
bool buildInputTypeMenu(QWidget *parent, Engine &engine, const InputItem &input, QMenu *&menu);

} // namespace kelm::ui
