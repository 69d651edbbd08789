// The module list: a subsystem joins the engine with one line here. Order matters: a module's
// functions may replace or wrap those of the modules before it, every hook and start() run in
// this order and stop() in the reverse one, and a module's dependencies come before it.
#include "app/modules.h"
#include "call/callmodule.h"
#include "control/controlhubmodule.h"
#include "control/livepenwebmodule.h"
#include "control/ptzpasswordmodule.h"
#include "control/scriptingmodule.h"
#include "core/aiaudio/aiaudiomodule.h"
#include "core/audiofn/audiofunctionsmodule.h"
#include "core/clock.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "core/extras/extrasmodule.h"
#include "core/formats/formatsmodule.h"
#include "core/kinds/inputtypesmodule.h"
#include "core/kinds/sourcefunctionsmodule.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "core/playlists/playlistmodule.h"
#include "core/quotes/quotelibrarymodule.h"
#include "core/titles/titlefunctionsmodule.h"
#include "core/video/videofunctionsmodule.h"
#include "data/datasourcesmodule.h"
#include "layouts/layoutsmodule.h"
#include "livepen/livepenmodule.h"
#include "media/memorybudget.h"
#include "news/newsmodule.h"
#include "preset/presetmodule.h"
#include "replay/replaymodule.h"
#include "titles/commentsmodule.h"
#include "titles/titlesmodule.h"
#include "vision/aicameramodule.h"
#include "youtube/youtubemodule.h"

namespace kelm::app {

// The engine takes ownership of each module, and each module receives a reference to the engine
// that owns it. Constructors run on two kinds of engine: the one main runs, before main provides
// services such as OutputControl and RecordingControl, and the throwaway one in functionNames,
// which is never started. Work that needs those services or touches the outside world therefore
// belongs in start(), not in a constructor.
void installModules(Engine &engine)
{
    engine.addModule(std::make_unique<MediaFunctionsModule>(engine));
    engine.addModule(std::make_unique<AudioFunctionsModule>(engine));
    // On a run without --bench, main creates the blank production between this call and
    // startModules, so a module's start() already finds it.
    engine.addModule(std::make_unique<preset::PresetModule>(engine));
    engine.addModule(std::make_unique<VideoFunctionsModule>(engine));
    engine.addModule(std::make_unique<SourceFunctionsModule>(engine));
    engine.addModule(std::make_unique<TitleFunctionsModule>(engine));
    engine.addModule(std::make_unique<InputTypeFunctionsModule>(engine));
    engine.addModule(std::make_unique<ExtrasModule>(engine));
    engine.addModule(std::make_unique<PlayListModule>(engine));
    engine.addModule(std::make_unique<QuoteLibraryModule>(engine));
    engine.addModule(std::make_unique<AiAudioModule>(engine));
    engine.addModule(std::make_unique<vision::AiCameraModule>(engine));
    engine.addModule(std::make_unique<replay::ReplayModule>(engine));
    engine.addModule(std::make_unique<news::NewsModule>(engine));
    engine.addModule(std::make_unique<news::LayoutsModule>(engine));
    engine.addModule(std::make_unique<livepen::LivePenModule>(engine));
    engine.addModule(std::make_unique<titles::TitlesModule>(engine));
    engine.addModule(std::make_unique<call::CallModule>(engine));
    engine.addModule(std::make_unique<comments::CommentsModule>(engine));
    engine.addModule(std::make_unique<youtube::YouTubeModule>(engine));
    engine.addModule(std::make_unique<control::PtzPasswordModule>(engine));
    engine.addModule(std::make_unique<control::ControlHubModule>(engine));
    engine.addModule(std::make_unique<control::LivePenWebModule>(engine));
    // Being added after the control hub and the live-pen pages, scripting is stopped before both:
    // the reverse order here runs ScriptingModule, LivePenWebModule, ControlHubModule. Main
    // destroys the API servers only after that.
    engine.addModule(std::make_unique<control::ScriptingModule>(engine));
    engine.addModule(std::make_unique<FormatsModule>(engine));
    engine.addModule(std::make_unique<data::DataSourcesModule>(engine));
    engine.addModule(std::make_unique<media::MemoryBudgetModule>(engine));
    // Last: its step of the frame reads what every other module did.
    engine.addModule(std::make_unique<OverlayCoverageModule>(engine));
}

// Builds a complete second engine to read the names, so the result doesn't depend on the running
// engine or its state. Nothing is cached: each call constructs and destroys every module again.
// Main hands this function to the UI as its source of registered names.
QStringList functionNames()
{
    // Needs no settings and no running clock, since startModules is never called on it; the names
    // are returned by value and outlive it.
    Engine scratch(std::make_shared<ManualClock>());
    installModules(scratch);
    return scratch.functions().names();
}

} // namespace kelm::app
