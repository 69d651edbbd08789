// The program entry: the composition root that owns every central object for the run.
#include "app/commandline.h"
#include "app/crashreport.h"
#include "app/instanceguard.h"
#include "app/log.h"
#include "app/settings.h"
#include "app/settingslocation.h"
#include "app/startup.h"
#include "app/version.h"
#include "core/clock.h"
#include "core/engine.h"
#include "media/ffmpegloader.h"
#include "platform/timerresolution.h"
#include "ui/appstyle.h"
#include "ui/fileopen/openqueue.h"
#include "ui/mainwindow.h"
#include "ui/splashscreen.h"
#include "update/relaunch.h"
#include "update/startupcheck.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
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

} // namespace

int main(int argc, char **argv)
{
    if (wantsFfmpegProbe(argc, argv)) {
        QCoreApplication core(argc, argv);
        kelm::media::setApplicationFilePath(QCoreApplication::applicationFilePath());
        return kelm::media::probeFfmpeg();
    }

    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    QApplication app(argc, argv);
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

    const QStringList paths = kelm::startup::pathsToOpen(parser);
    std::unique_ptr<kelm::platform::instance::Guard> instanceGuard;
    if (!kelm::startup::skipsSingleInstance(parser)
        && !kelm::startup::joinOrBecomeInstance(paths, openQueue, instanceGuard))
        return 0; // the running instance took the paths
    if (!paths.isEmpty())
        openQueue.addFiles(paths);

    kelm::startup::configureUpdates(parser);
    kelm::Settings settings = kelm::Settings::load();
    kelm::startup::installUiLanguage(parser, settings.uiLanguage);
    kelm::applyCommandLineOverrides(parser, settings);
    kelm::ui::setTheme(settings.displayTheme);
    kelm::ui::applyApplicationStyle(app);

    QPointer<kelm::ui::SplashScreen> splash;
    if (kelm::ui::shouldShowSplash(parser.isSet(QStringLiteral("bench"))))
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

    // --- central objects, in construction order; teardown below runs in reverse ---
    kelm::startup::announceStep(splash, kelm::startup::StartStep::Renderer);
    kelm::platform::raiseTimerResolution();
    kelm::startup::loadNewsGraphicsConfiguration();
    auto engine = std::make_unique<kelm::Engine>(std::make_shared<kelm::SteadyClock>(), settings);
    // engine shortcuts and tally colours; media cache; compositor (--renderer); render engine

    kelm::startup::announceStep(splash, kelm::startup::StartStep::AudioMedia);
    // audio engine; media manager; NDI; input sources; news and layout layers; recorder

    kelm::startup::announceStep(splash, kelm::startup::StartStep::RecordingOutputs);
    kelm::media::setApplicationFilePath(QCoreApplication::applicationFilePath());
    kelm::media::startFfmpegPreload();
    // output frames; output manager; recording router; replay manager; engine hooks

    kelm::startup::announceStep(splash, kelm::startup::StartStep::CallsReplay);
    // call service; comment service; ticker sources; call test guest

    kelm::startup::announceStep(splash, kelm::startup::StartStep::ApiControl);
    // API servers; script runner; control hub; web controller; vision; AI cameras; live pen; listening

    kelm::startup::announceStep(splash, kelm::startup::StartStep::Window);
    auto mainWindow = std::make_unique<kelm::ui::MainWindow>(*engine, nullptr, nullptr, settings, nullptr);
    mainWindow->setInteractive(kelm::startup::keepsWindowInteractive(parser));
    mainWindow->show(); // maximised when "options/startMaximised"
    kelm::ui::SplashScreen::finish(splash, mainWindow.get());
    if (!previousVersion.isEmpty()) {
        mainWindow->showStatusMessage(QCoreApplication::translate("main", "VASK %1(으)로 업데이트했습니다 (이전 버전 %2)")
                                          .arg(kelm::appVersionString(), previousVersion),
                                      10000);
    }
    // render engine frame clock; launch outputs; open queue handler and readiness

    kelm::startup::armTestHooks(parser, app);
    const int exitCode = app.exec();

    // --- teardown ---
    if (instanceGuard)
        instanceGuard->stop();
    // recordings; load test or benchmark
    mainWindow.reset();
    // replay recording
    engine->recordingControl = nullptr;
    engine->outputControl = nullptr;
    // scripts stopped, waited for up to 3000 ms
    engine->scriptRunner = nullptr;
    engine->controlDevices = nullptr;
    engine->replayControl = nullptr;
    kelm::update::installPrepared();
    kelm::media::ffmpegExitGuard(exitCode);
    // remaining central objects in reverse order of construction, the engine last
    engine.reset();
    delete splash.data();
    return exitCode;
}
