// The audio area's log category.
#pragma once

#include <QLoggingCategory>

namespace kelm {
Q_DECLARE_LOGGING_CATEGORY(lcAudio) // "kelm.audio": the audio thread, output devices and slow taps
}
