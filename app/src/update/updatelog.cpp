/*
 * Defines the logging categories that update code writes its messages to.
 */
#include "update/updatelog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcUpdate, "kelm.update")
Q_LOGGING_CATEGORY(lcUpdateInstall, "kelm.update.install")

} // namespace kelm
