// Live-chat comment settings of an input (used by kind 22) and its feed state.
#pragma once

#include "core/comment.h"
#include "core/commentmessage.h"
#include "core/commentqueue.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

struct InputCommentSettings
{
    int mode = 0; // 1 "Chat", any other value "SuperChat"
    QString platform = QStringLiteral("YouTube");
    int destination = 1; // stream destination 1..5
    QString video;
    QString cardTemplate = QStringLiteral("vask.comment.card"); // stored as "template"
    bool stickers = false;
    bool memberships = false;
    int filter = 0; // 1 "Major", 2 "SuperChat", any other value "All"
    int lines = 8;
    int width = 560; // pixels
    bool avatars = true;
    int delay = 0;
    QStringList banned;

    // Runtime, owned by the comment service and the comment functions; never stored.
    int feedMode = 2;
    QString liveChatId;
    QString pageToken;
    QString feedError;
    comments::FeedState feed;
    CommentQueue queue;                // SuperChat mode: the super chats for the card
    QList<comments::Comment> comments; // Chat mode: messages in arrival order, at most kMaxChat
    bool cardShown = false;            // the card is on air
    CommentMessage current;            // the message on the card
    CommentMessage previous;           // the card leaving while `current` replaces it
    int cardPhase = 0;                 // 0 steady, 1 entering, 2 leaving, 3 replacing previous
    qint64 cardPhaseStart = 0;         // engine clock
    qint64 lastPollMs = 0;
    qint64 revision = 1;

    static constexpr int kMaxChat = 200;

    // Puts the message on the card: in when no card shows, in place of a different one that
    // shows, or steady when it already shows. The caller advances the revision.
    void showCard(const CommentMessage &message, qint64 nowMs);

    friend bool operator==(const InputCommentSettings &, const InputCommentSettings &) = default;
};

QString commentModeName(int mode);   // "Chat" or "SuperChat"
QString commentFilterName(int filter); // "Major", "SuperChat" or "All"
QString commentBannedText(const QStringList &banned); // joined with a line feed

} // namespace kelm
