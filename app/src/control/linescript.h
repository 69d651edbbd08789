// The line format of scripts ("WebScripting"): one function call in the query form of the HTTP
// API, or "Sleep <ms>", per line; and the check every script passes before it may start.
#pragma once

#include "control/scriptbridge.h"
#include "core/controldefs.h"

namespace kelm::control {

enum ScriptLineKind : int {
    ScriptLineBlank = 0,
    ScriptLineCall = 1,
    ScriptLineSleep = 2,
    ScriptLineInvalid = 3,
};

// "WebScripting" or "Web Scripting", in any case.
bool isLineScriptLanguage(const QString &language);
// The kind of one line; fills call for a function call and ms for a pause.
int parseScriptLine(const QString &line, FunctionCall &call, qint64 &ms);
// True when the script may run; else the message and its 1-based line (0 when unknown).
// JavaScript is only compiled, never run. Any thread.
bool checkScript(const ScriptDef &def, QString *error, int *line);
// Runs a line script on the script thread until its end or a stop.
void runLineScript(const QString &code, ScriptBridge &bridge, ScriptBridge::Shared &shared);

} // namespace kelm::control
