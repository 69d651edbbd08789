// The log category of the platform layers. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // "kelm.platform": sound capture and device watchers

} // namespace kelm
