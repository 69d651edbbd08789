// The On/Off Value of the receiver switches (NDI, OMT). Any thread.
#pragma once

#include <QString>

namespace kelm {

// Empty toggles `current`; On/True and Off/False in any case. False for any other text.
bool readSwitchValue(const QString &value, bool current, bool *result);

} // namespace kelm
