#include "media/commentsource.h"

#include "core/engine.h"
#include "media/commentsourcecard.h"
#include "media/mediasource.h"
#include "render/mediacache.h"

namespace kelm::media {
namespace {

// Draws the card only when what it shows changed or while it comes in.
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
        const QString key = comments::cardStateKey(item.comments, now, &animating);
        if (!animating && key == m_lastKey)
            return;
        m_lastKey = key;
        publishImage(comments::renderCommentCard(item.comments, context().outputSize, now));
    }

private:
    QString m_lastKey; // never empty once drawn
};

} // namespace

MediaSource *createCommentSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new CommentSource(item, setup.context, parent);
}

} // namespace kelm::media
