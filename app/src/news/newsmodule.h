// The news graphics as the engine and the news layers see them: the news runtime, the theme with
// its accent, the news date, source credits, the program news bar and the guides overlay on
// preview. GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "news/newsbarlayout.h"
#include "news/newstheme.h"
#include "news/sourcecredit.h"

#include <QDate>
#include <memory>

namespace kelm::news {

class Runtime;

class NewsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;
    ~NewsModule() override;

    QString name() const override { return QStringLiteral("news"); }
    void addSceneLayers(SceneStage stage, Scene &scene) const override;

    NewsTheme newsTheme() const;                            // the configured theme with its accent
    QDate newsDate() const;                                 // the production's news date, else today
    quint64 newsRevision() const;                           // advanced by every news change; 0 without runtime
    SourceCreditLayout newsSourceCredit(const QUuid &input) const; // empty lines when none
    NewsBarLayout newsBarLayout() const;

    std::shared_ptr<Runtime> runtime;
};

} // namespace kelm::news
