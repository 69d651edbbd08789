// What the stream health views share: the stream states they test and the health colours.
#pragma once

#include <QColor>

namespace kelm::ui::streamlook {

inline constexpr int liveState = 2;
inline constexpr int reconnectingState = 3;
// The send queue of a stream holds at most this many frames.
inline constexpr int queueCapacity = 10;

inline const QColor green(60, 210, 110);
inline const QColor orange(238, 136, 14);
inline const QColor red(255, 45, 61);

inline QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

} // namespace kelm::ui::streamlook
