/*
 * Builds the parts of a normal run and joins them to each other: command line, compositor, audio
 * engine, per-frame updates, services, main window, quit signals and development runs. The
 * functions make objects for the caller or connect objects the caller owns. Many of the lambdas
 * hold references or plain pointers to those objects, so the caller decides the lifetimes and must
 * keep them alive while the connections can still fire. The per-frame objects are driven by the
 * render engine's frameTick signal, and withdrawServices takes back what provideServices handed
 * out.
 */
#include "app/composition.h"

#include "api/apiserver.h"
#include "app/commandline.h"
#include "app/startup.h"
#include "app/applog.h"
#include "app/i18n.h"
#include "app/quitsignals.h"
#include "app/replaylibav.h"
#include "app/testrecording.h"
#include "audio/audioengine.h"
#include "core/engine.h"
#include "core/settings.h"
#include "media/outputs/ffmpegrecordings.h"
#include "layouts/layoutsmodule.h"
#include "media/inputsourcemanager.h"
#include "media/mediamanager.h"
#include "media/streamfallback.h"
#include "media/streamsource.h"
#include "netvideo/ndibackend.h"
#include "netvideo/ndidiscovery.h"
#include "news/newsmodule.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/recorder.h"
#include "media/outputs/recordingrouter.h"
#include "preset/presetmodule.h"
#include "render/cpucompositor.h"
#include "render/gpu/rhicompositor.h"
#include "render/layoutlayers.h"
#include "render/mediacache.h"
#include "render/newslayers.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "render/renderlog.h"
#include "update/relaunch.h"
#include "ui/livepen/pentools.h"
#include "ui/fileopen/openqueue.h"
#include "ui/layouteditor/thumbnailprovider.h"
#include "ui/mainwindow.h"
#include "ui/splashscreen.h"
#include "ui/settings/settingsgrab.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QTimer>

