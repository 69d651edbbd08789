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

// Stores the edited comment record in the input, one revision on.
FunctionResult storeComments(Engine &engine, const QUuid &key, InputCommentSettings edited,
                             Engine::InputChange change = Engine::InputChange::State,
                             const std::function<void(InputItem &)> &alsoEdit = {})
{
    return engine.editInput(
        key,
        [&edited, &alsoEdit](InputItem &input) {
            if (alsoEdit)
                alsoEdit(input);
            edited.revision = input.comments.revision + 1;
            input.comments = std::move(edited);
            return functionSucceeded();
        },
        change);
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
    if (!result.ok)
        return result;
    if (copy == item->comments)
        return result; // a success that changed nothing announces nothing
    return storeComments(engine, key, std::move(copy));
}

// The queued message of that id on the card.
FunctionResult showQueued(InputCommentSettings &s, const QString &id, qint64 now)
{
    if (const CommentQueueItem *item = s.queue.find(id))
        s.showCard(item->message, now);
    return functionSucceeded();
}

void takeCardOff(InputCommentSettings &s, qint64 now)
{
    s.cardShown = false;
    s.cardPhase = 2;
    s.cardPhaseStart = now;
}

FunctionResult commentNext(InputCommentSettings &s, const QString &, qint64 now)
{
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
    if (value.isEmpty()) {
        if (s.current.id.isEmpty())
            return functionFailed(QStringLiteral("Nothing to show yet (CommentNext shows the first super chat)."));
        if (s.cardShown)
            return functionSucceeded();
        s.showCard(s.current, now);
        return functionSucceeded();
    }
    if (s.queue.showById(value).isEmpty())
        return functionFailed(QStringLiteral("No super chat with id %1.").arg(value));
    return showQueued(s, value, now);
}

FunctionResult commentHide(InputCommentSettings &s, const QString &, qint64 now)
{
    if (!s.cardShown)
        return functionSucceeded();
    takeCardOff(s, now);
    return functionSucceeded();
}

FunctionResult commentSkip(InputCommentSettings &s, const QString &value, qint64)
{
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
    for (Comment &comment : s.comments) {
        if (comment.message.id == id) {
            comment.hidden = hidden;
            found = true;
        }
    }
    const bool queued = s.queue.setBlocked(id, hidden);
    if (!found && !queued)
        return functionFailed(QStringLiteral("No message with id %1.").arg(id));
    if (hidden && queued && s.cardShown && s.current.id == id)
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

struct CommentFunction
{
    const char *name;
    bool superChatOnly;
    Action action;
};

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
    if (!parseFilter(call.value, &filter))
        return functionFailed(QStringLiteral("Value must be All, Major or SuperChat."));
    return withCommentsInput(engine, call, false, [filter](InputCommentSettings &s, qint64) {
        s.filter = filter;
        return functionSucceeded();
    });
}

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
    if (error.isEmpty())
        error = placeError(copy);
    if (!error.isEmpty())
        return functionFailed(error);
    copy.queue.markBanned(copy.banned);
    const int oldMode = item->comments.mode;
    const bool modeChanged = (oldMode == 1) != (copy.mode == 1);
    // The comment service follows the input list: where the chat comes from is a change of it.
    const Engine::InputChange change = placeGiven || modeChanged ? Engine::InputChange::List : Engine::InputChange::State;
    const int newMode = copy.mode;
    return storeComments(engine, key, std::move(copy), change, [oldMode, newMode, modeChanged](InputItem &input) {
        if (modeChanged && input.title == defaultTitle(oldMode))
            input.title = defaultTitle(newMode);
    });
}

} // namespace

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
        registry.add(QLatin1String(f.name), [e, f](const FunctionCall &call) {
            const QString value = call.value.trimmed();
            return withCommentsInput(*e, call, f.superChatOnly, [&f, &value](InputCommentSettings &s, qint64 now) {
                return f.action(s, value, now);
            });
        });
    }
    registry.add(QStringLiteral("CommentFilter"), [e](const FunctionCall &call) { return commentFilter(*e, call); });
    registry.add(QStringLiteral("SetCommentProperty"), [e](const FunctionCall &call) { return setCommentProperty(*e, call); });
}

bool addComments(Engine &engine, const QUuid &key, const QList<CommentMessage> &messages)
{
    const InputItem *item = engine.findInput(key);
    if (!item || item->type != InputKind::Comments || messages.isEmpty())
        return false;
    InputCommentSettings copy = item->comments;
    bool changed = false;
    if (copy.mode == 1) {
        QSet<QString> ids;
        for (const Comment &comment : std::as_const(copy.comments))
            ids.insert(comment.message.id);
        const qint64 now = engine.nowMs();
        for (const CommentMessage &message : messages) {
            if (message.id.isEmpty() || ids.contains(message.id))
                continue;
            ids.insert(message.id);
            copy.comments.append(Comment{message, now, false});
            changed = true;
        }
        if (copy.comments.size() > InputCommentSettings::kMaxChat)
            copy.comments.remove(0, copy.comments.size() - InputCommentSettings::kMaxChat);
    } else {
        QList<CommentMessage> queued;
        for (const CommentMessage &message : messages) {
            if (isQueuedKind(message, copy.stickers, copy.memberships))
                queued.append(message);
        }
        changed = copy.queue.merge(queued, copy.banned) > 0;
    }
    if (!changed)
        return false;
    storeComments(engine, key, std::move(copy));
    return true;
}

} // namespace kelm::comments
