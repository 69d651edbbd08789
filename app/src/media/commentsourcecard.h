// The comment card of a Comments input: the live-chat message it shows, drawn as a card, and
// a text that names what the card shows at a moment, so that a source draws only on a change.
// Any thread.
#pragma once

#include "core/inputcommentsettings.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace kelm::comments {

// How long a new message takes to come in, engine clock ms.
inline constexpr qint64 kCardEntranceMs = 400;

// The card (premultiplied ARGB32, transparent around it) of the output size at nowMs.
QImage renderCommentCard(const InputCommentSettings &settings, QSize outputSize, qint64 nowMs);
// Equal texts mean an equal picture; *animating while the card is coming in.
QString cardStateKey(const InputCommentSettings &settings, qint64 nowMs, bool *animating);

} // namespace kelm::comments
