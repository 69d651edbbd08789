/*
 * Defines the category that the header declares for preset messages.
 */
#include "preset/presetlog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcPreset, "kelm.preset")

} // namespace kelm
