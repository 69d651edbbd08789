// The log category of the media back ends.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcMedia) // "kelm.media": loading FFmpeg and its probe

} // namespace kelm
