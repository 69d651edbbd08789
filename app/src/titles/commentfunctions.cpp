/*
 * Changes the comment record of an input, both for the named functions of the registry and for the
 * code that delivers messages and status. The common path is to find the input, copy its record,
 * edit the copy and store it once the edit succeeds; withCommentsInput and editComments also drop
 * edits that changed nothing. storeComments is where the record is written back, with a new
 * revision and a notice to listeners. The command functions see only the record, a value and the
 * time, and leave the choice of input and the mode check to withCommentsInput.
 */
#include "titles/commentfunctions.h"

#include "core/commentnames.h"
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/valueparsing.h"
#include "titles/commentcards.h"
#include "titles/commentoptions.h"

#include <QSet>

namespace kelm::comments {
namespace {

using CommentEdit = std::function<FunctionResult(InputCommentSettings &, qint64 nowMs)>;

// Stores the edited comment record in the input, one revision on, and announces it.
FunctionResult storeComments(Engine &engine, const QUuid &key, InputCommentSettings edited,
                             Engine::InputChange change = Engine::InputChange::State,
                             const std::function<void(InputItem &)> &alsoEdit = {})
{
    // The lambda holds references to locals and moves the record out, so it relies on being run
    // before editInput returns, and no more than once.
    const FunctionResult result = engine.editInput(
        key,
        [&edited, &alsoEdit](InputItem &input) {
            // Runs before the record is replaced, so it still finds the old one in input.comments.
            if (alsoEdit)
                alsoEdit(input);
            // Counts from the stored record, not from the copy: with 7 stored, the new one becomes
            // 8 whatever the copy held.
            edited.revision = input.comments.revision + 1;
            input.comments = std::move(edited);
            return functionSucceeded();
        },
        change);
    // Sent after the store, so a listener that reads the input finds the new record. A refused
    // edit sends nothing.
    if (result.ok)
        Q_EMIT engine.moduleChanged({change::module, change::commentsChanged, key});
    return result;
}

// Runs `edit` on a copy of the record of the Comments input of that key; stores the copy
// when the edit says it changed something.
bool editComments(Engine &engine, const QUuid &key, const std::function<bool(InputCommentSettings &)> &edit)
{
    const InputItem *item = engine.findInput(key);
    if (!item || item->type != InputKind::Comments)
        return false;
    // The edit works on a copy because item points into the engine's state, which changes only
    // through editInput.
    InputCommentSettings copy = item->comments;
    if (!edit(copy))
        return false;
    // False therefore means a missing input, another kind, nothing changed or a refused store;
    // callers cannot tell them apart.
    return storeComments(engine, key, std::move(copy)).ok;
}

// Resolves Input (empty: the preview input), refuses inputs of other kinds and, for the super
// chat functions, Chat-mode inputs; stores the edited copy only when the edit succeeds.
FunctionResult withCommentsInput(Engine &engine, const FunctionCall &call, bool superChatOnly, const CommentEdit &edit)
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    const InputItem *item = engine.findInput(key);
    const int number = engine.inputNumber(key);
    if (!item || item->type != InputKind::Comments)
        return functionFailed(QStringLiteral("Input %1 is not a comments input.").arg(number));
    if (superChatOnly && item->comments.mode == 1)
        return functionFailed(QStringLiteral("Input %1 shows the live chat; %2 is for super chat inputs.")
                                  .arg(number)
                                  .arg(call.function.trimmed()));
    InputCommentSettings copy = item->comments;
    const FunctionResult result = edit(copy, engine.nowMs());
    // The copy is dropped on failure, so an action may fail halfway without leaving a trace in the
    // input.
    if (!result.ok)
        return result;
    if (copy == item->comments)
        return result; // a success that changed nothing announces nothing
    return storeComments(engine, key, std::move(copy));
}

// The queued message of that id on the card.
FunctionResult showQueued(InputCommentSettings &s, const QString &id, qint64 now)
{
    // An id that is not queued is passed over and still counts as success; callers hand in ids the
    // queue has just accepted.
    if (const CommentQueueItem *item = s.queue.find(id))
        s.showCard(item->message, now);
    return functionSucceeded();
}

// The message stays in s.card, so it can still be drawn while it leaves, and CommentShow with no
// value can bring it back.
void takeCardOff(InputCommentSettings &s, qint64 now)
{
    s.cardVisible = false;
    s.cardPhase = 2;
    s.cardPhaseSince = now;
}

FunctionResult commentNext(InputCommentSettings &s, const QString &, qint64 now)
{
    // showNext already moves the queue on, in the copy; the move becomes real only when the whole
    // call succeeds.
    const QString id = s.queue.showNext();
    return id.isEmpty() ? functionFailed(QStringLiteral("No super chat is waiting.")) : showQueued(s, id, now);
}

FunctionResult commentPrevious(InputCommentSettings &s, const QString &, qint64 now)
{
    const QString id = s.queue.showPrevious();
    return id.isEmpty() ? functionFailed(QStringLiteral("There is no earlier super chat to show."))
                        : showQueued(s, id, now);
}

FunctionResult commentShow(InputCommentSettings &s, const QString &value, qint64 now)
{
    // Without an id the last card returns. An empty card id means that none has been shown since
    // the start or the last reset.
    if (value.isEmpty()) {
        if (s.card.id.isEmpty())
            return functionFailed(QStringLiteral("Nothing to show yet (CommentNext shows the first super chat)."));
        // Showing a visible card again would restart its entrance, so this leaves the record as it
        // is.
        if (s.cardVisible)
            return functionSucceeded();
        s.showCard(s.card, now);
        return functionSucceeded();
    }
    // This call also updates the queue, not just looks the id up, so it has to come before
    // showQueued.
    if (s.queue.showById(value).isEmpty())
        return functionFailed(QStringLiteral("No super chat with id %1.").arg(value));
    return showQueued(s, value, now);
}

FunctionResult commentHide(InputCommentSettings &s, const QString &, qint64 now)
{
    // A second hide must not restart the leaving phase of a card already on its way out.
    if (!s.cardVisible)
        return functionSucceeded();
    takeCardOff(s, now);
    return functionSucceeded();
}

FunctionResult commentSkip(InputCommentSettings &s, const QString &value, qint64)
{
    // "All" is matched in any case before ids are tried. An empty value goes on to skip(), where
    // it stands for no particular id.
    if (value.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0) {
        return s.queue.skipAll() > 0 ? functionSucceeded() : functionFailed(QStringLiteral("No super chat is waiting."));
    }
    if (!s.queue.skip(value).isEmpty())
        return functionSucceeded();
    return value.isEmpty() ? functionFailed(QStringLiteral("No super chat is waiting."))
                           : functionFailed(QStringLiteral("No waiting super chat with id %1.").arg(value));
}

// Hides (or shows again) every chat entry and the queued super chat of that id.
FunctionResult setMessageHidden(InputCommentSettings &s, const QString &id, bool hidden, qint64 now)
{
    if (id.isEmpty())
        return functionFailed(QStringLiteral("Value (message id) is required."));
    bool found = false;
    for (ChatEntry &comment : s.chat) {
        if (comment.message.id == id) {
            comment.hidden = hidden;
            found = true;
        }
    }
    // Both the chat and the queue are tried before the result is judged, as the id may be in just
    // one of them.
    const bool queued = s.queue.setBlocked(id, hidden);
    if (!found && !queued)
        return functionFailed(QStringLiteral("No message with id %1.").arg(id));
    // A hidden message must also leave the screen if it is the card on show. Unhiding does not
    // bring the card back.
    if (hidden && queued && s.cardVisible && s.card.id == id)
        takeCardOff(s, now);
    return functionSucceeded();
}

FunctionResult commentHideMessage(InputCommentSettings &s, const QString &value, qint64 now)
{
    return setMessageHidden(s, value, true, now);
}

FunctionResult commentUnhideMessage(InputCommentSettings &s, const QString &value, qint64 now)
{
    return setMessageHidden(s, value, false, now);
}

using Action = FunctionResult (*)(InputCommentSettings &, const QString &value, qint64 nowMs);

// One row of the command table: superChatOnly makes withCommentsInput refuse inputs in Chat mode
// before the action runs.
struct CommentFunction
{
    const char *name;
    bool superChatOnly;
    Action action;
};

// The two message functions are open to both modes because they act on chat entries as well as on
// the queue.
const CommentFunction kFunctions[] = {
    {"CommentNext", true, &commentNext},
    {"CommentPrevious", true, &commentPrevious},
    {"CommentShow", true, &commentShow},
    {"CommentHide", true, &commentHide},
    {"CommentSkip", true, &commentSkip},
    {"CommentHideMessage", false, &commentHideMessage},
    {"CommentUnhideMessage", false, &commentUnhideMessage},
};

FunctionResult commentFilter(Engine &engine, const FunctionCall &call)
{
    int filter = 0;
    // Parsed before the input is looked up, so a bad value is reported first and nothing is
    // touched.
    if (!parseFilter(call.value, &filter))
        return functionFailed(QStringLiteral("Value must be All, Major or SuperChat."));
    return withCommentsInput(engine, call, false, [filter](InputCommentSettings &s, qint64) {
        // Only the setting changes: the chat entries stay stored, and visibleComments applies the
        // filter when it picks what to show, so widening it brings older messages back.
        s.filter = filter;
        return functionSucceeded();
    });
}

// Does its own lookup instead of using withCommentsInput, because it may have to announce a list
// change and rename the input in the same edit.
FunctionResult setCommentProperty(Engine &engine, const FunctionCall &call)
{
    PropertyValue split;
    if (!splitPropertyValue(call.value, &split))
        return functionFailed(QStringLiteral("Value must be \"<Property>,<value>\"."));
    const QString &property = split.name;
    const QString &value = split.value;
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    const InputItem *item = engine.findInput(key);
    if (!item || item->type != InputKind::Comments)
        return functionFailed(QStringLiteral("Input %1 is not a comments input.").arg(engine.inputNumber(key)));
    InputCommentSettings copy = item->comments;
    bool placeGiven = false;
    error = applyCommentsOption(copy, property, value, &placeGiven);
    // The record as a whole is checked only after the single option was accepted; either error
    // drops the copy.
    if (error.isEmpty())
        error = placeError(copy);
    if (!error.isEmpty())
        return functionFailed(error);
    // The banned words may just have changed, so the messages already queued are marked against
    // the current list.
    copy.queue.markBanned(copy.banned);
    // Read before storing, since item points at the record that is about to be replaced.
    const int oldMode = item->comments.mode;
    // Only a move into or out of mode 1 counts; a change between other modes does not.
    const bool modeChanged = (oldMode == 1) != (copy.mode == 1);
    // The comment service follows the input list: where the chat comes from is a change of it.
    const Engine::InputChange change = placeGiven || modeChanged ? Engine::InputChange::List : Engine::InputChange::State;
    // Taken before copy is moved into the call below.
    const int newMode = copy.mode;
    return storeComments(engine, key, std::move(copy), change, [oldMode, newMode, modeChanged](InputItem &input) {
        // The title follows the mode only while it is still the old mode's default, so a title of
        // one's own survives the switch.
        if (modeChanged && input.title == defaultTitle(oldMode))
            input.title = defaultTitle(newMode);
    });
}

} // namespace

