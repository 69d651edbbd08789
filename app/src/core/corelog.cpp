#include "core/corelog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcCore, "kelm.core")

} // namespace kelm
