// The log categories of the program as a whole and of the engine.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcProgram) // "kelm": what the program as a whole could not do
Q_DECLARE_LOGGING_CATEGORY(lcCore)    // "kelm.core": the call road

} // namespace kelm
