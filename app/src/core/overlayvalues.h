// Value texts of the overlay settings functions. Any thread.
#pragma once

#include <QString>

namespace kelm {

// "<1-16>,<rest>": the channel number before the first comma and the trimmed rest after it.
bool parseOverlayChannelPrefix(const QString &value, QString *rest, int *channel);

} // namespace kelm
