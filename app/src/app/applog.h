// The log categories of the program as a whole and of its start-up.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcProgram) // "kelm": what the program as a whole could not do
Q_DECLARE_LOGGING_CATEGORY(lcApp)     // "kelm.app": start-up, single instance, languages

} // namespace kelm