// Super chats are always queued, stickers and the three membership kinds only when their switch is
// on, and other messages not at all.
bool isQueuedKind(const CommentMessage &message, bool stickers, bool memberships)
{
    switch (message.kind) {
    case KindSuperChat: return true;
    case KindSuperSticker: return stickers;
    case KindMembership:
    case KindMilestone:
    case KindGift: return memberships;
    default: return false;
    }
}

void registerCommentFunctions(Engine &engine, FunctionRegistry &registry)
{
    Engine *e = &engine;
    for (const CommentFunction &f : kFunctions) {
        // The table row is copied into the lambda, but the engine is held by pointer and must
        // outlive the registered functions.
        registry.add(QLatin1String(f.name), [e, f](const FunctionCall &call) {
            const QString value = call.value.trimmed();
            // References to f and value are enough here, as the edit runs before withCommentsInput
            // returns.
            return withCommentsInput(*e, call, f.superChatOnly, [&f, &value](InputCommentSettings &s, qint64 now) {
                return f.action(s, value, now);
            });
        });
    }
    registry.add(QStringLiteral("CommentFilter"), [e](const FunctionCall &call) { return commentFilter(*e, call); });
    registry.add(QStringLiteral("SetCommentProperty"), [e](const FunctionCall &call) { return setCommentProperty(*e, call); });
}

