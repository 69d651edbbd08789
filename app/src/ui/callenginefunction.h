// The one road from a widget to the engine: a named function with the user interface's origin.
// GUI thread.
#pragma once

#include "core/functionresult.h"

#include <QString>

namespace kelm {
class Engine;
}

namespace kelm::ui {

// Runs function with input and value, the other fields of the call empty, origin 0.
FunctionResult callEngineFunction(Engine &engine, const QString &function, const QString &input = QString(),
                                  const QString &value = QString());

} // namespace kelm::ui
