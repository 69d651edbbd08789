/*
 * Defines the one logging category object that its header declares.
 */
#include "media/ffmpeg/medialog.h"

namespace kelm {

Q_LOGGING_CATEGORY(lcMedia, "kelm.media")

} // namespace kelm
