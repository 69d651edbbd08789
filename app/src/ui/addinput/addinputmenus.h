// The submenus of the main window's add-input menu that list what can be added directly: the
// generated graphics and the title templates. Each entry adds its input at once; the last entry
// of each opens the add-input dialog through the callable handed in. GUI thread.
#pragma once

#include <functional>

class QMenu;
class QObject;
class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// Adds the submenu "그래픽": one entry per generated graphic, added with the first built-in
// palette, then "그래픽 고르기..." running more. Returns the submenu.
QMenu *addGraphicMenu(QMenu *menu, Engine &engine, QObject *receiver, std::function<void()> more);

namespace titleui {

// Adds the submenu "타이틀": one submenu per title family that has built-in templates, each
// entry adding a title from its template, then "더 보기..." running more. Returns the submenu.
QMenu *addTitleTemplateMenu(QMenu *menu, Engine &engine, QWidget *parent, std::function<void()> more);

} // namespace titleui
} // namespace kelm::ui
