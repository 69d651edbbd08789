// The frame files of an image sequence, found from its first frame. Any thread; reads the disk.
#pragma once

#include <QStringList>

namespace kelm {

// The first frame and the files numbered after it (same prefix and suffix, zero-padded like the
// first or unpadded), up to the first missing number; empty when the first frame is no file.
QStringList imageSequenceFiles(const QString &firstFrame);

} // namespace kelm
