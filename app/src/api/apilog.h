// The log category of the HTTP and TCP APIs.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcApi) // "kelm.api": whether the servers listen

} // namespace kelm
