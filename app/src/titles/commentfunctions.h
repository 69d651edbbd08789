// The comment functions of Comments inputs (step through the super chats, put the card on air or
// take it off, skip, hide messages, filter, change a setting) and the one way messages arrive
// from a chat. English messages. GUI thread.
#pragma once

#include "core/commentmessage.h"

#include <QList>
#include <QUuid>

namespace kelm {
class Engine;
class FunctionRegistry;
} // namespace kelm

namespace kelm::comments {

void registerCommentFunctions(Engine &engine, FunctionRegistry &registry);

// Messages as a chat delivered them: Chat mode keeps each id once, the newest kInputMaxChat;
// SuperChat mode queues the kinds the input takes. Nothing for an unknown or other input.
// True when the input changed.
bool addComments(Engine &engine, const QUuid &key, const QList<CommentMessage> &messages);
// Which kinds a SuperChat-mode input queues: super chats; stickers and member messages when asked.
bool isQueuedKind(const CommentMessage &message, bool stickers, bool memberships);

} // namespace kelm::comments
