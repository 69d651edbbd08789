#include "core/inputcommentsettings.h"

namespace kelm {

void InputCommentSettings::showCard(const CommentMessage &message, qint64 nowMs)
{
    if (!cardShown || current.id.isEmpty() || current.id == message.id) {
        previous = CommentMessage();
        current = message;
        if (!cardShown) {
            cardPhase = 1;
            cardPhaseStart = nowMs;
        } else {
            cardPhase = 0;
        }
    } else {
        previous = current;
        current = message;
        cardPhase = 3;
        cardPhaseStart = nowMs;
    }
    cardShown = true;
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
