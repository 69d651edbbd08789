// The "자료 상자" submenu of a multi-box layout input: per box, previous and next, the list
// entries, recent image and video inputs, and the list window. GUI thread.
#pragma once

#include <QList>
#include <QUuid>

class QMenu;
class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// Adds the submenu to menu; nothing when the input does not exist or has no layout. widget
// becomes the parent of a list window opened from the menu.
void addMaterialBoxMenu(QMenu *menu, QWidget *widget, Engine &engine, const QUuid &input);
// The keys of the production's Image and Video inputs from the last input back, at most max.
QList<QUuid> recentMediaInputs(const Engine &engine, int max);

} // namespace kelm::ui
