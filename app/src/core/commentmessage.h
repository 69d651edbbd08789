// One live-chat message as a chat source delivers it, and the kinds of message.
#pragma once

#include <QMetaType>
#include <QString>

namespace kelm {

namespace comments {

// Message kinds of CommentMessage::kind; stored by name ("text", "superChat" ...).
enum CommentKind : int { KindText = 0, KindSuperChat, KindSuperSticker, KindMembership, KindMilestone, KindGift, KindOther };

} // namespace comments

struct CommentMessage
{
    QString id; // empty: no message
    QString author;
    QString channel; // the author's channel id
    QString avatar;  // address of the author's picture
    qint64 published = 0; // ms since the epoch, 0 unknown
    QString text;
    int kind = comments::KindText;
    QString amount;    // display text of the amount or detail (level, months, gift count)
    qint64 micros = 0; // millionths of the currency unit
    QString currency;
    int tier = 0; // 1..7, 0 none
    bool owner = false;
    bool moderator = false;
    bool member = false;
    bool verified = false;

    friend bool operator==(const CommentMessage &, const CommentMessage &) = default;
};

} // namespace kelm

Q_DECLARE_METATYPE(kelm::CommentMessage)
// Only Qt values and numbers: lists move it as bytes.
Q_DECLARE_TYPEINFO(kelm::CommentMessage, Q_RELOCATABLE_TYPE);
