// The news graphics as the engine and the news layers see them: the news runtime, the theme with
// its accent, the news date, source credits, the program news bar and the guides overlay on
// preview. GUI thread.
#pragma once

#include "core/enginemodule.h"
#include "core/quotesettings.h"
#include "core/scene.h"
#include "news/newsbarlayout.h"
#include "news/newstheme.h"
#include "news/sourcecredit.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <memory>

namespace kelm::news {

// The news data's change in Engine::moduleChanged (people, guides, sources, news graphics).
namespace change {
inline constexpr QLatin1String module("news");
inline constexpr QLatin1String changed("changed");
} // namespace change

class Runtime;
struct QuoteLayout;

class NewsModule : public EngineModule
{
public:
    using EngineModule::EngineModule;
    ~NewsModule() override;

    QString name() const override { return change::module; }
    // From start to stop, each change of the news data keeps the production's people and outlets
    // in the operator's libraries.
    void start() override;
    void stop() override;
    // "SourceSet", the source credit and masks of an input.
    void registerFunctions(FunctionRegistry &registry) override;
    void addSceneLayers(SceneStage stage, Scene &scene) const override;
    // The input's enabled source masks, wherever the input is drawn.
    void animateSceneInput(const QUuid &key, SceneInput &sceneInput, qint64 nowMs) const override;
    // News Bar inputs from AddInput descriptions ("NewsBar|Name=...").
    void registerInputKinds(InputKindRegistry &kinds) override;
    // The sources of Quote and News Bar inputs.
    void registerSources(media::SourceKinds &kinds) override;
    // The "newsGraphics" section; a production without one starts from the user's defaults.
    void writeProductionXml(QXmlStreamWriter &xml) const override;
    void readProductionXml(const ProductionSections &sections) override;
    void registerInputElements(preset::InputElements &elements) const override;
    // The input's newsGraphics and layout elements, and the production's newsGraphics element.
    void appendInputStateXml(const InputItem &input, QString &out) const override;
    void appendStateXml(QString &out) const override;

    NewsTheme newsTheme() const;                            // the configured theme with its accent
    QDate newsDate() const;                                 // the production's news date, else today
    quint64 newsRevision() const;                           // advanced by every news change; 0 without runtime
    SourceCreditLayout newsSourceCredit(const QUuid &input) const; // empty lines when none
    NewsBarLayout newsBarLayout() const;

    // The local date and time the news clocks show: the wall time when the module was added,
    // moved on by the engine clock since (so a manual clock moves it too).
    QDateTime localDateTime() const;

    // Where the input stands, program first, then preview.
    FrameBox inputPlacement(const QUuid &key) const;
    // The program-side layout when the input is on program, else one made for the input alone.
    NewsBarLayout newsBarLayoutFor(const QUuid &key) const;
    // The preview-side layout when the input is on preview, else the default layout.
    NewsBarLayout previewNewsBarLayoutFor(const QUuid &key) const;

    // What an editor prepared for a News Bar or Quote input but has not taken on air; staging
    // and dropping advance the engine's revision.
    void stageNewsBar(const QUuid &key, const NewsBarSettings &settings);
    void dropStagedNewsBar(const QUuid &key);
    const NewsBarSettings *stagedNewsBar(const QUuid &key) const; // null when none
    // The layout with the staged settings in place of the input's own; newsBarLayoutFor when none.
    NewsBarLayout stagedNewsBarLayout(const QUuid &key) const;
    void stageQuote(const QUuid &key, const QuoteSettings &settings);
    void dropStagedQuote(const QUuid &key);
    const QuoteSettings *stagedQuote(const QUuid &key) const; // null when none

    // The Quote input's card layout, rebuilt only when its content, place or libraries change.
    std::shared_ptr<const QuoteLayout> quoteLayout(const QUuid &key) const;
    // The staged copy laid out where the live quote stands; null when nothing is staged.
    std::shared_ptr<const QuoteLayout> stagedQuoteLayout(const QUuid &key) const;

    std::shared_ptr<Runtime> runtime;

private:
    // The scenes and their layouts, made again after every engine revision.
    struct Scenes
    {
        qint64 revision = -1;
        Scene program;
        Scene preview;
        NewsBarLayout programLayout;
        NewsBarLayout previewLayout;
    };
    struct CachedQuote
    {
        quint64 contentRevision = 0;
        FrameBox placement;
        QRectF area;
        quint64 peopleHash = 0;
        std::shared_ptr<const QuoteLayout> layout;
    };
    const Scenes &scenes() const;
    void stagingChanged();

    mutable Scenes m_scenes;
    mutable QHash<QUuid, CachedQuote> m_quoteLayouts;
    mutable QDateTime m_wallAnchor; // UTC wall time at engine clock 0
    QHash<QUuid, NewsBarSettings> m_stagedBars;
    QHash<QUuid, QuoteSettings> m_stagedQuotes;
    QMetaObject::Connection m_libraryLink;
};

// The "newsGraphics" element of a stored input: its person, source credit, layout and quote or
// news bar settings.
void registerNewsElements(preset::InputElements &elements);

} // namespace kelm::news
