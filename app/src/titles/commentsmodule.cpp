#include "titles/commentsmodule.h"

#include "core/engine.h"
#include "core/inputkinds.h"
#include "titles/commentfunctions.h"
#include "titles/commentoptions.h"

#include <QUuid>

namespace kelm::comments {

void CommentsModule::registerFunctions(FunctionRegistry &registry)
{
    registerCommentFunctions(engine(), registry);
}

void CommentsModule::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addReader({"Comments", "Comment", "YouTubeChat"}, [](const AddInputRequest &request, InputItem &item, QString &error) {
        InputCommentSettings settings;
        error = parseCommentsDescription(request.rest, &settings);
        if (!error.isEmpty())
            return true;
        item.type = InputKind::Comments;
        item.title = defaultTitle(settings.mode);
        item.comments = std::move(settings);
        return true;
    });
}

} // namespace kelm::comments
