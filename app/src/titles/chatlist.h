// The live chat of a Comments input in Chat mode: the latest messages as a column of boxes at the
// right of the 1920x1080 canvas, newest at the bottom, each new one sliding up as it fades in.
// GUI thread.
#pragma once

#include "core/inputcommentsettings.h"

#include <QList>

class QPainter;

namespace kelm::comments {

// How long a new box slides in, and how far (canvas pixels).
inline constexpr qint64 kChatSlideMs = 260;
inline constexpr double kChatSlideDistance = 16.0;

// The messages due at nowMs (arrival + delay), not hidden, passing the filter and the banned
// words: the newest `lines` (at least 1), oldest first.
QList<ChatEntry> visibleComments(const InputCommentSettings &settings, qint64 nowMs);
// The painter maps canvas pixels to the device; its state is left as it was found.
void paintChatList(QPainter &painter, const InputCommentSettings &settings, qint64 nowMs);

} // namespace kelm::comments
