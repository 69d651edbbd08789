/*
 * Holds the one definition of the category its header declares.
 */
#include "platform/platformlog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcPlatform, "kelm.platform")

} // namespace kelm
