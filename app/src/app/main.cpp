// The program entry: the composition root that owns every central object for the run.
#include "api/apiserver.h"
#include "api/tcpapiserver.h"
#include "app/aicamerawiring.h"
#include "app/commandline.h"
#include "app/composition.h"
#include "app/crashreport.h"
#include "app/i18n.h"
#include "app/onlinewiring.h"
#include "app/instanceguard.h"
#include "app/log.h"
#include "app/modules.h"
#include "app/quitsignals.h"
#include "app/settingslocation.h"
#include "app/startup.h"
#include "app/titlesinstall.h"
#include "audio/audioengine.h"
#include "control/activatordefs.h"
#include "comments/commentservice.h"
#include "core/clock.h"
#include "core/engine.h"
#include "core/settings.h"
#include "core/version.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/outputs/ffmpegrecordings.h"
#include "media/inputsourcemanager.h"
#include "media/mediamanager.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/recorder.h"
#include "media/outputs/recordingrouter.h"
#include "platform/heaparenas.h"
#include "platform/timerresolution.h"
#include "preset/productiondocument.h"
#include "render/compositor.h"
#include "render/layoutlayers.h"
#include "render/mediacache.h"
#include "render/newslayers.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "replay/replaymanager.h"
#include "ui/fileopen/openqueue.h"
#include "ui/layouteditor/thumbnailprovider.h"
#include "ui/mainwindow.h"
#include "ui/settings/functioncatalogue.h"
#include "ui/settings/languagerestart.h"
#include "ui/splashscreen.h"
#include "ui/theme/appstyle.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"
#include "ui/uimodules.h"
#include "ui/uiregistry.h"
#include "update/relaunch.h"
#include "update/startupcheck.h"
#include "webview/webengine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <cstring>
#include <memory>

namespace {

// The maker's web domain; a reserved name until a release build sets the real one.
constexpr auto kOrganisationDomain = "vask.example";

bool wantsFfmpegProbe(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--probe-ffmpeg") == 0)
            return true;
    }
    return false;
}

int runFfmpegProbe(int argc, char **argv)
{
    QCoreApplication core(argc, argv);
    kelm::platform::log::setFilterRules(kelm::platform::log::Verbosity::Probe);
    kelm::media::setApplicationFilePath(QCoreApplication::applicationFilePath());
    return kelm::media::probeFfmpeg();
}

// The names QSettings and the log go by, the settings folder (before anything opens QSettings)
// and the log.
void nameApplicationAndStartLog()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VASK"));
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganisationDomain));
    QCoreApplication::setApplicationName(QStringLiteral("VASK"));
    QCoreApplication::setApplicationVersion(kelm::appVersionString());
    kelm::initSettingsLocation();
    kelm::platform::log::start(kelm::platform::log::makeBanner(QCoreApplication::arguments()));
    kelm::platform::log::armCrashTest();
}

// The update configuration, the stored settings with the command line's overrides, the UI
// language and the look.
kelm::Settings loadSettings(const QCommandLineParser &parser, QApplication &app)
{
    kelm::startup::configureUpdates(parser);
    kelm::Settings settings = kelm::Settings::load();
    kelm::startup::installUiLanguage(parser, settings.uiLanguage);
    kelm::ui::setUiLanguage(kelm::i18n::currentLanguage());
    kelm::ui::setLanguageServices(&kelm::i18n::chooseLanguage, &kelm::i18n::translateFor);
    kelm::startup::installSettingsStorage();
    kelm::applyCommandLineOverrides(parser, settings);
    kelm::ui::setTheme(settings.displayTheme);
    kelm::ui::applyApplicationStyle(app);
    return settings;
}

// False when a running instance took the presets named on the command line (--bench names none);
// otherwise the presets wait in the queue.
bool becomeTheInstance(const QCommandLineParser &parser, bool bench, kelm::ui::fileopen::OpenQueue &openQueue,
                       std::unique_ptr<kelm::platform::instance::Guard> &instanceGuard)
{
    // Against the working folder.
    const QStringList paths = bench ? QStringList()
                                    : kelm::ui::fileopen::commandLinePresets(parser.positionalArguments(),
                                                                             QDir::currentPath());
    if (!kelm::startup::skipsSingleInstance(parser)
        && !kelm::startup::joinOrBecomeInstance(paths, openQueue, instanceGuard))
        return false;
    if (!paths.isEmpty())
        openQueue.addFiles(paths);
    return true;
}

