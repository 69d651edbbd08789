#include "titles/commentsource.h"

#include "core/engine.h"
#include "core/kinds/commentservices.h"
#include "sources/mediasource.h"
#include "sources/picturesink.h"

namespace kelm::comments {

namespace {

// Draws only when the renderer's key changed or while something moves.
class CommentSource final : public media::ExtraSource
{
public:
    CommentSource(const InputItem &item, const media::MediaContext &context, QObject *parent)
        : media::ExtraSource(item, context, parent)
    {
        frameTick(item);
    }

    void frameTick(const InputItem &item) override
    {
        if (!context().engine)
            return;
        const qint64 now = context().engine->nowMs();
        bool animating = false;
        const QString key = installedCacheKey(item.comments, now, &animating);
        if (m_drawn && !animating && key == m_lastKey)
            return;
        m_lastKey = key;
        m_drawn = true;
        publishImage(renderInstalledComments(item.comments, context().outputSize, now));
    }

private:
    QString m_lastKey;
    bool m_drawn = false;
};

} // namespace

media::MediaSource *createCommentSource(const InputItem &item, const media::SourceSetup &setup, QObject *parent)
{
    // Without a renderer there is nothing to draw with; the next sync after its installation makes one.
    if (!commentRendererInstalled())
        return nullptr;
    return new CommentSource(item, setup.context, parent);
}

} // namespace kelm::comments