bool setCommentStatus(Engine &engine, const QUuid &key, int status, const QString &message,
                      const QString &liveChatId, const QString &channelTitle)
{
    return editComments(engine, key, [&](InputCommentSettings &s) {
        // An empty chat id or title means that none was given, so the stored one is kept and not
        // cleared.
        const bool newChat = !liveChatId.isEmpty() && liveChatId != s.liveChatId;
        const bool newTitle = !channelTitle.isEmpty() && channelTitle != s.channelTitle;
        // Repeating the same status stores nothing, so frequent reports neither raise the revision
        // nor wake listeners.
        if (status == s.status && message == s.statusMessage && !newChat && !newTitle)
            return false;
        s.status = status;
        s.statusMessage = message;
        if (!channelTitle.isEmpty())
            s.channelTitle = channelTitle;
        if (newChat) {
            s.liveChatId = liveChatId;
            // The queue and the messages belong to the chat before, so they go when the id
            // changes. The card on show is left alone.
            s.queue = CommentQueue();
            s.chat.clear();
        }
        return true;
    });
}

bool addComments(Engine &engine, const QUuid &key, const QList<CommentMessage> &messages)
{
    if (messages.isEmpty())
        return false;
    // One time for the whole batch: its messages become due together and slide in together.
    const qint64 now = engine.nowMs();
    return editComments(engine, key, [&messages, now](InputCommentSettings &s) {
        if (s.mode == 1) {
            // Ids seen so far, both stored and from this batch, so a message delivered twice is
            // added once. Messages without an id are passed over, as they could not be told apart.
            QSet<QString> ids;
            for (const ChatEntry &entry : std::as_const(s.chat))
                ids.insert(entry.message.id);
            bool appended = false;
            for (const CommentMessage &message : messages) {
                if (message.id.isEmpty() || ids.contains(message.id))
                    continue;
                ids.insert(message.id);
                s.chat.append(ChatEntry{message, now, false});
                appended = true;
            }
            // Drops from the front, where the oldest are: with three too many, the first three go.
            if (s.chat.size() > InputCommentSettings::kMaxChat)
                s.chat.remove(0, s.chat.size() - InputCommentSettings::kMaxChat);
            return appended;
        }
        QList<CommentMessage> queued;
        for (const CommentMessage &message : messages) {
            if (isQueuedKind(message, s.stickers, s.memberships))
                queued.append(message);
        }
        // The queue gets the banned words along with the messages; a merge that reports 0 leaves
        // the input unstored.
        return s.queue.merge(queued, s.banned) > 0;
    });
}

