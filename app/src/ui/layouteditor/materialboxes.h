// What the material widgets share about the boxes of a multi-box layout: how a box is named, how
// far it has stepped through its material list, which drags can become material and how a drop
// becomes material of a box. Every change goes through engine functions. GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

class QMimeData;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

// "상자 %1 · %2" with the box number and its role; empty for an index outside the boxes.
QString materialBoxLabel(const InputItem &input, int box);
// "%1 / %2": the place of the shown input in the existing list ("–" when outside it) and the
// list's length; empty when the list is empty or the index is not 0-9.
QString materialPositionText(const Engine &engine, const InputItem &input, int box);

// An input-key drag, or at least one local image or video file.
bool acceptsMaterialDrop(const QMimeData *mime);
// The local files of the drag, in order, that make image or video inputs.
QStringList materialFilesFromMime(const QMimeData *mime);
// Adds the dragged input and inputs made from the dragged files to box `box`'s list and shows
// the first of them; keys of inputs made from files go to *created, also when the box then
// refuses them. True when the box shows the first dropped material.
bool dropMaterialsOnBox(Engine &engine, const QUuid &layoutInput, int box, const QMimeData *mime,
                        QList<QUuid> *created = nullptr);
// Makes an input for each file (AddInput, origin 0), skipping those refused; the new keys in order.
QList<QUuid> addMaterialInputs(Engine &engine, const QStringList &files);

// The operator's setting "layouts/programDropAsks": a drop on the program monitor asks first
// (true) or is refused (false, the default).
bool programDropAsks();
void setProgramDropAsks(bool asks);

} // namespace kelm::ui
