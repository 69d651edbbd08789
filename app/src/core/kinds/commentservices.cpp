/*
 * Keeps one process-wide comment renderer behind free functions, which answer with false, a null
 * picture or an empty text while nothing is installed.
 */
#include "core/kinds/commentservices.h"

namespace kelm::comments {
namespace {

CommentRenderer &installed()
{
    static CommentRenderer renderer;
    return renderer;
}

} // namespace

void installCommentRenderer(CommentRenderer renderer)
{
    installed() = std::move(renderer);
}

bool commentRendererInstalled()
{
    return bool(installed().render) && bool(installed().cacheKey);
}

QImage renderInstalledComments(const InputCommentSettings &settings, QSize outputSize, qint64 nowMs)
{
    return installed().render ? installed().render(settings, outputSize, nowMs) : QImage();
}

QString installedCacheKey(const InputCommentSettings &settings, qint64 nowMs, bool *animating)
{
    // Cleared before the check, so the caller's flag is defined even without a renderer.
    if (animating)
        *animating = false;
    return installed().cacheKey ? installed().cacheKey(settings, nowMs, animating) : QString();
}

} // namespace kelm::comments
