/*
 * Moves the on-air comment card from message to message and turns comment settings into their text
 * forms.
 */
#include "core/inputcommentsettings.h"

namespace kelm {

void InputCommentSettings::showCard(const CommentMessage &message, qint64 nowMs)
{
    // Showing the same message again only settles the card at phase 0; cardPhaseSince keeps its
    // old time, since no animation starts.
    if (!cardVisible || card.id.isEmpty() || card.id == message.id) {
        outgoingCard = CommentMessage();
        card = message;
        if (!cardVisible) {
            cardPhase = 1;
            cardPhaseSince = nowMs;
        } else {
            cardPhase = 0;
        }
    } else {
        // The old card must be saved before it is overwritten, because phase 3 needs both.
        outgoingCard = card;
        card = message;
        cardPhase = 3;
        cardPhaseSince = nowMs;
    }
    cardVisible = true;
}

QString commentModeName(int mode)
{
    return mode == 1 ? QStringLiteral("Chat") : QStringLiteral("SuperChat");
}

QString commentFilterName(int filter)
{
    switch (filter) {
    case 1: return QStringLiteral("Major");
    case 2: return QStringLiteral("SuperChat");
    default: return QStringLiteral("All");
    }
}

QString commentBannedText(const QStringList &banned)
{
    return banned.join(QLatin1Char('\n'));
}

} // namespace kelm
