// The operator lock: one process-wide flag, false at start and never stored, that the
// destructive controls of the user interface read. API calls, scripts and shortcuts ignore it.
// GUI thread only.
#pragma once

namespace kelm::ui {

extern bool operatorLocked;

} // namespace kelm::ui
