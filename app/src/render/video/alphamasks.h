// The pictures of alpha-mask effects, read and scaled once per file version and picture size
// instead of at every processing. Any thread.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kelm::video {

// The file's picture (format from its content) scaled to size ignoring the aspect ratio,
// smooth, as ARGB32 without premultiplication; null when the file cannot be read. Read again
// when the file's modification time or size changes.
QImage alphaMaskPicture(const QString &path, QSize size);
// Most mask pictures kept at once; the least recently used one is dropped past it.
inline constexpr int kAlphaMaskCacheCapacity = 4;

} // namespace kelm::video
