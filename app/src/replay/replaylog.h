// The log category of the replay engine. Any thread.
#pragma once

#include <QLoggingCategory>

namespace kelm::replay {

Q_DECLARE_LOGGING_CATEGORY(lcReplay) // "kelm.replay"

} // namespace kelm::replay
