/*
 * Turns the JSON items of one live-chat page into CommentMessage records, in page order.
 * parseLiveChatMessages first fills the fields common to the handled types (id, time, author,
 * badges), then picks the details object that belongs to the event type for kind, text and amount.
 * The small helpers above it absorb missing or mistyped values as empty text, 0 or a default, so a
 * malformed element never stops the page. No state is kept between calls.
 */
#include "comments/livechatreader.h"

#include "comments/imagehosts.h"

#include <QDateTime>
#include <QJsonValue>

namespace kelm::comments {
namespace {

// The text cut to the limit, never between the two halves of a surrogate pair.
QString bounded(const QJsonValue &value, int limit)
{
    // A value that is not a string gives empty text. The limit counts UTF-16 units and must be at
    // least 1, because back() below needs a character to look at.
    QString text = value.toString();
    if (text.size() > limit) {
        text.truncate(limit);
        // With a limit of 2000, an emoji in units 1999 and 2000 (from 0) would leave its first
        // half as the last unit; chopping it gives 1999 units.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

qint64 publishedTime(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    // 0 stands for a time that is missing or in neither format.
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

// YouTube sends amountMicros as a decimal string; a JSON number is taken as well.
qint64 microsOf(const QJsonValue &value)
{
    if (value.isString()) {
        bool ok = false;
        // Text with other characters, or a number too large for 64 bits, clears ok and counts as
        // 0.
        const qint64 micros = value.toString().toLongLong(&ok, 10);
        return ok ? micros : 0;
    }
    if (value.isDouble()) {
        const double micros = value.toDouble();
        // Outside this range the conversion to 64 bits is undefined.
        return micros > -9.0e18 && micros < 9.0e18 ? qint64(micros) : 0;
    }
    return 0;
}

// An integer of the page, or the default when it is missing or not a whole number.
int integerOf(const QJsonValue &value, int fallback)
{
    return value.isDouble() ? value.toInt(fallback) : fallback;
}

} // namespace

void readSuperChatAmount(const QJsonObject &details, CommentMessage &message)
{
    // The two texts share the author name's limit of 200. All four fields are written on each
    // call, so a missing key resets its field to empty or 0.
    message.amount = bounded(details.value(QLatin1String("amountDisplayString")), kMaxAuthorName);
    message.micros = microsOf(details.value(QLatin1String("amountMicros")));
    message.currency = bounded(details.value(QLatin1String("currency")), kMaxAuthorName);
    message.tier = integerOf(details.value(QLatin1String("tier")), 0);
}

QList<CommentMessage> parseLiveChatMessages(const QJsonArray &items, bool *ended)
{
    // Cleared before anything is read, so the caller gets a definite answer for an empty page too.
    if (ended)
        *ended = false;
    QList<CommentMessage> messages;
    const qsizetype count = std::min<qsizetype>(items.size(), kMaxPageItems);
    messages.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QJsonObject element = items.at(i).toObject();
        const QJsonObject snippet = element.value(QLatin1String("snippet")).toObject();
        const QJsonObject author = element.value(QLatin1String("authorDetails")).toObject();
        const QString type = snippet.value(QLatin1String("type")).toString();
        // Tested before the id, so an end event without an id is still reported. The loop goes on,
        // and messages after the event are kept.
        if (type == QLatin1String("chatEndedEvent")) {
            if (ended)
                *ended = true;
            continue;
        }
        CommentMessage m;
        m.id = bounded(element.value(QLatin1String("id")), kMaxAuthorName);
        if (m.id.isEmpty())
            continue;
        m.published = publishedTime(snippet.value(QLatin1String("publishedAt")).toString());
        m.author = bounded(author.value(QLatin1String("displayName")), kMaxAuthorName);
        const QJsonValue channel = author.value(QLatin1String("channelId"));
        // The snippet's channel id steps in only when the author details hold no string.
        m.channel = bounded(channel.isString() ? channel : snippet.value(QLatin1String("authorChannelId")), kMaxAuthorName);
        const QString avatar = author.value(QLatin1String("profileImageUrl")).toString();
        // An address that is too long is dropped, not cut like the texts, since a shortened
        // address would point elsewhere.
        if (avatar.size() <= kMaxAvatarAddress && isAllowedRemoteImageHost(avatar))
            m.avatar = avatar;
        m.owner = author.value(QLatin1String("isChatOwner")).toBool();
        m.moderator = author.value(QLatin1String("isChatModerator")).toBool();
        m.member = author.value(QLatin1String("isChatSponsor")).toBool();
        m.verified = author.value(QLatin1String("isVerified")).toBool();
        const QJsonValue displayMessage = snippet.value(QLatin1String("displayMessage"));
        const auto detailsOf = [&snippet](const char *key) { return snippet.value(QLatin1String(key)).toObject(); };
        const auto textOr = [](const QJsonObject &details, const char *key, const QJsonValue &fallback) {
            // The fallback applies only when the key is absent; an empty string that is present
            // stays empty.
            const QJsonValue value = details.value(QLatin1String(key));
            return bounded(value.isUndefined() ? fallback : value, kMaxMessageText);
        };
        if (type == QLatin1String("textMessageEvent")) {
            m.kind = KindText;
            m.text = textOr(detailsOf("textMessageDetails"), "messageText", displayMessage);
        } else if (type == QLatin1String("superChatEvent")) {
            const QJsonObject details = detailsOf("superChatDetails");
            m.kind = KindSuperChat;
            readSuperChatAmount(details, m);
            m.text = bounded(details.value(QLatin1String("userComment")), kMaxMessageText);
        } else if (type == QLatin1String("superStickerEvent")) {
            const QJsonObject details = detailsOf("superStickerDetails");
            m.kind = KindSuperSticker;
            readSuperChatAmount(details, m);
            m.text = textOr(details.value(QLatin1String("superStickerMetadata")).toObject(), "altText", displayMessage);
        } else if (type == QLatin1String("newSponsorEvent")) {
            m.kind = KindMembership;
            // The meaning of amount depends on the kind: a price for super chats and stickers,
            // here the level name, below the months of a milestone or the number of gifts.
            m.amount = bounded(detailsOf("newSponsorDetails").value(QLatin1String("memberLevelName")), kMaxAuthorName);
            m.text = bounded(displayMessage, kMaxMessageText);
        } else if (type == QLatin1String("memberMilestoneChatEvent")) {
            const QJsonObject details = detailsOf("memberMilestoneChatDetails");
            m.kind = KindMilestone;
            m.amount = QString::number(integerOf(details.value(QLatin1String("memberMonth")), 0));
            m.text = bounded(details.value(QLatin1String("userComment")), kMaxMessageText);
        } else if (type == QLatin1String("membershipGiftingEvent")) {
            m.kind = KindGift;
            m.amount = QString::number(
                integerOf(detailsOf("membershipGiftingDetails").value(QLatin1String("giftMembershipsCount")), 1));
            m.text = bounded(displayMessage, kMaxMessageText);
        } else {
            // Types not listed above are dropped here, although their common fields are already
            // filled.
            continue;
        }
        messages.append(std::move(m));
    }
    return messages;
}

} // namespace kelm::comments
