// The log category of preset files.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcPreset) // "kelm.preset": reading and writing presets

} // namespace kelm
