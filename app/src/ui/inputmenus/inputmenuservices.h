// What the input menus reach of subsystems that live elsewhere (title editor, list editors,
// call, YouTube and AI audio menus, the whole menus of some kinds). The program installs
// them at start-up; an empty member leaves its entry disabled or its menu out. GUI thread.
#pragma once

#include <QUuid>
#include <functional>

class QMenu;
class QWidget;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

struct InputMenuServices
{
    // (engine, input key, the tile's window)
    using InputWindow = std::function<void(Engine &, const QUuid &, QWidget *)>;
    // (parent widget, engine, input, the caller's menu) -> handled; replaces and deletes the
    // caller's menu whenever it makes one.
    using MenuBuilder = std::function<bool(QWidget *, Engine &, const InputItem &, QMenu *&)>;

    InputWindow openTitleEditor;
    InputWindow openListEditor;     // non-modal, deleted when closed
    InputWindow runSlideshowDialog; // modal
    // Asked after the per-kind menu, in this order, when it did not handle the input.
    MenuBuilder callMenu;
    MenuBuilder youTubeMenu;
    // Adds its submenu to the menu (after a separator), or creates the menu when there is none;
    // it decides itself whether the input has what its submenu is about.
    MenuBuilder aiAudioMenu;
};

void setInputMenuServices(InputMenuServices services);
const InputMenuServices &inputMenuServices();

// Puts a new menu parented to parent into menu, deleting the one it replaces.
QMenu *replaceMenu(QMenu *&menu, QWidget *parent);

} // namespace kelm::ui
