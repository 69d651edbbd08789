/*
 * Fills the layout editor's hooks with the material functions, so that its widgets reach them
 * through callbacks.
 */
#include "ui/layouteditor/materialinstall.h"

#include "ui/layouteditor/layoutboxmap.h"
#include "ui/layouteditor/layoutwindow.h"
#include "ui/layouteditor/materialboxes.h"
#include "ui/layouteditor/materialboxmenu.h"
#include "ui/layouteditor/sourcepopup.h"

namespace kelm::ui {

void installMaterialOperations()
{
    LayoutBoxFileDrop drop;
    // Only the files found in the mime data count here; data without them is refused before drop
    // is called.
    drop.accepts = [](const QMimeData *mime) { return !materialFilesFromMime(mime).isEmpty(); };
    drop.drop = [](Engine &engine, const QUuid &input, int box, const QMimeData *mime, QList<QUuid> *created) {
        return dropMaterialsOnBox(engine, input, box, mime, created);
    };
    drop.showSourcePopup = [](Engine &engine, const QList<QUuid> &inputs, QWidget *parent, const QPoint &at) {
        showSourcePopup(engine, inputs, parent, at);
    };
    // The callbacks capture nothing, so they hold no engine or widget alive.
    setLayoutBoxFileDrop(std::move(drop));
    setMaterialBoxMenuEntries(&addMaterialBoxMenu);
}

} // namespace kelm::ui
