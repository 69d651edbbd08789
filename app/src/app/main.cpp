// The program entry: the composition root that owns every central object for the run.
#include "api/apiserver.h"
#include "api/tcpapiserver.h"
#include "control/activatordefs.h"
#include "control/controlhub.h"
#include "control/livepenweb.h"
#include "control/webcontroller.h"
#include "app/addinputlists.h"
#include "app/titlesinstall.h"
#include "app/applog.h"
#include "app/commandline.h"
#include "app/constants.h"
#include "app/crashreport.h"
#include "app/instanceguard.h"
#include "app/i18n.h"
#include "app/log.h"
#include "core/settings.h"
#include "app/settingslocation.h"
#include "app/replaylibav.h"
#include "audio/audioengine.h"
#include "app/startup.h"
#include "app/testhooks.h"
#include "core/version.h"
#include "core/clock.h"
#include "core/engine.h"
#include "app/modules.h"
#include "app/quitsignals.h"
#include "app/testrecording.h"
#include "layouts/layoutsmodule.h"
#include "news/newsmodule.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"
#include "audio/audioengine.h"
#include "media/ffmpegloader.h"
#include "media/ffmpegrecordings.h"
#include "media/inputsourcemanager.h"
#include "media/mediamanager.h"
#include "media/outputmanager.h"
#include "media/recorder.h"
#include "media/recordingrouter.h"
#include "media/streamfallback.h"
#include "media/streamsource.h"
#include "render/cpucompositor.h"
#include "render/layoutlayers.h"
#include "render/gpu/rhicompositor.h"
#include "render/mediacache.h"
#include "render/newslayers.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "netvideo/ndibackend.h"
#include "netvideo/ndidiscovery.h"
#include "platform/timerresolution.h"
#include "render/renderlog.h"
#include "replay/replaymanager.h"
#include "titles/titlepictures.h"
#include "ui/theme/appstyle.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"
#include "ui/fileopen/openqueue.h"
#include "ui/graphicpicker/graphicmenus.h"
#include "ui/inputsettings/ndiinputdialog.h"
#include "ui/layouteditor/materialinstall.h"
#include "ui/layouteditor/thumbnailprovider.h"
#include "ui/livepen/inputmenu.h"
#include "ui/livepen/pentools.h"
#include "ui/mainwindow.h"
#include "ui/settings/functioncatalogue.h"
#include "ui/settings/languagerestart.h"
#include "ui/settings/settingsgrab.h"
#include "ui/splashscreen.h"
#include "update/relaunch.h"
#include "update/startupcheck.h"
#include "vision/aicameramanager.h"
#include "vision/visionservice.h"
#include "webview/webengine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSettings>
#include <QTimer>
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

} // namespace

