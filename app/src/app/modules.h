// The engine's modules, in the one order the program adds them.
#pragma once

#include <QStringList>

namespace kelm {

class Engine;

namespace app {

// Adds every module to a new engine, in module-list order.
void installModules(Engine &engine);

// Every function name of an engine with all its modules, as spelled, sorted case-insensitively.
QStringList functionNames();

} // namespace app
} // namespace kelm
