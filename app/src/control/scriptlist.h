// The global script list as the JSON text of "scripting/list". Scripts of the production
// (`inPreset`) travel with the production and never appear in this text.
#pragma once

#include "core/controldefs.h"

#include <QList>
#include <QString>

namespace kelm {

// Not JSON, or not an array: an empty list. Entries without a name are dropped.
QList<ScriptDef> scriptsFromJson(const QString &text);
// The global scripts of `text`, then the production's own scripts of `current`.
QList<ScriptDef> scriptsWithProductionScripts(const QString &text, const QList<ScriptDef> &current);
// Compact JSON of the global scripts; the empty text when there are none.
QString scriptsToJson(const QList<ScriptDef> &list);

} // namespace kelm