int main(int argc, char **argv)
{
    if (wantsFfmpegProbe(argc, argv)) {
        QCoreApplication core(argc, argv);
        kelm::platform::log::setFilterRules(kelm::platform::log::Verbosity::Probe);
        kelm::media::setApplicationFilePath(QCoreApplication::applicationFilePath());
        return kelm::media::probeFfmpeg();
    }

    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    // The page engine's switches, sandbox and URL schemes are fixed before QApplication exists.
    kelm::web::prepareWebEngine();
    QApplication app(argc, argv);
    kelm::web::installWebHost();
    // SIGTERM, SIGINT and SIGHUP end the run through the same teardown as a close.
    kelm::app::QuitSignals quitSignals;
    // Installed before anything else so that no shell file-open event is lost.
    kelm::ui::fileopen::OpenQueue openQueue;
    app.installEventFilter(&openQueue);
    QCoreApplication::setOrganizationName(QStringLiteral("VASK"));
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganisationDomain));
    QCoreApplication::setApplicationName(QStringLiteral("VASK"));
    QCoreApplication::setApplicationVersion(kelm::appVersionString());

    // Before anything opens QSettings.
    kelm::initSettingsLocation();

    kelm::platform::log::start(kelm::platform::log::makeBanner(QCoreApplication::arguments()));
    kelm::platform::log::armCrashTest();

    QCommandLineParser parser;
    kelm::setUpCommandLine(parser);
    QString previousVersion;
    const QStringList arguments = kelm::startup::relaunchedArguments(
        QCoreApplication::arguments(), kelm::update::relaunchFilePath(), &previousVersion);
    parser.process(arguments); // help, version and errors end the process here

    // --bench opens nothing; otherwise the positional presets against the working folder.
    const QStringList paths = parser.isSet(QStringLiteral("bench"))
                                  ? QStringList()
                                  : kelm::ui::fileopen::commandLinePresets(parser.positionalArguments(),
                                                                           QDir::currentPath());
    std::unique_ptr<kelm::platform::instance::Guard> instanceGuard;
    if (!kelm::startup::skipsSingleInstance(parser)
        && !kelm::startup::joinOrBecomeInstance(paths, openQueue, instanceGuard))
        return 0; // the running instance took the paths
    if (!paths.isEmpty())
        openQueue.addFiles(paths);

    kelm::startup::configureUpdates(parser);
    kelm::Settings settings = kelm::Settings::load();
    kelm::startup::installUiLanguage(parser, settings.uiLanguage);
    kelm::ui::setUiLanguage(kelm::i18n::currentLanguage());
    kelm::ui::setLanguageServices(&kelm::i18n::chooseLanguage, &kelm::i18n::translateFor);
    kelm::startup::installSettingsStorage();
    kelm::applyCommandLineOverrides(parser, settings);
    kelm::ui::setTheme(settings.displayTheme);
    kelm::ui::applyApplicationStyle(app);

    const bool bench = parser.isSet(QStringLiteral("bench"));
    QPointer<kelm::ui::SplashScreen> splash;
    if (kelm::ui::splashEnabled(bench))
        splash = new kelm::ui::SplashScreen(kelm::appVersionString());

    kelm::startup::announceStep(splash, kelm::startup::StartStep::UpdateCheck);
    if (kelm::update::checkAtStart(settings) == 1) {
        if (splash)
            splash->close();
        kelm::update::installPrepared();
        return 0;
    }
    if (splash)
        splash->showAgain();

    // The start messages that the main window shows once it is up.
    QString gpuFallbackMessage; // set when the GPU compositor cannot start
    QString apiMessage;         // the listening result of the APIs
    QString audioOutputMessage; // the latest report of the audio engine

    // --- central objects, in construction order; the teardown below runs in reverse ---
    kelm::startup::announceStep(splash, kelm::startup::StartStep::Renderer);
    kelm::platform::raiseTimerResolution();
    kelm::startup::loadNewsGraphicsConfiguration();
    // 1. clock and engine; the engine's shortcut list comes with its copy of the settings
    auto engine = std::make_unique<kelm::Engine>(std::make_shared<kelm::SteadyClock>(), settings);
    kelm::app::installModules(*engine);
    // The function catalogue marks what a fresh engine with every module provides.
    kelm::ui::setRegisteredFunctionNamesSource(&kelm::app::functionNames);
    kelm::ui::setTallyColours(settings.displayPreviewColour, settings.displayOutputColour);
    // 2. media cache (output size "display/outputSize")
    auto mediaCache = std::make_unique<kelm::MediaCache>(*engine, settings.displayOutputSize);
    // 3. compositor: CPU for --renderer cpu, else the GPU one with the CPU one as fallback;
    //    "--renderer rhi" also accepts a software device (llvmpipe, lavapipe)
    std::unique_ptr<kelm::Compositor> compositor;
    const QString rendererName = parser.value(QStringLiteral("renderer")).trimmed().toLower();
    if (rendererName != QLatin1String("cpu")) {
        auto gpu = std::make_unique<kelm::RhiCompositor>(mediaCache.get(), settings.displayOutputSize);
        gpu->setAllowSoftwareDevice(rendererName == QLatin1String("rhi"));
        QString error;
        if (gpu->init(&error)) {
            mediaCache->setGpuPlanePath(gpu->drawsYuvPlanes()); // YUV frames only it draws stay unconverted
            compositor = std::move(gpu);
        } else {
            gpu.reset();
            gpuFallbackMessage = QCoreApplication::translate("main", "GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: %1")
                                     .arg(error);
            qCWarning(kelm::lcApp, "%s", qUtf8Printable(gpuFallbackMessage));
        }
    }
    if (!compositor)
        compositor = std::make_unique<kelm::CpuCompositor>(mediaCache.get(), settings.displayOutputSize);
    qCInfo(kelm::lcRender, "compositor: %s", qUtf8Printable(compositor->name()));
    // 4. render engine (frame rate "display/frameRate", or --stress-fps)
    auto renderEngine = std::make_unique<kelm::RenderEngine>(*engine, *mediaCache, compositor.get(),
                                                             settings.displayFrameRate);

    kelm::startup::announceStep(splash, kelm::startup::StartStep::AudioMedia);
    // 5. audio engine: outputMessage -> audioOutputMessage; no output device for --audio-device none
    auto audioEngine = std::make_unique<kelm::media::AudioEngine>();
    QObject::connect(audioEngine.get(), &kelm::media::AudioEngine::outputMessage, &app,
                     [&audioOutputMessage](const QString &message) { audioOutputMessage = message; });
    if (parser.value(QStringLiteral("audio-device")).trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        audioEngine->setOutputsDisabled(true);
    audioEngine->start(settings.audioOutputDevice); // the option, when given, is already in the settings
    // 6. media manager; the engine's input device check; frameTick -> its per-frame update, first
    //    of the per-frame updates of the sources (with the production's audio state into the mixer
    //    and the meters back)
    auto mediaManager = std::make_unique<kelm::media::MediaManager>(*engine, *mediaCache, *audioEngine, settings);
    QObject::connect(renderEngine.get(), &kelm::RenderEngine::frameTick, mediaManager.get(),
                     &kelm::media::MediaManager::frameTick);
    engine->inputDeviceCheck = &kelm::media::resolveInputDevice;
    // 7. NDI back end and discovery
    kelm::ndi::installBackend();
    kelm::ndi::Discovery::instance().setOptions(true, settings.ndiExtraIps, settings.ndiGroups);
    // 8. input sources, news layers, layout layers (each on frameTick); the layout editor's input
    //    thumbnails from the render engine (kelm::ui::setInputThumbnailProvider); recorder
    // Stream inputs play through Qt Multimedia when the FFmpeg libraries cannot load.
    kelm::media::setStreamFallbackMaker(
        [](const kelm::InputItem &item, const kelm::media::SourceSetup &setup, QObject *parent) -> kelm::media::ExtraSource * {
            return new kelm::media::StreamSource(item, setup.context, parent);
        });
    auto inputSources = std::make_unique<kelm::media::InputSourceManager>(*engine, *mediaCache, *audioEngine,
                                                                          renderEngine.get(), settings);
    QObject::connect(renderEngine.get(), &kelm::RenderEngine::frameTick, inputSources.get(),
                     &kelm::media::InputSourceManager::frameTick);
    auto newsLayers = std::make_unique<kelm::NewsLayers>(*engine, *engine->module<kelm::news::NewsModule>(),
                                                        *mediaCache);
    QObject::connect(renderEngine.get(), &kelm::RenderEngine::frameTick, newsLayers.get(), &kelm::NewsLayers::onFrame);
    auto layoutLayers = std::make_unique<kelm::LayoutLayers>(*engine, *engine->module<kelm::news::NewsModule>(),
                                                            *engine->module<kelm::news::LayoutsModule>(), *mediaCache);
    QObject::connect(renderEngine.get(), &kelm::RenderEngine::frameTick, layoutLayers.get(),
                     &kelm::LayoutLayers::onFrame);
    kelm::ui::setInputThumbnailProvider([render = renderEngine.get()](const QUuid &key, const QSize &size) {
        return render->thumbnail(key, size);
    });
    kelm::ui::installMaterialOperations();

    kelm::startup::announceStep(splash, kelm::startup::StartStep::RecordingOutputs);
    // 9. FFmpeg preload; output frames; output manager; recording router; replay manager;
    //    engine hooks: recording control, output control, replay control; recordingLogNote
    kelm::media::setApplicationFilePath(QCoreApplication::applicationFilePath());
    kelm::media::startFfmpegPreload();
    auto recorder = std::make_unique<kelm::media::Recorder>(*engine, *renderEngine, *audioEngine, settings);
    QObject::connect(engine.get(), &kelm::Engine::recordingLogNote, recorder.get(),
                     &kelm::media::Recorder::writeLogNote);
    auto outputFrames = std::make_unique<kelm::OutputFrames>(*engine, *mediaCache, *renderEngine);
    auto outputManager = std::make_unique<kelm::media::OutputManager>(*engine, *renderEngine, *audioEngine,
                                                                      *outputFrames);
    engine->outputControl = outputManager.get();
    auto ffmpegRecordings = std::make_unique<kelm::media::FfmpegRecordings>(*engine, *renderEngine, *audioEngine,
                                                                            *outputFrames);
    auto recordingRouter = std::make_unique<kelm::media::RecordingRouter>(*engine, *recorder, *ffmpegRecordings);
    engine->recordingControl = recordingRouter.get();
    // Instant replay: the manager owns the session's recording index, the camera recorder, the
    // channel player and the exporter, and records and exports for the replay functions; its
    // MP4 exports go through the program's FFmpeg writer, its background music through the file
    // player's decoder.
    auto replayManager = std::make_unique<kelm::replay::ReplayManager>(*engine, *renderEngine, *mediaCache,
                                                                       *outputFrames, *audioEngine);
    replayManager->setExportEncoders(std::make_shared<kelm::app::LibavExportEncoders>());
    replayManager->setMusicDecoder(std::make_shared<kelm::app::LibavMusicDecoder>());
    engine->replayControl = replayManager.get();

    kelm::startup::announceStep(splash, kelm::startup::StartStep::CallsReplay);
    // 10. call service (started); comment service; ticker sources; call test guest hook

    kelm::startup::announceStep(splash, kelm::startup::StartStep::ApiControl);
    // 11. HTTP and TCP API servers; script runner, scripts and activators; MIDI back end and
    //     control hub; web controller; vision service; PTZ adapter; AI camera manager; vision API
    //     route; live-pen pages. The APIs do not listen yet: see after the blank production.
    auto apiServer = std::make_unique<kelm::ApiServer>(*engine);
    apiServer->setPageLook({kelm::i18n::currentWebLanguage, kelm::ui::webFontStack});
    auto tcpApiServer = std::make_unique<kelm::TcpApiServer>(*engine);
    // MIDI controllers, game controllers, PTZ cameras and tally lamps, as the engine's control devices.
    engine->setActivators(kelm::parseActivators(settings.activatorsList));
    auto controlHub = std::make_unique<kelm::control::ControlHub>(*engine, settings, kelm::control::midi::createBackend(),
                                                                  kelm::control::gamepad::createReader());
    for (const QString &status : {controlHub->midi()->statusText(), controlHub->gamepads()->statusText()}) {
        if (!status.isEmpty())
            qCWarning(kelm::lcApp, "%s", qUtf8Printable(status));
    }
    engine->controlDevices = controlHub.get();
    QObject::connect(engine.get(), &kelm::Engine::settingsChanged, controlHub.get(),
                     [hub = controlHub.get(), e = engine.get()] { hub->applySettings(e->settings()); });
    // The web controller's and tally pages on the HTTP API server.
    auto webController = std::make_unique<kelm::control::WebController>(
        *apiServer, kelm::control::WebPageServices{kelm::i18n::translateHtmlTemplate, kelm::ui::contrastTextColour});
    webController->thumbnailProvider = [cache = mediaCache.get()](const QUuid &key) { return QImage(cache->image(key)); };
    // The live pen's tablet pages; their pictures are what the drawing window shows behind a drawing.
    auto livePenWeb = std::make_unique<kelm::control::LivePenWeb>(
        *apiServer, kelm::control::WebPageServices{kelm::i18n::translateHtmlTemplate, kelm::ui::contrastTextColour});
    livePenWeb->frameProvider = [e = engine.get(), cache = mediaCache.get()](const QUuid &key) {
        return kelm::ui::livepenui::canvasBackground(*e, *cache, key);
    };
    // This program carries no picture analyser: the AI camera inputs read "vision not available".
    auto visionService = std::make_unique<kelm::vision::VisionService>();
    visionService->setFailed(kelm::vision::noAnalyzerText());
    auto aiCameraManager = std::make_unique<kelm::vision::AiCameraManager>(*engine);
    aiCameraManager->setVisionFps(QSettings().value(QStringLiteral("ai/visionFps"), 10.0).toDouble());

    kelm::startup::announceStep(splash, kelm::startup::StartStep::Window);
    // 13. main window; the blank production; geometry, outputs and replay manager
    kelm::installAddInputLists();
    kelm::installTitles();
    kelm::ui::installNdiInputMenu();
    kelm::ui::installGraphicInputMenu();
    kelm::ui::livepenui::installLivePenInputMenu();
    auto mainWindow =
        std::make_unique<kelm::ui::MainWindow>(*engine, mediaCache.get(), renderEngine.get(), settings, recorder.get());
    mainWindow->setAudioEngine(audioEngine.get());
    mainWindow->setNetworkVideoOptions([](const QString &groups, const QString &extraIps) {
        kelm::ndi::Discovery::instance().setOptions(true, extraIps, groups);
    });
    mainWindow->applyStartupSettings();
    // Web pictures of titles come down in the background into the shared picture store.
    std::unique_ptr<kelm::titles::TitlePictureFetcher> pictureFetcher;
    {
        QSettings store;
        pictureFetcher = std::make_unique<kelm::titles::TitlePictureFetcher>(
            kelm::titles::imageStore(), kelm::titles::defaultPictureFolder(),
            kelm::titles::PictureFetchSettings::read(store));
    }
    mainWindow->setOutputs(outputManager.get(), outputFrames.get());
    mainWindow->setReplayManager(replayManager.get());
    QObject::connect(replayManager.get(), &kelm::replay::ReplayManager::message, mainWindow.get(),
                     [window = mainWindow.get()](const QString &text) { window->showStatusMessage(text, 8000); });
    mainWindow->setRecordingStatusSource(
        [recordings = ffmpegRecordings.get()](int n) { return recordings->recordingInfo(n); });
    if (!bench) {
        kelm::preset::newBlankProduction(*engine);
        mainWindow->startConfiguredOutputs();
    }
    // 12. API listening, skipped with --no-api: only now, after the blank production, so that the
    //     calls of an early client are not wiped by it.
    if (!parser.isSet(QStringLiteral("no-api")))
        apiMessage = kelm::startup::startApis(*apiServer, *tcpApiServer, settings);
    mainWindow->setInteractive(kelm::startup::keepsWindowInteractive(parser));
    QObject::connect(outputManager.get(), &kelm::media::OutputManager::message, mainWindow.get(),
                     [window = mainWindow.get()](const QString &text) { window->showStatusMessage(text, 8000); });
    QObject::connect(ffmpegRecordings.get(), &kelm::media::FfmpegRecordings::message, mainWindow.get(),
                     [window = mainWindow.get()](const QString &text) { window->showStatusMessage(text, 8000); });
    QObject::connect(recorder.get(), &kelm::media::Recorder::message, mainWindow.get(),
                     [window = mainWindow.get()](const QString &text) { window->showStatusMessage(text, 8000); });
    // A quit signal: no question can be answered now, so the last production is saved as the
    // window's own close would save it, and the teardown below ends recordings and streams.
    // The event loops end without closing the windows: a close asks to save unsaved changes in
    // a modal dialog, and is refused while the operator lock is on.
    QObject::connect(&quitSignals, &kelm::app::QuitSignals::quitRequested, &app,
                     [&engine, interactive = kelm::startup::keepsWindowInteractive(parser)](int number) {
                         qCInfo(kelm::lcApp, "signal %d: closing", number);
                         auto *presets = engine->module<kelm::preset::PresetModule>();
                         QString error;
                         if (interactive && presets && !presets->saveLastPreset(&error))
                             qCWarning(kelm::lcApp, "last production not saved: %s", qUtf8Printable(error));
                         QCoreApplication::exit(0);
                     });
    // 14. AI camera messages -> status bar; apiSettingsChanged -> the API settings handler
    if (!parser.isSet(QStringLiteral("no-api")))
        QObject::connect(mainWindow.get(), &kelm::ui::MainWindow::apiSettingsChanged, &app,
                         [http = apiServer.get(), tcp = tcpApiServer.get()](const kelm::Settings &changed) {
                             kelm::startup::applyChangedApiSettings(*http, *tcp, changed);
                         });
    // 15. shown maximised or normally; the splash finishes on it
    if (settings.optionsStartMaximised)
        mainWindow->showMaximized();
    else
        mainWindow->show();
    if (splash)
        splash->finish(mainWindow.get());
    // 16. one start message, by priority; the latest audio output report 1.5 s later
    kelm::startup::showStartMessage(*mainWindow, gpuFallbackMessage, previousVersion, apiMessage);
    QTimer::singleShot(1500, mainWindow.get(), [window = mainWindow.get(), &audioOutputMessage] {
        if (!audioOutputMessage.isEmpty())
            window->showStatusMessage(audioOutputMessage, 8000);
    });
    // 17. the render engine's frame clock
    renderEngine->start();
    // 18. fullscreen and the launch outputs, not for --bench
    if (settings.optionsStartFullscreen && !bench)
        engine->executeFunction(QStringLiteral("FullscreenOn"), {}, {}, {}, {}, {}, 0);
    // 19. the file-open queue delivers to the main window once the start has ended
    openQueue.setHandler([window = mainWindow.get()](const kelm::ui::fileopen::ShellRequest &request) {
        window->handleShellRequest(request);
    });
    if (splash)
        QObject::connect(splash.data(), &QObject::destroyed, mainWindow.get(), [&openQueue] { openQueue.setReady(); });
    else
        QTimer::singleShot(0, mainWindow.get(), [&openQueue] { openQueue.setReady(); });

    // 20. development and test hooks; a hook this build cannot run ends the run with 1
    const QStringList unavailable = kelm::startup::unavailableHooks(parser);
    for (const QString &sentence : unavailable)
        qCWarning(kelm::lcApp, "%s", qUtf8Printable(sentence));
    if (!unavailable.isEmpty())
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(1); });
    else
        kelm::startup::armTestHooks(parser, app, *mainWindow);
    kelm::startup::armTestRecording(*engine, *recordingRouter, app);
    // --grab-settings: the settings pages and the other documentation screens once the window
    // has settled.
    if (parser.isSet(QStringLiteral("grab-settings")))
        QTimer::singleShot(1500, mainWindow.get(),
                           [folder = parser.value(QStringLiteral("grab-settings")), &engine, window = mainWindow.get()] {
                               kelm::ui::grabSettingsPages(folder, *engine, window);
                               window->grabDocumentationScreens(folder);
                           });
    kelm::startup::BenchRun renderBench;
    std::unique_ptr<kelm::media::StressRun> loadTest;
    if (unavailable.isEmpty()) {
        renderBench = kelm::startup::armBench(parser, app, *engine, *renderEngine, mediaCache.get(),
                                              settings.displayOutputSize);
        loadTest = kelm::startup::armStress(parser, app, *engine, *renderEngine, recorder.get(), outputManager.get());
    }
    const int exitCode = app.exec();

    // --- teardown ---
    openQueue.setHandler({});
    if (instanceGuard)
        instanceGuard->stop();
    // recordings stopped (recorder, then the recording router); load test deleted
    if (recordingRouter->isRecording() || engine->state().recording)
        recordingRouter->stopRecording();
    loadTest.reset();
    renderBench.reset();
    mainWindow.reset();
    pictureFetcher.reset();
    // replay recording stopped
    engine->recordingControl = nullptr;
    engine->outputControl = nullptr;
    // scripts stopped, waited for up to 3000 ms
    engine->scriptRunner = nullptr;
    engine->controlDevices = nullptr;
    aiCameraManager.reset();
    visionService.reset();
    controlHub.reset();
    engine->replayControl = nullptr;
    kelm::update::installPrepared();
    kelm::media::ffmpegExitGuard(exitCode);
    // remaining central objects in reverse order of construction, the engine last
    tcpApiServer.reset();
    livePenWeb.reset();
    webController.reset();
    apiServer.reset();
    // Each waits for its files to be complete; their frame sinks need the output frames.
    replayManager.reset();
    recordingRouter.reset();
    ffmpegRecordings.reset();
    recorder.reset();
    outputManager.reset();
    outputFrames.reset();
    layoutLayers.reset();
    newsLayers.reset();
    inputSources.reset();
    kelm::ui::setInputThumbnailProvider({});
    engine->inputDeviceCheck = {};
    mediaManager.reset();
    audioEngine.reset();
    renderEngine.reset();
    compositor.reset();
    mediaCache.reset();
    engine.reset();
    delete splash.data();
    // A restart for a new UI language, asked for by the settings: only now, with every object of
    // this run gone and the single-instance guard released.
    kelm::ui::runRequestedRestart();
    return exitCode;
}
