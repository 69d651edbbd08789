/*
 * Defines the log category under which the audio code reports.
 */
#include "audio/audiolog.h"

namespace kelm {
Q_LOGGING_CATEGORY(lcAudio, "kelm.audio")
}