// True when a prepared update is installed in place of this run.
bool installsUpdateAtStart(const kelm::Settings &settings, kelm::ui::SplashScreen *splash)
{
    kelm::startup::announceStep(splash, kelm::startup::StartStep::UpdateCheck);
    if (kelm::update::checkAtStart(settings) == 1) {
        if (splash)
            splash->close();
        kelm::update::installPrepared();
        return true;
    }
    if (splash)
        splash->showAgain();
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace kelm;
    platform::limitHeapArenas();
    if (wantsFfmpegProbe(argc, argv))
        return runFfmpegProbe(argc, argv);
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    // The page engine's switches, sandbox and URL schemes are fixed before QApplication exists.
    web::prepareWebEngine();
    QApplication app(argc, argv);
    web::installWebHost();
    // SIGTERM, SIGINT and SIGHUP end the run through the same teardown as a close.
    kelm::app::QuitSignals quitSignals;
    // Installed before anything else so that no shell file-open event is lost.
    ui::fileopen::OpenQueue openQueue;
    app.installEventFilter(&openQueue);
    nameApplicationAndStartLog();
    QCommandLineParser parser;
    const QString previousVersion = startup::processCommandLine(parser); // of the run before an update
    const bool bench = parser.isSet(QStringLiteral("bench"));
    const bool interactive = startup::keepsWindowInteractive(parser);
    const bool api = !parser.isSet(QStringLiteral("no-api"));
    std::unique_ptr<platform::instance::Guard> instanceGuard;
    if (!becomeTheInstance(parser, bench, openQueue, instanceGuard))
        return 0; // the running instance took the presets
    Settings settings = loadSettings(parser, app);
    QPointer<ui::SplashScreen> splash = ui::splashEnabled(bench) ? new ui::SplashScreen(appVersionString()) : nullptr;
    if (installsUpdateAtStart(settings, splash))
        return 0;
    startup::StartMessages messages;

    // --- central objects, in construction order; the teardown below runs in reverse ---
    startup::announceStep(splash, startup::StartStep::Renderer);
    platform::raiseTimerResolution();
    startup::loadNewsGraphicsConfiguration();
    // 1. engine and modules (the function catalogue marks their functions); settings and shortcuts
    auto engine = std::make_unique<Engine>(std::make_shared<SteadyClock>(), settings);
    kelm::app::installModules(*engine);
    ui::setRegisteredFunctionNamesSource(&kelm::app::functionNames);
    ui::setTallyColours(settings.displayPreviewColour, settings.displayOutputColour);
    // 2. media cache; 3. compositor; 4. render engine (frame rate "display/frameRate", or --stress-fps)
    auto mediaCache = std::make_unique<MediaCache>(*engine, settings.displayOutputSize);
    auto compositor = startup::makeCompositor(parser, settings, *mediaCache, &messages.gpuFallback);
    auto renderEngine =
        std::make_unique<RenderEngine>(*engine, *mediaCache, compositor.get(), settings.displayFrameRate);
    auto programServices = startup::makeProgramServices(*engine, *mediaCache);
    startup::announceStep(splash, startup::StartStep::AudioMedia);
    // 5. audio engine; 6.-8. the sources' per-frame updates, NDI; the layout editor's thumbnails
    auto audioEngine = startup::startAudioEngine(parser, settings, app, &messages.audioOutput);
    auto frameUpdates = startup::makeFrameUpdates(*engine, *mediaCache, *audioEngine, *renderEngine, settings);
    startup::provideInputThumbnails(*renderEngine);
    startup::announceStep(splash, startup::StartStep::RecordingOutputs);
    // 9. FFmpeg preload; recorder; output frames and manager; recordings and the recording router
    media::setApplicationFilePath(QCoreApplication::applicationFilePath());
    media::startFfmpegPreload();
    auto recorder = std::make_unique<media::Recorder>(*engine, *renderEngine, *audioEngine, settings);
    QObject::connect(engine.get(), &Engine::recordingLogNote, recorder.get(), &media::Recorder::writeLogNote);
    auto outputFrames = std::make_unique<OutputFrames>(*engine, *mediaCache, *renderEngine);
    auto outputManager = std::make_unique<media::OutputManager>(*engine, *renderEngine, *audioEngine, *outputFrames);
    engine->services().provide<OutputControl>(outputManager.get());
    auto ffmpegRecordings =
        std::make_unique<media::FfmpegRecordings>(*engine, *renderEngine, *audioEngine, *outputFrames);
    auto recordingRouter = std::make_unique<media::RecordingRouter>(*engine, *recorder, *ffmpegRecordings);
    engine->services().provide<RecordingControl>(recordingRouter.get());
    startup::announceStep(splash, startup::StartStep::CallsReplay);
    const startup::CallRelay callRelay = startup::startCallRelay(settings);
    auto commentService = startup::startCommentService(*engine);
    startup::announceStep(splash, startup::StartStep::ApiControl);
    // 10. API servers (listening later); activators; web controller; what the modules find at start
    auto apiServer = std::make_unique<ApiServer>(*engine);
    apiServer->setPageLook({i18n::currentWebLanguage, ui::webFontStack});
    auto tcpApiServer = std::make_unique<TcpApiServer>(*engine);
    engine->setActivators(parseActivators(settings.activatorsList));
    auto webController = startup::makeWebController(*apiServer, programServices, *mediaCache);
    startup::provideServices(*engine, programServices,
                             {settings, *mediaCache, *renderEngine, *audioEngine, *outputFrames, *apiServer});
    startup::announceStep(splash, startup::StartStep::Window);
    // 11. main window; the blank production; the modules' start; the configured outputs
    kelm::installTitles();
    kelm::ui::installUiModules(kelm::ui::uiRegistry());
    auto mainWindow =
        std::make_unique<ui::MainWindow>(*engine, mediaCache.get(), renderEngine.get(), settings, recorder.get());
    startup::prepareMainWindow(*mainWindow, *audioEngine, *outputManager, *outputFrames, *ffmpegRecordings);
    if (!bench)
        preset::newBlankProduction(*engine);
    engine->startModules();
    mainWindow->setReplayManager(engine->services().find<replay::ReplayManager>());
    auto aiCamera = startup::connectAiCamera(*engine, *renderEngine, *mainWindow, *apiServer);
    if (!bench)
        mainWindow->startConfiguredOutputs();
    // 12. API listening (not for --no-api) after the blank production, which an early call would lose
    if (api)
        messages.api = startup::startApis(*apiServer, *tcpApiServer, settings);
    mainWindow->setInteractive(interactive);
    startup::connectStatusMessages(*mainWindow, *engine, *outputManager, *ffmpegRecordings, *recorder);
    startup::connectQuitSignals(quitSignals, app, *engine, interactive);
    if (api)
        startup::connectApiSettings(*mainWindow, app, *apiServer, *tcpApiServer);
    // 13. the window shown with its start messages; 14. the frame clock; fullscreen, not for --bench
    startup::showMainWindow(*mainWindow, settings, splash, previousVersion, messages);
    renderEngine->start();
    if (settings.optionsStartFullscreen && !bench)
        engine->executeFunction(QStringLiteral("FullscreenOn"), {}, {}, {}, {}, {}, 0);
    // 15. file opens delivered to the window; the development and test hooks
    startup::deliverFileOpens(openQueue, *mainWindow, splash);
    startup::DevelopmentRuns developmentRuns = startup::armDevelopmentRuns(
        parser, app, settings, *engine, *mainWindow, *renderEngine, *mediaCache, *recorder, *outputManager,
        *recordingRouter);
    const int exitCode = app.exec();

    // --- teardown ---
    openQueue.setHandler({});
    if (instanceGuard)
        instanceGuard->stop();
    // recordings stopped (recorder, then the recording router); load test deleted
    if (recordingRouter->isRecording() || engine->state().recording)
        recordingRouter->stopRecording();
    developmentRuns.reset();
    mainWindow.reset();
    engine->services().withdraw<RecordingControl>();
    engine->services().withdraw<OutputControl>();
    update::installPrepared();
    media::ffmpegExitGuard(exitCode);
    // The AI camera's PTZ cameras stopped while the PTZ manager still runs.
    aiCamera.reset();
    // The modules' objects in reverse list order (scripts stopped, control hub, live-pen pages before
    // the API server, title pictures, replay manager before the output frames, AI camera).
    engine->stopModules();
    startup::withdrawServices(*engine);
    // remaining central objects in reverse order of construction, the engine last
    tcpApiServer.reset();
    webController.reset();
    apiServer.reset();
    commentService.reset();
    // Each waits for its files to be complete; their frame sinks need the output frames.
    recordingRouter.reset();
    ffmpegRecordings.reset();
    recorder.reset();
    outputManager.reset();
    outputFrames.reset();
    ui::setInputThumbnailProvider({});
    frameUpdates.reset();
    audioEngine.reset();
    renderEngine.reset();
    compositor.reset();
    mediaCache.reset();
    engine.reset();
    delete splash.data();
    // A restart for a new UI language: only now, with this run's objects and instance guard gone.
    ui::runRequestedRestart();
    return exitCode;
}
