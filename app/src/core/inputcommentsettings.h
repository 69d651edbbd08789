// Live-chat comment record of an input (used by kind 22): what the operator chose, what the
// comment service last reported, and the messages with the on-air card. GUI thread.
#pragma once

#include "core/comment.h"
#include "core/commentmessage.h"
#include "core/commentqueue.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm {

// The chat source's connection state, as the comment service reports it.
enum CommentStatus : int {
    CommentNotConfigured = 0,
    CommentNeedsConsent = 1,
    CommentNotConnected = 2,
    CommentWaitingForLive = 3,
    CommentConnecting = 4,
    CommentConnected = 5,
    CommentQuotaExceeded = 6,
    CommentError = 7, // and every value above
};

struct InputCommentSettings
{
    int mode = 0; // 1 "Chat", any other value "SuperChat"
    QString platform = QStringLiteral("YouTube");
    int destination = 1; // stream destination 1..5; 0: the broadcast named by video
    QString video;
    QString cardTemplate = QStringLiteral("vask.comment.card"); // stored as "template"
    bool stickers = false;
    bool memberships = false;
    int filter = 0; // 1 "Major", 2 "SuperChat", any other value "All"
    int lines = 8;
    int width = 560; // pixels of the 1920-wide canvas
    bool avatars = true;
    int delay = 0; // seconds
    QStringList banned;

    // Reported by the comment service; never stored with the production.
    int status = CommentNotConnected;
    QString statusMessage;
    QString liveChatId;
    QString channelTitle;
    CommentQueue queue;     // SuperChat mode: the super chats for the card
    QList<ChatEntry> chat;  // Chat mode: messages in arrival order, at most kMaxChat
    bool cardVisible = false;
    CommentMessage card;         // the message on the card
    CommentMessage outgoingCard; // the card leaving while `card` replaces it
    int cardPhase = 0;           // 0 steady, 1 entering, 2 leaving, 3 replacing outgoingCard
    qint64 cardPhaseSince = 0;   // engine clock ms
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
