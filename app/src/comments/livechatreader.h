// A page of YouTube Data API live-chat message resources ("items" of liveChatMessages.list,
// parts snippet and authorDetails) as the system's message records. Outside input: every
// page, text, name and address is bounded. Pure functions, any thread.
#pragma once

#include "core/commentmessage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

namespace kelm::comments {

// Bounds of what one page may bring.
inline constexpr int kMaxPageItems = 2000;
inline constexpr int kMaxMessageText = 2000;
inline constexpr int kMaxAuthorName = 200;
inline constexpr int kMaxAvatarAddress = 2048;

// Messages in page order; elements without an id, of an unknown type, or past the first
// kMaxPageItems give none. *ended (when given) is set when the page holds a chat-ended event.
QList<CommentMessage> parseLiveChatMessages(const QJsonArray &items, bool *ended = nullptr);
// The amount fields of a super chat or super sticker from its details object.
void readSuperChatAmount(const QJsonObject &details, CommentMessage &message);

} // namespace kelm::comments
