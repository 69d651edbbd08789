/*
 * Draws a Comments input for a given moment and builds the key that tells a cache whether the
 * picture has changed. Both functions take the time as an argument and keep no state, so the same
 * settings and time lead down the same path. Chat mode paints a list on a scaled canvas, while the
 * other mode picks a card and an animation phase from cardPhase and cardPhaseSince. The two
 * functions must agree on phase lengths, or a cached picture would freeze in mid-animation.
 */
#include "titles/commentrender.h"

#include "titles/chatlist.h"
#include "titles/commentcards.h"
#include "titles/titleimage.h"

#include <QPainter>
#include <algorithm>

namespace kelm::comments {
namespace {

// The list is painted in these units and scaled to the output, each axis by itself: 1280x720
// scales both by 2/3.
constexpr double kListCanvasWidth = 1920;
constexpr double kListCanvasHeight = 1080;
// A phase still counts as running this long after its end, so its last picture is drawn.
constexpr qint64 kPhaseSlackMs = 20;

// A new QImage has undefined pixels, so the fill is required.
QImage transparent(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Phase 1 is the entrance, 2 the exit, 3 an exit followed by an entrance; anything else does not
// animate and has length 0.
qint64 phaseLength(const TitleTemplate &card, int phase)
{
    switch (phase) {
    case 1: return card.inAnimationLength();
    case 2: return card.outAnimationLength();
    case 3: return card.inAnimationLength() + card.outAnimationLength();
    default: return 0;
    }
}

} // namespace

QImage renderComments(const InputCommentSettings &settings, QSize outputSize, qint64 nowMs)
{
    if (outputSize.isEmpty())
        return QImage();
    if (settings.mode == 1) {
        QImage picture = transparent(outputSize);
        QPainter painter(&picture);
        painter.scale(outputSize.width() / kListCanvasWidth, outputSize.height() / kListCanvasHeight);
        paintChatList(painter, settings, nowMs);
        return picture;
    }
    const TitleTemplate *card = findCardTemplate(settings.cardTemplate);
    if (!card || settings.card.id.isEmpty())
        return transparent(outputSize);
    const qint64 start = settings.cardPhaseSince;
    switch (settings.cardPhase) {
    case 1:
    case 2:
        return renderCard(*card, settings.card, settings.avatars, outputSize, settings.cardPhase, start, nowMs);
    case 3: {
        // The new card comes in where the old one's exit ends; nothing of it shows before.
        const qint64 exit = card->outAnimationLength();
        // With an exit of 400 ms, the outgoing card is drawn at 300 ms; from 400 ms the new card
        // runs its entrance, counted from start + 400.
        if (nowMs - start < exit && !settings.outgoingCard.id.isEmpty())
            return renderCard(*card, settings.outgoingCard, settings.avatars, outputSize, 2, start, nowMs);
        return renderCard(*card, settings.card, settings.avatars, outputSize, 1, start + exit, nowMs);
    }
    default:
        // cardVisible counts only outside phases 1 to 3; during a phase the card is drawn
        // regardless.
        if (settings.cardVisible)
            return renderCard(*card, settings.card, settings.avatars, outputSize, 0, 0, nowMs);
        return transparent(outputSize);
    }
}

// The prefixes A and B keep the modes apart. The output size is not part of the key, so compare
// keys only for pictures of one size.
QString renderCacheKey(const InputCommentSettings &settings, qint64 nowMs, bool *animating)
{
    const qint64 pictures = titles::imageGeneration();
    bool moving = false;
    QString key;
    if (settings.mode == 1) {
        key = QStringLiteral("B:%1:%2:").arg(pictures).arg(settings.revision);
        const qint64 delay = qint64(std::clamp(settings.delay, 0, 30)) * 1000;
        for (const ChatEntry &comment : visibleComments(settings, nowMs)) {
            // Delayed messages appear as time passes, without a new revision, so the ids on show
            // must be in the key.
            key += comment.message.id + QLatin1Char(',');
            // The slide starts when the delay ends: received at 10000 with a 5 s delay, a message
            // counts as moving until 15000 + kChatSlideMs.
            moving = moving || nowMs - comment.receivedAt - delay < kChatSlideMs;
        }
    } else {
        const TitleTemplate *card = findCardTemplate(settings.cardTemplate);
        const qint64 length = card ? phaseLength(*card, settings.cardPhase) : 0;
        moving = length >= 1 && nowMs - settings.cardPhaseSince <= length + kPhaseSlackMs;
        // The moving flag changes the key once more when the phase ends, so the resting picture
        // replaces the last animated one.
        key = QStringLiteral("A:%1:%2:%3").arg(pictures).arg(settings.revision).arg(moving ? 1 : 0);
    }
    if (animating)
        *animating = moving;
    return key;
}

CommentRenderer commentRendererServices()
{
    CommentRenderer r;
    r.render = &renderComments;
    r.cacheKey = &renderCacheKey;
    return r;
}

} // namespace kelm::comments
