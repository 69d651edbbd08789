#pragma once

namespace kelm::platform {

// Asks the system for 1 ms timer resolution, once per process. Linux timers already have it.
void raiseTimerResolution();

} // namespace kelm::platform
