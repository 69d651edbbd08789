/*
 * Defines the log categories that corelog.h declares, once for the whole program.
 */
#include "core/corelog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcProgram, "kelm")
Q_LOGGING_CATEGORY(lcCore, "kelm.core")

} // namespace kelm