// Clears what came from the stream, including both cards and the phase, so nothing is left to
// draw. Settings such as mode, filter and banned words stay, and so does the status.
bool resetComments(Engine &engine, const QUuid &key)
{
    return editComments(engine, key, [](InputCommentSettings &s) {
        s.queue = CommentQueue();
        s.chat.clear();
        s.card = CommentMessage();
        s.outgoingCard = CommentMessage();
        s.cardVisible = false;
        s.cardPhase = 0;
        s.liveChatId.clear();
        s.channelTitle.clear();
        return true;
    });
}

bool restoreCommentQueue(Engine &engine, const QUuid &key, const QString &liveChatId, const CommentQueue &stored)
{
    return editComments(engine, key, [&liveChatId, &stored](InputCommentSettings &s) {
        // A stored queue fits only the chat it was taken from. The test for empty is needed
        // because two blank ids would otherwise count as the same chat.
        if (liveChatId.isEmpty() || liveChatId != s.liveChatId)
            return false;
        // Begins with the stored queue and merges in what has arrived since, so early messages are
        // not lost. Only the messages are carried over, not the state of their queue items.
        CommentQueue restored = stored;
        QList<CommentMessage> arrived;
        arrived.reserve(s.queue.items().size());
        for (const CommentQueueItem &item : s.queue.items())
            arrived.append(item.message);
        restored.merge(arrived, s.banned);
        // The stored items may date from before the current banned words, so the whole queue is
        // marked again after the merge.
        restored.markBanned(s.banned);
        s.queue = std::move(restored);
        return true;
    });
}

int sweepComments(Engine &engine, qint64 cutOffMs)
{
    // Keys are collected first because storing an edit changes the engine's inputs, which must not
    // happen while they are being walked.
    QList<QUuid> keys;
    for (const InputItem &input : engine.state().inputs) {
        if (input.type == InputKind::Comments)
            keys.append(input.key);
    }
    int changed = 0;
    for (const QUuid &key : std::as_const(keys)) {
        const bool swept = editComments(engine, key, [cutOffMs](InputCommentSettings &s) {
            // All three clean-ups run before the result is formed; joining the calls with || would
            // skip the later ones after the first success.
            const int retired = s.queue.retireOlderThan(cutOffMs);
            const qsizetype removed = s.chat.removeIf(
                [cutOffMs](const ChatEntry &entry) { return entry.message.published < cutOffMs; });
            bool outgoingDropped = false;
            // While a card is visible the outgoing one is left alone; otherwise it is held to the
            // same age limit as the messages.
            if (!s.cardVisible && !s.outgoingCard.id.isEmpty() && s.outgoingCard.published < cutOffMs) {
                s.outgoingCard = CommentMessage();
                outgoingDropped = true;
            }
            return retired > 0 || removed > 0 || outgoingDropped;
        });
        // Counts inputs, not messages: two inputs that lose ten messages each give 2.
        changed += swept ? 1 : 0;
    }
    return changed;
}

} // namespace kelm::comments
