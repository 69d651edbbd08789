#pragma once

#include <QString>

namespace kelm {

// The version shown in the log banner, the splash and the update message.
inline QString appVersionString() { return QStringLiteral(VASK_VERSION); }

} // namespace kelm
