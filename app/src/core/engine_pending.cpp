// Neighbouring subsystems that the engine calls and that do not exist yet. Each later area
// replaces its entry here with its real implementation in its own folder.
#include "core/engine.h"
#include "layouts/layoutruntime.h"
#include "news/newspictures.h"
#include "news/newsruntime.h"

namespace kelm {

// AI camera: nothing to suspend while no input runs an AI camera.
void Engine::applyAiCameraCallHook(const FunctionCall &, const QUuid &, const QUuid &, bool) {}

// YouTube: no input is in direct control.
QString Engine::youTubeDirectControlError(const FunctionCall &) const { return QString(); }


// Overlay coverage report: nothing to compare yet.
void Engine::checkOverlayStatus() {}

// Per-tick steps of modules that do not exist yet.
void Engine::tickVolumeFades(qint64, bool &) {}
void Engine::tickTitles(qint64, bool &) {}
void Engine::tickReplay(qint64, bool &) {}
void Engine::tickCountdowns(qint64, bool &) {}
void Engine::tickYouTube() {}
void Engine::tickAiCamera(qint64) {}
void Engine::tickNewsGraphics(qint64) {}
void Engine::tickNewsRuntime(qint64, bool &) {}
void Engine::tickLayouts(qint64, bool &) {}

// Play lists: no list runs, and no list or YouTube input handles the end of its media.
void Engine::tickPlayList(qint64) {}
bool Engine::advanceListOnCompletion(InputItem &) { return false; }

// YouTube: no input shows another inside its picture.
bool Engine::shownInsideOnAirInput(const QUuid &) const { return false; }

// Multi-box layouts: no input has one yet.
int Engine::layoutBoxCount(const QUuid &) const { return 0; }

// Mix routing of overlay and stinger functions: none routed yet.
bool Engine::routeMixOverlayCall(const FunctionCall &, FunctionResult *) { return false; }


// Titles: no template has an entrance or exit animation yet.
void Engine::startTitleIntro(const QUuid &) {}
bool Engine::startTitleOutro(int) { return false; }

// Audio defaults of the settings: none yet.
void Engine::applyAudioDefaults(InputItem &) const {}

// Type parsers of the other input kinds: none recognised yet.
bool Engine::parseMediaInputType(const QString &, const QString &, InputItem &, QString &) { return false; }
bool Engine::parseCallInputType(const QString &, const QString &, InputItem &, QString &) { return false; }
bool Engine::parseCommentsInputType(const QString &, const QString &, InputItem &, QString &) { return false; }
bool Engine::parseNdiInputType(const QString &, const QString &, InputItem &, QString &) { return false; }

// Scene layers of the news, layout, quote, live-pen and YouTube areas: none yet.
void Engine::addSignWindowLayers(Scene &, bool) const {}
void Engine::addLayoutPreviewLayers(Scene &) const {}
void Engine::addFrameBoxes(const InputItem &, SceneInput &) const {}
void Engine::applyLayerAnimations(const QUuid &, SceneInput &, qint64) const {}
void Engine::routeOverlayItemsToMixes(Scene &) const {}
void Engine::addDrawingLayers(Scene &) const {}
void Engine::addLayoutLayers(Scene &) const {}
void Engine::applyYouTubePlacement(Scene &, const SwitcherState &, const OpaqueOverTest &) const {}

// Staged quotes and quote backdrops: none yet.
void Engine::addStagedQuotes(Scene &) const {}
QUuid Engine::quoteBackdropInput(const QUuid &) const { return QUuid(); }

void Engine::registerMediaFunctions() {}
void Engine::registerAudioFunctions() {}
void Engine::registerOutputFunctions() {}
void Engine::registerTitleFunctions() {}
void Engine::registerInputTypeFunctions() {}
void Engine::registerDataSourceFunctions() {}
void Engine::registerPlayListFunctions() {}
void Engine::registerVideoFunctions() {}
void Engine::registerExtrasFunctions() {}
void Engine::registerAudio2Functions() {}
void Engine::registerCallFunctions() {}
void Engine::registerCommentFunctions() {}
void Engine::registerShellFunctions() {}
void Engine::registerYouTubeFunctions() {}
void Engine::registerAiFunctions() {}
void Engine::registerAiAudioFunctions() {}
void Engine::registerLivePenFunctions() {}
void Engine::registerNewsFunctions() {}
void Engine::registerLayoutFunctions() {}
void Engine::registerNewsGfxFunctions() {}
void Engine::registerQuoteCardFunctions() {}
void Engine::registerQuoteLibraryFunctions() {}
void Engine::registerGraphicFunctions() {}
void Engine::registerNdiFunctions() {}


// News and layout state: read from the news and layout runtimes when the engine has them.
news::NewsTheme Engine::newsTheme() const
{
    const news::NewsGraphicsConfig &config = m_state.newsGraphics;
    news::NewsTheme theme = news::findTheme(config.theme);
    if (theme.id.isEmpty())
        theme = news::builtInThemes().constFirst();
    return news::themeWithAccent(theme, config.accent);
}

QDate Engine::newsDate() const
{
    if (newsRuntime && newsRuntime->newsDate.isValid())
        return newsRuntime->newsDate;
    return QDate::currentDate();
}

quint64 Engine::newsRevision() const { return newsRuntime ? newsRuntime->revision : 0; }

news::SourceCreditLayout Engine::newsSourceCredit(const QUuid &input) const
{
    const InputItem *item = findInput(input);
    if (!item)
        return news::SourceCreditLayout();
    const news::SourceCreditText text = news::sourceCreditText(item->newsGraphics.source, newsDate());
    return news::layoutSourceCredit(text.first, text.second);
}

news::NewsBarLayout Engine::newsBarLayout() const
{
    return newsRuntime ? newsRuntime->programLayout : news::NewsBarLayout();
}

news::LayoutFrameState Engine::layoutFrameFor(const QUuid &input) const
{
    if (layoutRuntime) {
        const auto found = layoutRuntime->frames.constFind(input);
        if (found != layoutRuntime->frames.cend())
            return *found;
    }
    return news::LayoutFrameState();
}

bool Engine::layoutSizeGuidesOn() const { return layoutRuntime && layoutRuntime->sizeGuides; }

// The news guides overlay lies over the whole preview while the guides are switched on.
void Engine::addStagedNewsGraphics(Scene &scene) const
{
    if (!m_state.newsGraphics.guides)
        return;
    SceneItem guides;
    guides.input = news::newsGuidesLayerId();
    guides.level = 1.0;
    guides.effect = QStringLiteral("Cut");
    scene.items.append(guides);
}

} // namespace kelm
