/*
 * Defines the two logging categories under which network video writes its messages.
 */
#include "netvideo/netvideolog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcNetVideo, "kelm.netvideo")
Q_LOGGING_CATEGORY(lcOmt, "kelm.netvideo.omt")

} // namespace kelm
