/*
 * Defines the logging categories that the header declares, once for the program.
 */
#include "ui/uilog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcUi, "kelm.ui")
Q_LOGGING_CATEGORY(lcShellOpen, "kelm.ui.shellopen")

} // namespace kelm
