// The output sizes the program can run.
#pragma once

#include <QSize>

namespace kelm {

// Positive and at most 7680x4320 pixels (or 4320x7680): the largest output size choice, the
// ceiling of the compositor and the recorders.
inline bool outputSizeSupported(QSize size)
{
    constexpr qint64 kMaxSide = 7680;
    constexpr qint64 kMaxPixels = kMaxSide * 4320;
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide
        && qint64(size.width()) * size.height() <= kMaxPixels;
}

} // namespace kelm
