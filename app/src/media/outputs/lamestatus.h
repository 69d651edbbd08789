// Whether MP3 recordings can be made: the LAME library loads (at the first question). GUI thread.
#pragma once

#include "platform/lameruntime.h"

#include <QString>

namespace kelm::media {

// False with the operator's text of why in *error.
inline bool lameAvailable(QString *error = nullptr)
{
    return platform::LameRuntime::isAvailable(error);
}

// The loaded library's version; empty while it is not loaded.
inline QString lameVersion()
{
    return platform::LameRuntime::version();
}

} // namespace kelm::media
