// The log categories of the user interface.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcUi)        // "kelm.ui": the window and its file queue
Q_DECLARE_LOGGING_CATEGORY(lcShellOpen) // "kelm.ui.shellopen": files opened from the desktop

} // namespace kelm
