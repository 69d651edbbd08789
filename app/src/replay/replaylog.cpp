/*
 * Defines the category object behind the header's declaration.
 */
#include "replay/replaylog.h"

namespace kelm::replay {

Q_LOGGING_CATEGORY(lcReplay, "kelm.replay")

} // namespace kelm::replay
