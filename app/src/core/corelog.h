// The log category of the engine.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcCore) // "kelm.core": the call road

} // namespace kelm
