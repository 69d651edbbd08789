// The pictures of alpha-mask effects, read and scaled once per file version and picture size on
// the global thread pool, never at every processing. Any thread.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kelm::video {

struct AlphaMaskLookup
{
    QImage picture;       // null when the file cannot be read or is still loading
    bool pending = false; // a load of this file at this size is under way
};

// The file's picture (format from its content) scaled to size ignoring the aspect ratio,
// smooth, as ARGB32 without premultiplication; read again when the file's modification time or
// size changes. A picture not yet read is read on the pool; with wait set, the lookup blocks
// until it is there. Each finished read advances lutLoadGeneration().
AlphaMaskLookup findAlphaMask(const QString &path, QSize size, bool wait);
// Most mask pictures kept at once; the least recently used one is dropped past it.
inline constexpr int kAlphaMaskCacheCapacity = 4;

} // namespace kelm::video
