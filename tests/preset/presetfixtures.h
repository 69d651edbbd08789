// Documents and files shared by the preset tests.
#pragma once

#include "preset/elementtable.h"
#include "preset/presetdocument.h"

#include <QByteArray>
#include <QString>

namespace presettest {

QString dataPath(const QString &name);
QByteArray readData(const QString &name);
QUuid fixedKey(int n); // stable keys, so golden files do not change between runs

// The engine's elements and those of every module whose inputs keep elements of their own, as
// the program's module list registers them.
const kelm::preset::InputElements &storedElements();

// Many inputs of every form the element writes, all sixteen overlays in use, transitions,
// master, recording and shortcuts.
kelm::preset::PresetDocument richDocument();

} // namespace presettest
