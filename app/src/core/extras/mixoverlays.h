// The Mix field of overlay and stinger calls: a list of mixes, 0 the main mix and 1-15 the Mix
// inputs in list order. Any thread.
#pragma once

#include <QString>

namespace kelm {

// "0,1" sets bits 0 and 1. Every part (trimmed, empty parts dropped) must be 0-15 and one at
// least must be given; otherwise false, *mask untouched and *error the refusal.
bool parseMixList(const QString &text, int *mask, QString *error = nullptr);

} // namespace kelm
