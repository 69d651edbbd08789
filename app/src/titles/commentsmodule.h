// Comments inputs as the engine sees them: the "Comments" kind of AddInput (aliases "Comment"
// and "YouTubeChat"), whose fields set the input's chat and look, and the comment functions.
// GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "titles/commentfunctions.h"

namespace kelm::comments {

class CommentsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return change::module; }
    void registerFunctions(FunctionRegistry &registry) override;
    void registerInputKinds(InputKindRegistry &kinds) override;
    // The source of Comments inputs.
    void registerSources(media::SourceKinds &kinds) override;
    // A comments input's mode, status, queue counts and filter.
    void appendInputStateAttributes(const InputItem &input, QString &out) const override;
    void registerInputElements(preset::InputElements &elements) const override;
};

// The "comments" element of a stored comments input: its live-chat settings.
void registerCommentsElements(preset::InputElements &elements);

} // namespace kelm::comments
