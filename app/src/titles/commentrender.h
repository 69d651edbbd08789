// The picture of a Comments input at a moment: its card (SuperChat mode) through the card's
// in and out phases, or its chat list (Chat mode), and the key that says when it changes.
// GUI thread.
#pragma once

#include "core/inputcommentsettings.h"
#include "core/kinds/commentservices.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace kelm::comments {

// Premultiplied ARGB32 of outputSize, transparent where nothing is drawn.
QImage renderComments(const InputCommentSettings &settings, QSize outputSize, qint64 nowMs);
// Equal keys mean an equal picture while *animating is false.
QString renderCacheKey(const InputCommentSettings &settings, qint64 nowMs, bool *animating);

// What the Comments sources draw with.
CommentRenderer commentRendererServices();

} // namespace kelm::comments
