// Which input each box of a layout shows: box numbers in function values, the class lists that
// hold box sources and material lists, and the layout refreshed from the input's layer slots.
// GUI thread, inside a function call of the engine.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::news {

// The key names an input of the production.
bool inputExists(const Engine &engine, const QUuid &key);
// The number of boxes of the input's layout.
int boxCountOf(const InputItem &input);

// 1..min(count, 10), or 0 when the trimmed text is no such number.
int parseBoxNumber(const QString &text, int count);

// Box n's source, by its class (material boxes, or person and remote boxes); null past the list.
QUuid boxSource(const Layout &layout, int n);
// Writes box n's source, growing its class list with null keys as needed.
void setBoxSource(Layout &layout, int n, const QUuid &key);
// A copy of box n's material list; empty past the list or for a box out of range.
QList<QUuid> boxMaterialList(const Layout &layout, int n);
// Box n's material list for writing, its class list grown with empty lists as needed.
QList<QUuid> &boxMaterialListRef(Layout &layout, int n);

// The input's layout with every box source refreshed from its slot: an empty slot clears the
// source, a slot naming a removed input leaves it.
Layout effectiveLayout(const Engine &engine, const InputItem &input);
// Puts the sources of the effective layout (the current slot inputs) into `into`.
void takeSlotSources(const Engine &engine, const InputItem &input, Layout &into);
// The preset's layout with the inputs of the slots as box sources; inputs of slots past the
// boxes are kept in `people` for a later preset.
Layout initialLayout(const Engine &engine, const InputItem &input, const QString &presetId);
// Box n's material list without inputs that no longer exist.
QList<QUuid> boxMaterials(const Engine &engine, const Layout &layout, int n);

// Slot i's name tag: {tag key, name, second line, short second line}; four empty texts when the
// slot shows no input.
QStringList layerTagTexts(const Engine &engine, const InputItem &input, int i);

} // namespace kelm::news
