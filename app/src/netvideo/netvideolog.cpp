#include "netvideo/netvideolog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcNetVideo, "kelm.netvideo")

} // namespace kelm
