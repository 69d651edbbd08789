// The log category of the start-up; the program's own "kelm" category is core's (core/corelog.h).
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include "core/corelog.h"

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcApp) // "kelm.app": start-up, single instance, languages

} // namespace kelm
