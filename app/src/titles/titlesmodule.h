// Titles as the engine sees them: the "Title" kind of AddInput (aliases "GT" and "Xaml"), whose
// rest names a built-in template or a template file. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm::titles {

// The template of a title added without naming one.
inline constexpr const char *kDefaultTitleTemplate = "kelm.lowerthird.blue";

class TitlesModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("title inputs"); }
    void registerInputKinds(InputKindRegistry &kinds) override;
};

} // namespace kelm::titles
