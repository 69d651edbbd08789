// The secret that keeps this installation's video-call rooms apart from everyone else's.
#pragma once

#include <QString>

namespace kelm::call {

// 26 characters of the lower-case RFC 4648 base32 alphabet from the system random generator.
QString randomRoomSecret();

} // namespace kelm::call
