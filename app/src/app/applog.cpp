#include "app/applog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcApp, "kelm.app")

} // namespace kelm
