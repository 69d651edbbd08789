// The context menu of a virtual set input: its camera shots, the speed of camera moves, and per
// layer of the set the input it shows and whether it is visible. GUI thread.
#pragma once

class QMenu;
class QWidget;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

// A new menu parented to parent (owned by the caller); empty when the input's set is unknown.
// Its entries send for the input's key what the input showed when the menu was built.
QMenu *buildVirtualSetMenu(QWidget *parent, Engine &engine, const InputItem &input);

} // namespace kelm::ui
