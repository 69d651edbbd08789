// The layout editor of one input in a window of its own, one window per input at a time, and
// the layout entries of an input tile's menu. GUI thread.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QUuid>
#include <functional>

class QMenu;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class LayoutEditor;

class LayoutWindow : public QDialog
{
    Q_OBJECT

public:
    LayoutWindow(Engine &engine, const QUuid &inputKey, QWidget *parent = nullptr);

    LayoutEditor *editor() const { return m_editor; }
    QUuid inputKey() const { return m_inputKey; }

private:
    LayoutEditor *m_editor = nullptr;
    QUuid m_inputKey;
};

// Raises the input's window, or opens one (parented to widget's window, deleted when closed).
LayoutWindow *showLayoutWindow(Engine &engine, const QUuid &inputKey, QWidget *widget);
// The layout entries of a tile's menu for an input with a news layout: into a submenu after a
// separator when menu holds one, else a new menu parented to the tile. Nothing for other inputs.
void addLayoutMenu(QMenu *&menu, QWidget *tile, Engine &engine, const QUuid &inputKey);
// The material boxes' entries of that menu (menu, tile, engine, input), installed by the
// material widgets; without them the menu has none.
using MaterialBoxMenuEntries = std::function<void(QMenu *, QWidget *, Engine &, const QUuid &)>;
void setMaterialBoxMenuEntries(MaterialBoxMenuEntries entries);

} // namespace kelm::ui
