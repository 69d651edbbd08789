// The comment functions of Comments inputs (step through the super chats, put the card on air or
// take it off, skip, hide messages, filter, change a setting) and the entry points through which
// the comment service reports to them. English messages. GUI thread.
#pragma once

#include "core/commentmessage.h"
#include "core/commentqueue.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QUuid>

namespace kelm {
class Engine;
class FunctionRegistry;
} // namespace kelm

namespace kelm::comments {

// Every change of a Comments input's comment record is announced as Engine::moduleChanged with
// this module name, this word and the input's key, after stateChanged.
namespace change {
inline constexpr QLatin1String module("comment inputs");
inline constexpr QLatin1String commentsChanged("commentsChanged");
} // namespace change

void registerCommentFunctions(Engine &engine, FunctionRegistry &registry);

// The entry points of the comment service. Each changes only a Comments input of that key,
// through Engine::editInput, and returns true when the record changed (one revision on,
// stateChanged, then commentsChanged); an unknown key or an input of another kind is ignored.

// A new status: a new non-empty live chat id also empties queue and chat (the card stays);
// an empty channel title keeps the stored one.
bool setCommentStatus(Engine &engine, const QUuid &key, int status, const QString &message,
                      const QString &liveChatId, const QString &channelTitle);
// Messages as a chat delivered them: Chat mode keeps each id once, the newest kMaxChat;
// SuperChat mode queues the kinds the input takes. True when anything new was added.
bool addComments(Engine &engine, const QUuid &key, const QList<CommentMessage> &messages);
// Forgets queue, chat, card and live chat; the status stays.
bool resetComments(Engine &engine, const QUuid &key);
// A stored queue of the input's current live chat, with the messages that arrived before it
// was read merged in; ignored for any other live chat.
bool restoreCommentQueue(Engine &engine, const QUuid &key, const QString &liveChatId, const CommentQueue &stored);
// Retires queue items and drops chat entries published before the cut-off (ms since the
// epoch) on every Comments input. Returns how many inputs changed.
int sweepComments(Engine &engine, qint64 cutOffMs);
// Which kinds a SuperChat-mode input queues: super chats; stickers and member messages when asked.
bool isQueuedKind(const CommentMessage &message, bool stickers, bool memberships);

} // namespace kelm::comments
