// What the source of a Comments input takes from the comment-card renderer: the picture of the
// input at a moment and the text that says when that picture changes. The title area installs
// it at start; until then a Comments input has no source. GUI thread.
#pragma once

#include "core/inputcommentsettings.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace kelm::comments {

struct CommentRenderer
{
    // (settings, output size, engine clock ms) -> premultiplied ARGB32 of the output size
    std::function<QImage(const InputCommentSettings &, QSize, qint64)> render;
    // (settings, engine clock ms, *animating) -> equal texts mean an equal picture, unless animating
    std::function<QString(const InputCommentSettings &, qint64, bool *)> cacheKey;
};

// An empty renderer uninstalls.
void installCommentRenderer(CommentRenderer renderer);
bool commentRendererInstalled();
QImage renderInstalledComments(const InputCommentSettings &settings, QSize outputSize, qint64 nowMs);
QString installedCacheKey(const InputCommentSettings &settings, qint64 nowMs, bool *animating);

} // namespace kelm::comments
