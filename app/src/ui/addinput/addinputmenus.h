// The submenu of the main window's add-input menu that lists the title templates. Each entry
// adds its input at once; the last entry opens the add-input dialog through the callable handed
// in. GUI thread.
#pragma once

#include <functional>

class QMenu;
class QObject;
class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

namespace titleui {

// Adds the submenu "타이틀": one submenu per title family that has built-in templates, each
// entry adding a title from its template, then "더 보기..." running more. Returns the submenu.
QMenu *addTitleTemplateMenu(QMenu *menu, Engine &engine, QWidget *parent, std::function<void()> more);

} // namespace titleui
} // namespace kelm::ui
