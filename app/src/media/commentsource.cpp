#include "media/commentsource.h"

#include "core/engine.h"
#include "core/kinds/commentservices.h"
#include "media/mediasource.h"
#include "render/mediacache.h"

namespace kelm::media {
namespace {

// Draws only when the renderer's key changed or while something moves.
class CommentSource final : public ExtraSource
{
public:
    CommentSource(const InputItem &item, const MediaContext &context, QObject *parent)
        : ExtraSource(item, context, parent)
    {
        frameTick(item);
    }

    void frameTick(const InputItem &item) override
    {
        if (!context().engine)
            return;
        const qint64 now = context().engine->nowMs();
        bool animating = false;
        const QString key = comments::installedCacheKey(item.comments, now, &animating);
        if (m_drawn && !animating && key == m_lastKey)
            return;
        m_lastKey = key;
        m_drawn = true;
        publishImage(comments::renderInstalledComments(item.comments, context().outputSize, now));
    }

private:
    QString m_lastKey;
    bool m_drawn = false;
};

} // namespace

MediaSource *createCommentSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    // Without a renderer there is nothing to draw with; the next sync after its installation makes one.
    if (!comments::commentRendererInstalled())
        return nullptr;
    return new CommentSource(item, setup.context, parent);
}

} // namespace kelm::media
