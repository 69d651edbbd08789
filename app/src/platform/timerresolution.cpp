/*
 * Satisfies the timer request with an empty body, so calling it has no effect.
 */
#include "platform/timerresolution.h"

namespace kelm::platform {

void raiseTimerResolution() {}

} // namespace kelm::platform
