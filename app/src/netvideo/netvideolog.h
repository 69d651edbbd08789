// The log categories of network video.
// The log file gives each category's lines the tag of its table in app/log.cpp. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm {

Q_DECLARE_LOGGING_CATEGORY(lcNetVideo) // "kelm.netvideo": the NDI runtime
Q_DECLARE_LOGGING_CATEGORY(lcOmt)      // "kelm.netvideo.omt": the OMT codec and discovery

} // namespace kelm
