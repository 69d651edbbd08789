/*
 * Connects Comments inputs to the engine: it registers their functions, source, AddInput reader
 * and stored element, and reports their state as attributes. The module itself holds no data;
 * everything about an input lives in its InputItem. An added input goes from description text
 * through parseCommentsDescription into item.comments, which the state attributes later read.
 */
#include "titles/commentsmodule.h"

#include "core/commentnames.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "core/inputkinds.h"
#include "core/presetvalues.h"
#include "sources/sourcetable.h"
#include "titles/commentfunctions.h"
#include "titles/commentoptions.h"
#include "titles/commentsource.h"

#include <QUuid>

namespace kelm::comments {

void CommentsModule::registerFunctions(FunctionRegistry &registry)
{
    registerCommentFunctions(engine(), registry);
}

// Appends to text that is already begun, hence the leading space before the first attribute.
void CommentsModule::appendInputStateAttributes(const InputItem &input, QString &out) const
{
    if (input.type != InputKind::Comments)
        return;
    const InputCommentSettings &comments = input.comments;
    // The seven values go into a single arg call and must stay in the order of the markers.
    out += QStringLiteral(" commentMode=\"%1\" commentStatus=\"%2\" commentPending=\"%3\" commentShown=\"%4\" "
                          "commentVisible=\"%5\" commentFilter=\"%6\" commentDelay=\"%7\"")
               .arg(commentModeName(comments.mode), statusName(comments.status),
                    QString::number(comments.queue.pendingCount()), QString::number(comments.queue.shownCount()),
                    trueFalseText(comments.cardVisible), commentFilterName(comments.filter),
                    QString::number(comments.delay));
}

void CommentsModule::registerSources(media::SourceKinds &kinds)
{
    kinds.insert(InputKind::Comments, &createCommentSource);
}

void CommentsModule::registerInputKinds(InputKindRegistry &kinds)
{
    // Returns true for a bad description as well, with the reason in error; the item is then left
    // unchanged.
    kinds.addReader({"Comments", "Comment", "YouTubeChat"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
        InputCommentSettings settings;
        error = parseCommentsDescription(request.rest, &settings);
        if (!error.isEmpty())
            return true;
        item.type = InputKind::Comments;
        // The title depends on the mode, so it is taken before settings is moved from.
        item.title = defaultTitle(settings.mode);
        item.comments = std::move(settings);
        return true;
    });
}

void CommentsModule::registerInputElements(preset::InputElements &elements) const
{
    registerCommentsElements(elements);
}

} // namespace kelm::comments
