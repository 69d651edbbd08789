/*
 * Connects the news graphics to the engine: production files, state XML, functions, input kinds,
 * picture sources and scene layers. The configuration lives in the engine's state and is read from
 * there when needed, while the date, revision and program layout come from a runtime object that
 * may be absent. Loading a production replaces the configuration and announces it, and between
 * start and stop such an announcement also feeds the operator's libraries.
 */
#include "news/newsmodule.h"
#include "core/engine.h"
#include "core/inputkinds.h"
#include "core/sceneinput.h"
#include "news/guidefunctions.h"
#include "news/newsbarsource.h"
#include "news/newsgraphicsfile.h"
#include "news/newsgraphicssection.h"
#include "news/newsinputkinds.h"
#include "news/newslibraries.h"
#include "news/newspictures.h"
#include "news/newsruntime.h"
#include "news/newsstatexml.h"
#include "news/outletlibrary.h"
#include "news/peoplelibrary.h"
#include "news/peoplefunctions.h"
#include "news/sourceinfo.h"

namespace kelm::news {

NewsModule::~NewsModule() = default;

void NewsModule::start()
{
    // The connection is kept because stop must end it: the lambda uses this module, while the
    // context object is the engine. Changes of other modules are ignored.
    m_libraryLink = QObject::connect(&engine(), &Engine::moduleChanged, &engine(), [this](const ModuleChange &c) {
        if (c.is(change::module))
            keepInLibraries(engine().state().newsGraphics, peopleLibrary(), outletLibrary());
    });
}

void NewsModule::stop()
{
    QObject::disconnect(m_libraryLink);
}

NewsTheme NewsModule::newsTheme() const
{
    const NewsGraphicsConfig &config = engine().state().newsGraphics;
    NewsTheme theme = findTheme(config.theme);
    // A theme without an id means the configured name was not found, so the first built-in one
    // stands in. The accent is applied either way.
    if (theme.id.isEmpty())
        theme = builtInThemes().constFirst();
    return themeWithAccent(theme, config.accent);
}

QDate NewsModule::newsDate() const
{
    // A valid date set in the runtime overrides today's date, and source credits are worded with
    // the result.
    if (runtime && runtime->newsDate.isValid())
        return runtime->newsDate;
    return QDate::currentDate();
}

quint64 NewsModule::newsRevision() const { return runtime ? runtime->revision : 0; }

SourceCreditLayout NewsModule::newsSourceCredit(const QUuid &input) const
{
    // An input that no longer exists gives an empty credit layout instead of an error.
    const InputItem *item = engine().findInput(input);
    if (!item)
        return SourceCreditLayout();
    const SourceCreditText text = sourceCreditText(item->newsGraphics.source, newsDate());
    return layoutSourceCredit(text.first, text.second);
}

NewsBarLayout NewsModule::newsBarLayout() const
{
    return runtime ? runtime->programLayout : NewsBarLayout();
}

void NewsModule::writeProductionXml(QXmlStreamWriter &xml) const
{
    // Works on a copy, so clearing the unsaved parts does not touch the running configuration.
    NewsGraphicsConfig config = engine().state().newsGraphics;
    clearUnsavedNewsParts(config);
    writeNewsGraphicsSection(xml, config);
}

void NewsModule::readProductionXml(const ProductionSections &sections)
{
    // The shared configuration is the starting point and stays in force unless the section's
    // reader runs and replaces it as a whole.
    NewsGraphicsConfig config = sharedNewsGraphicsConfig();
    readProductionSection(sections, u"newsGraphics", [&config](QXmlStreamReader &xml) {
        config = readNewsGraphicsSection(xml);
    });
    clearUnsavedNewsParts(config);
    // The state is set before the signal goes out, because listeners such as the one made in start
    // read the configuration from the engine.
    engine().mutableState().newsGraphics = config;
    engine().markChanged(true);
    Q_EMIT engine().moduleChanged({news::change::module, news::change::changed});
}

void NewsModule::appendInputStateXml(const InputItem &input, QString &out) const
{
    out += inputNewsGraphicsXml(engine(), input);
}

void NewsModule::appendStateXml(QString &out) const
{
    out += newsGraphicsXml(engine());
}

void NewsModule::registerFunctions(FunctionRegistry &registry)
{
    // The runtime is looked up at each call, not at registration, so functions may be registered
    // before it exists. The lambda holds this module, which must outlive the functions using it.
    const auto touch = [this] {
        if (runtime)
            runtime->touch();
    };
    registerSourceFunctions(engine(), registry, touch);
    registerPeopleFunctions(engine(), registry, touch);
    registerGuideFunctions(engine(), registry, touch);
}

void NewsModule::animateSceneInput(const QUuid &key, SceneInput &sceneInput, qint64) const
{
    const InputItem *item = engine().findInput(key);
    if (!item)
        return;
    // Enabled masks are appended in list order after those the scene input already has.
    for (const SourceMask &mask : item->newsGraphics.source.masks) {
        if (!mask.enabled)
            continue;
        SceneMask drawn;
        drawn.rect = mask.rect;
        drawn.ellipse = mask.shape == 1;
        // Styles outside 0 to 2 fall back to 1, so a stored 3 is drawn as 1.
        drawn.style = mask.style >= 0 && mask.style <= 2 ? mask.style : 1;
        drawn.amount = maskStrength(mask);
        // An invalid colour would have no defined look, so black replaces it.
        drawn.colour = mask.colour.isValid() ? mask.colour : QColor(Qt::black);
        sceneInput.masks.append(drawn);
    }
}

void NewsModule::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addReader(&namesNewsBar, [this](const AddInputRequest &request, InputItem &item, QString &error) {
        // The change time is stamped only when the description was accepted. The reader returns
        // true for a refused one as well, so the failure shows only in error.
        if (fillNewsBarInput(request.rest, item, &error))
            item.newsBar.runtime.tickerChangedAt = engine().nowMs();
        return true;
    });
}

void NewsModule::registerSources(media::SourceKinds &kinds)
{
    // Both kinds share one creator function.
    kinds.insert(InputKind::Quote, &createNewsGfxSource);
    kinds.insert(InputKind::NewsBar, &createNewsGfxSource);
}

// The news guides overlay lies over the whole preview while the guides are switched on.
void NewsModule::addSceneLayers(SceneStage stage, Scene &scene) const
{
    // The guides are for the operator, so other stages never get this layer.
    if (stage != SceneStage::Preview || !engine().state().newsGraphics.guides)
        return;
    // Appended last, so it follows the items already in the scene. Full level and a cut show it at
    // once, without a transition.
    SceneItem guides;
    guides.input = newsGuidesLayerId();
    guides.level = 1.0;
    guides.effect = QStringLiteral("Cut");
    scene.items.append(guides);
}

void NewsModule::registerInputElements(preset::InputElements &elements) const
{
    registerNewsElements(elements);
}

} // namespace kelm::news
