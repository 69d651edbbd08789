#include "api/apilog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcApi, "kelm.api")

} // namespace kelm
