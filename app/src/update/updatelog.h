// The log categories of updates.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)        // "kelm.update": the update check at start
Q_DECLARE_LOGGING_CATEGORY(lcUpdateInstall) // "kelm.update.install": installing a downloaded update

} // namespace kelm