namespace kelm::startup {

QString processCommandLine(QCommandLineParser &parser)
{
    setUpCommandLine(parser);
    QString previousVersion;
    // process() ends the program itself for --help, --version and unknown options, so the code
    // after it runs with an accepted command line. relaunchedArguments works on the arguments
    // first and can fill in previousVersion.
    parser.process(relaunchedArguments(QCoreApplication::arguments(), update::relaunchFilePath(), &previousVersion));
    return previousVersion;
}

std::unique_ptr<Compositor> makeCompositor(const QCommandLineParser &parser, const Settings &settings,
                                           MediaCache &mediaCache, QString *gpuFallbackMessage)
{
    std::unique_ptr<Compositor> compositor;
    const QString rendererName = parser.value(QStringLiteral("renderer")).trimmed().toLower();
    // Every name but "cpu" tries the GPU, a missing option included. The software device is
    // allowed when "rhi" was asked for by name; in a run without the option rendererName is empty,
    // and setAllowSoftwareDevice gets false.
    if (rendererName != QLatin1String("cpu")) {
        auto gpu = std::make_unique<RhiCompositor>(&mediaCache, settings.displayOutputSize);
        gpu->setAllowSoftwareDevice(rendererName == QLatin1String("rhi"));
        QString error;
        if (gpu->init(&error)) {
            mediaCache.setGpuPlanePath(gpu->drawsYuvPlanes()); // YUV frames only it draws stay unconverted
            compositor = std::move(gpu);
        } else {
            // The failed compositor is destroyed before the CPU one is made. The text also goes to
            // the caller, since there is no window here to show it in.
            gpu.reset();
            *gpuFallbackMessage = QCoreApplication::translate("main", "GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: %1")
                                      .arg(error);
            qCWarning(lcApp, "%s", qUtf8Printable(*gpuFallbackMessage));
        }
    }
    if (!compositor)
        compositor = std::make_unique<CpuCompositor>(&mediaCache, settings.displayOutputSize);
    qCInfo(lcRender, "compositor: %s", qUtf8Printable(compositor->name()));
    return compositor;
}

std::unique_ptr<media::AudioEngine> startAudioEngine(const QCommandLineParser &parser, const Settings &settings,
                                                     QObject &context, QString *latestMessage)
{
    auto audioEngine = std::make_unique<media::AudioEngine>();
    // Connected before start(), so messages sent while the engine starts are caught too. A newer
    // message replaces the older one, and the string must live as long as the connection.
    QObject::connect(audioEngine.get(), &media::AudioEngine::outputMessage, &context,
                     [latestMessage](const QString &message) { *latestMessage = message; });
    if (parser.value(QStringLiteral("audio-device")).trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        audioEngine->setOutputsDisabled(true);
    audioEngine->start(settings.audioOutputDevice); // the option, when given, is already in the settings
    return audioEngine;
}

FrameUpdates::FrameUpdates() = default;
FrameUpdates::FrameUpdates(FrameUpdates &&) noexcept = default;
FrameUpdates::~FrameUpdates() = default;

// In reverse order of makeFrameUpdates, so an object goes before those that were made earlier.
void FrameUpdates::reset()
{
    layoutLayers.reset();
    newsLayers.reset();
    inputSources.reset();
    mediaManager.reset();
}

FrameUpdates makeFrameUpdates(Engine &engine, MediaCache &mediaCache, media::AudioEngine &audioEngine,
                              RenderEngine &renderEngine, const Settings &settings)
{
    FrameUpdates updates;
    updates.mediaManager = std::make_unique<media::MediaManager>(engine, mediaCache, audioEngine, settings);
    // Qt calls directly connected slots in the order they were connected, so in a frame the media
    // manager runs first, then the input sources, the news layers and the layout layers. Moving a
    // connect call changes that order.
    QObject::connect(&renderEngine, &RenderEngine::frameTick, updates.mediaManager.get(),
                     &media::MediaManager::frameTick);
    // The NDI backend, its discovery options and the stream fallback are set before the
    // InputSourceManager is made, so it finds them in place from its first use.
    ndi::installBackend();
    ndi::Discovery::instance().setOptions(true, settings.ndiExtraIps, settings.ndiGroups);
    media::setStreamFallbackMaker(
        [](const InputItem &item, const media::SourceSetup &setup, QObject *parent) -> media::ExtraSource * {
            return new media::StreamSource(item, setup.context, parent);
        });
    updates.inputSources =
        std::make_unique<media::InputSourceManager>(engine, mediaCache, audioEngine, &renderEngine, settings);
    QObject::connect(&renderEngine, &RenderEngine::frameTick, updates.inputSources.get(),
                     &media::InputSourceManager::frameTick);
    // NewsModule and LayoutsModule must already be in the engine: both are taken as references
    // here, so neither may be null.
    news::NewsModule &newsModule = *engine.module<news::NewsModule>();
    updates.newsLayers = std::make_unique<NewsLayers>(engine, newsModule, mediaCache);
    QObject::connect(&renderEngine, &RenderEngine::frameTick, updates.newsLayers.get(), &NewsLayers::onFrame);
    updates.layoutLayers =
        std::make_unique<LayoutLayers>(engine, newsModule, *engine.module<news::LayoutsModule>(), mediaCache);
    QObject::connect(&renderEngine, &RenderEngine::frameTick, updates.layoutLayers.get(), &LayoutLayers::onFrame);
    return updates;
}

void provideInputThumbnails(RenderEngine &renderEngine)
{
    // The provider holds the plain pointer, so the render engine must outlive its use, or another
    // provider must be set first.
    ui::setInputThumbnailProvider([render = &renderEngine](const QUuid &key, const QSize &size) {
        return render->thumbnail(key, size);
    });
}

ProgramServices makeProgramServices(Engine &engine, const MediaCache &mediaCache)
{
    ProgramServices services;
    services.webPages = control::WebPageServices{i18n::translateHtmlTemplate, ui::contrastTextColour};
    services.penBackgrounds.picture = [&engine, &mediaCache](const QUuid &key) {
        return ui::livepenui::canvasBackground(engine, mediaCache, key);
    };
    // Replay's MP4 exports go through the program's FFmpeg writer, its background music through
    // the file player's decoder.
    services.replayCodecs = {std::make_shared<app::LibavExportEncoders>(), std::make_shared<app::LibavMusicDecoder>()};
    services.deviceCheck.resolve = &media::resolveInputDevice;
    return services;
}

void provideServices(Engine &engine, ProgramServices &program, const CentralObjects &central)
{
    Services &services = engine.services();
    // The registry gets the addresses of members of program and of the objects in central, so
    // these must not move or end before withdrawServices. A service is found by the type in the
    // brackets; the settings go in as const Settings.
    services.provide<control::WebPageServices>(&program.webPages);
    services.provide<control::LivePenBackgrounds>(&program.penBackgrounds);
    services.provide<replay::ReplayCodecs>(&program.replayCodecs);
    services.provide<InputDeviceCheck>(&program.deviceCheck);
    services.provide<const Settings>(&central.settings);
    services.provide<MediaCache>(&central.mediaCache);
    services.provide<RenderEngine>(&central.renderEngine);
    services.provide<media::AudioEngine>(&central.audioEngine);
    services.provide<OutputFrames>(&central.outputFrames);
    services.provide<ApiServer>(&central.apiServer);
}

void withdrawServices(Engine &engine)
{
    // Has to name the same types as provideServices, const included; a service missing here would
    // stay registered after its object is gone.
    Services &services = engine.services();
    services.withdraw<control::WebPageServices>();
    services.withdraw<control::LivePenBackgrounds>();
    services.withdraw<replay::ReplayCodecs>();
    services.withdraw<InputDeviceCheck>();
    services.withdraw<const Settings>();
    services.withdraw<MediaCache>();
    services.withdraw<RenderEngine>();
    services.withdraw<media::AudioEngine>();
    services.withdraw<OutputFrames>();
    services.withdraw<ApiServer>();
}

std::unique_ptr<control::WebController> makeWebController(ApiServer &server, const ProgramServices &program,
                                                          const MediaCache &mediaCache)
{
    auto controller = std::make_unique<control::WebController>(server, program.webPages);
    // The cache is held by pointer and must outlive the controller; the image is returned by
    // value.
    controller->thumbnailProvider = [cache = &mediaCache](const QUuid &key) { return QImage(cache->image(key)); };
    return controller;
}

void prepareMainWindow(ui::MainWindow &window, media::AudioEngine &audioEngine, media::OutputManager &outputs,
                       OutputFrames &outputFrames, media::FfmpegRecordings &recordings)
{
    window.setAudioEngine(&audioEngine);
    // The window passes the groups first, setOptions takes the extra addresses first, so the two
    // are swapped here.
    window.setNetworkVideoOptions([](const QString &groups, const QString &extraIps) {
        ndi::Discovery::instance().setOptions(true, extraIps, groups);
    });
    window.applyStartupSettings();
    window.setOutputs(&outputs, &outputFrames);
    window.setRecordingStatusSource([recordings = &recordings](int n) { return recordings->recordingInfo(n); });
}

void connectApiSettings(ui::MainWindow &window, QApplication &app, ApiServer &http, TcpApiServer &tcp)
{
    // The context object is the application, so the connection does not end with the servers: both
    // must be alive whenever the window can report a change.
    QObject::connect(&window, &ui::MainWindow::apiSettingsChanged, &app,
                     [http = &http, tcp = &tcp](const Settings &changed) { applyChangedApiSettings(*http, *tcp, changed); });
}

void showMainWindow(ui::MainWindow &window, const Settings &settings, ui::SplashScreen *splash,
                    const QString &previousVersion, const StartMessages &messages)
{
    if (settings.optionsStartMaximised)
        window.showMaximized();
    else
        window.show();
    if (splash)
        splash->finish(&window);
    showStartMessage(window, messages.gpuFallback, previousVersion, messages.api);
    offerStartupUpdate(window);
    // Read after 1.5 seconds instead of now, so an audio output message that arrives during the
    // start is shown too. messages is held by reference and must still exist then; if the window
    // goes first, Qt drops the call.
    QTimer::singleShot(1500, &window, [window = &window, &messages] {
        if (!messages.audioOutput.isEmpty())
            window->showStatusMessage(messages.audioOutput, 8000);
    });
}

void deliverFileOpens(ui::fileopen::OpenQueue &queue, ui::MainWindow &window, ui::SplashScreen *splash)
{
    // The handler is in place before the queue is made ready. With a splash screen that happens
    // when the splash is destroyed, without one in the first pass of the event loop.
    queue.setHandler([window = &window](const ui::fileopen::ShellRequest &request) { window->handleShellRequest(request); });
    if (splash)
        QObject::connect(splash, &QObject::destroyed, &window, [&queue] { queue.setReady(); });
    else
        QTimer::singleShot(0, &window, [&queue] { queue.setReady(); });
}

void connectStatusMessages(ui::MainWindow &window, Engine &engine, media::OutputManager &outputs,
                           media::FfmpegRecordings &recordings, media::Recorder &recorder)
{
    const auto show = [window = &window](const QString &text) { window->showStatusMessage(text, 8000); };
    // The replay manager is a service that may be absent, unlike the three objects passed by
    // reference.
    if (auto *replayManager = engine.services().find<replay::ReplayManager>())
        QObject::connect(replayManager, &replay::ReplayManager::message, &window, show);
    QObject::connect(&outputs, &media::OutputManager::message, &window, show);
    QObject::connect(&recordings, &media::FfmpegRecordings::message, &window, show);
    QObject::connect(&recorder, &media::Recorder::message, &window, show);
}

void connectQuitSignals(app::QuitSignals &quitSignals, QApplication &app, Engine &engine, bool interactive)
{
    QObject::connect(&quitSignals, &app::QuitSignals::quitRequested, &app, [&engine, interactive](int number) {
        qCInfo(lcApp, "signal %d: closing", number);
        auto *presets = engine.module<preset::PresetModule>();
        QString error;
        // Saved before exit() is called. A failed save is logged and the program still closes with
        // code 0; a run that is not interactive leaves the last production alone.
        if (interactive && presets && !presets->saveLastPreset(&error))
            qCWarning(lcApp, "last production not saved: %s", qUtf8Printable(error));
        QCoreApplication::exit(0);
    });
}

void DevelopmentRuns::reset()
{
    loadTest.reset();
    renderBench.reset();
}

DevelopmentRuns armDevelopmentRuns(const QCommandLineParser &parser, QApplication &app, const Settings &settings,
                                   Engine &engine, ui::MainWindow &window, RenderEngine &renderEngine,
                                   MediaCache &mediaCache, media::Recorder &recorder, media::OutputManager &outputs,
                                   media::RecordingRouter &router)
{
    const QStringList unavailable = unavailableHooks(parser);
    for (const QString &sentence : unavailable)
        qCWarning(lcApp, "%s", qUtf8Printable(sentence));
    // exit() has no effect until the event loop runs, so it is put off to the first pass. Code 1
    // tells the calling script that a requested hook cannot run.
    if (!unavailable.isEmpty())
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(1); });
    else
        armTestHooks(parser, app, window);
    armTestRecording(engine, router, app);
    // --grab-settings: the settings pages and the other documentation screens once the window
    // has settled.
    if (parser.isSet(QStringLiteral("grab-settings")))
        QTimer::singleShot(1500, &window,
                           [folder = parser.value(QStringLiteral("grab-settings")), &engine, window = &window] {
                               ui::grabSettingsPages(folder, engine, window);
                               window->grabDocumentationScreens(folder);
                           });
    DevelopmentRuns runs;
    // With an unavailable hook the program is about to quit, so no run is armed and both members
    // stay empty.
    if (unavailable.isEmpty()) {
        runs.renderBench = armBench(parser, app, engine, renderEngine, &mediaCache, settings.displayOutputSize);
        runs.loadTest = armStress(parser, app, engine, renderEngine, &recorder, &outputs);
    }
    return runs;
}

} // namespace kelm::startup
