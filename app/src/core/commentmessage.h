// One live-chat message as a chat source delivers it.
#pragma once

#include <QString>

namespace kelm {

struct CommentMessage
{
    QString id; // empty: no message
    QString author;
    QString authorChannelId;
    QString avatarUrl;
    qint64 publishedMs = 0; // since the epoch
    QString text;
    int kind = 0; // 0 text, 1 superChat, 2 superSticker, 3 membership, 4 milestone, 5 gift, 6 other
    QString amountText;
    qint64 amountMicros = 0; // millionths of the currency unit
    QString currency;
    int tier = 0; // 1..7, 0 none
    bool isOwner = false;
    bool isModerator = false;
    bool isMember = false;
    bool isVerified = false;

    friend bool operator==(const CommentMessage &, const CommentMessage &) = default;
};

} // namespace kelm
