// Titles as the engine sees them: the "Title" kind of AddInput (aliases "GT" and "Xaml"), whose
// rest names a built-in template or a template file; from the start, the fetcher that brings
// the web pictures of titles down into the shared picture store. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <memory>

namespace kelm::titles {

// The template of a title added without naming one.
inline constexpr const char *kDefaultTitleTemplate = "kelm.lowerthird.blue";

class TitlePictureFetcher;

class TitlesModule : public EngineModule
{
public:
    explicit TitlesModule(Engine &engine);
    ~TitlesModule() override;

    QString name() const override { return QStringLiteral("title inputs"); }
    void registerInputKinds(InputKindRegistry &kinds) override;
    void start() override;
    void stop() override;

private:
    std::unique_ptr<TitlePictureFetcher> m_pictureFetcher;
};

} // namespace kelm::titles
