// Documents and files shared by the preset tests.
#pragma once

#include "preset/presetdocument.h"

#include <QByteArray>
#include <QString>

namespace presettest {

QString dataPath(const QString &name);
QByteArray readData(const QString &name);
QUuid fixedKey(int n); // stable keys, so golden files do not change between runs

// Many inputs of every form the element writes, all sixteen overlays in use, transitions,
// master, recording and shortcuts.
kelm::preset::PresetDocument richDocument();

} // namespace presettest
