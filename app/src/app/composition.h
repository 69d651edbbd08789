// Parts of the composition root that main runs in its order: the compositor and audio engine
// it builds, the services the modules find at their start, the status-bar messages, the quit
// signal and the development runs. GUI thread.
#pragma once

#include "app/testhooks.h"
#include "control/livepenwebmodule.h"
#include "control/webcontroller.h"
#include "core/controlinterfaces.h"
#include "replay/replaymanager.h"

#include <QString>
#include <memory>

class QApplication;
class QCommandLineParser;

namespace kelm {
class ApiServer;
class Compositor;
class LayoutLayers;
class NewsLayers;
class TcpApiServer;
class Engine;
class MediaCache;
class OutputFrames;
class RenderEngine;
struct Settings;
namespace app {
class QuitSignals;
}
namespace media {
class AudioEngine;
class FfmpegRecordings;
class InputSourceManager;
class MediaManager;
class OutputManager;
class Recorder;
class RecordingRouter;
class StressRun;
} // namespace media
namespace ui {
class MainWindow;
class SplashScreen;
namespace fileopen {
class OpenQueue;
}
} // namespace ui
} // namespace kelm

namespace kelm::startup {

// Sets the parser up and processes the arguments (those of the run that updated, after an
// update's relaunch); help, version and errors end the process here.
// Returns the version that ran before an update, else empty.
QString processCommandLine(QCommandLineParser &parser);

// The messages that the main window shows once it is up.
struct StartMessages
{
    QString gpuFallback; // set when the GPU compositor cannot start
    QString api;         // the listening result of the APIs
    QString audioOutput; // the latest report of the audio engine
};

// CPU for "--renderer cpu", else the GPU compositor with the CPU one as the fallback, whose
// reason goes to *gpuFallbackMessage and the log; "--renderer rhi" also takes a software device.
std::unique_ptr<Compositor> makeCompositor(const QCommandLineParser &parser, const Settings &settings,
                                           MediaCache &mediaCache, QString *gpuFallbackMessage);

// Started on the settings' output device; no output device for "--audio-device none". Its
// latest output report goes to *latestMessage while context lives.
std::unique_ptr<media::AudioEngine> startAudioEngine(const QCommandLineParser &parser, const Settings &settings,
                                                     QObject &context, QString *latestMessage);

// The sources' per-frame updates on the render engine's frameTick, in this order: the media
// manager (with the production's audio state into the mixer and the meters back), the input
// sources, the news layers, the layout layers. They go in reverse.
struct FrameUpdates
{
    std::unique_ptr<media::MediaManager> mediaManager;
    std::unique_ptr<media::InputSourceManager> inputSources;
    std::unique_ptr<NewsLayers> newsLayers;
    std::unique_ptr<LayoutLayers> layoutLayers;

    FrameUpdates();
    FrameUpdates(FrameUpdates &&) noexcept;
    ~FrameUpdates();
    void reset();
};
// The media manager; the NDI back end and discovery; the input sources (stream inputs play
// through Qt Multimedia when the FFmpeg libraries cannot load); the news and layout layers.
FrameUpdates makeFrameUpdates(Engine &engine, MediaCache &mediaCache, media::AudioEngine &audioEngine,
                              RenderEngine &renderEngine, const Settings &settings);
// The layout editor's input thumbnails, from the render engine.
void provideInputThumbnails(RenderEngine &renderEngine);

// The services that the areas below the program cannot make themselves: the page texts and
// colours of the web pages, the pictures under live-pen drawings, replay's FFmpeg codecs and
// the device check of capture and audio inputs.
struct ProgramServices
{
    control::WebPageServices webPages;
    control::LivePenBackgrounds penBackgrounds;
    replay::ReplayCodecs replayCodecs;
    InputDeviceCheck deviceCheck;
};
ProgramServices makeProgramServices(Engine &engine, const MediaCache &mediaCache);

// The web controller's and tally pages on the HTTP API server, its thumbnails from the cache.
std::unique_ptr<control::WebController> makeWebController(ApiServer &server, const ProgramServices &program,
                                                          const MediaCache &mediaCache);

// main's central objects that the modules find among the engine's services when they start.
struct CentralObjects
{
    const Settings &settings;
    MediaCache &mediaCache;
    RenderEngine &renderEngine;
    media::AudioEngine &audioEngine;
    OutputFrames &outputFrames;
    ApiServer &apiServer;
};
// Provides both to the engine; withdrawServices takes them back before the objects go.
void provideServices(Engine &engine, ProgramServices &program, const CentralObjects &central);
void withdrawServices(Engine &engine);

// The main window's audio engine, network video options, start-up settings, outputs and
// recording status.
void prepareMainWindow(ui::MainWindow &window, media::AudioEngine &audioEngine, media::OutputManager &outputs,
                       OutputFrames &outputFrames, media::FfmpegRecordings &recordings);
// After the operator changed the API settings: applied to both servers.
void connectApiSettings(ui::MainWindow &window, QApplication &app, ApiServer &http, TcpApiServer &tcp);
// Shown maximised or normally, the splash finishing on it; one start message, by priority; the
// latest audio output report 1.5 s later (messages must outlive the window).
void showMainWindow(ui::MainWindow &window, const Settings &settings, ui::SplashScreen *splash,
                    const QString &previousVersion, const StartMessages &messages);
// The file-open queue delivers to the main window once the start has ended: when the splash
// goes, or at once without one.
void deliverFileOpens(ui::fileopen::OpenQueue &queue, ui::MainWindow &window, ui::SplashScreen *splash);

// The status-bar messages of the replay manager (when the replay module made one), the output
// manager, the recordings and the recorder.
void connectStatusMessages(ui::MainWindow &window, Engine &engine, media::OutputManager &outputs,
                           media::FfmpegRecordings &recordings, media::Recorder &recorder);

// A quit signal: no question can be answered now, so the last production is saved as the
// window's own close would save it (interactive runs), and main's teardown ends recordings and
// streams. The event loops end without closing the windows: a close asks to save unsaved
// changes in a modal dialog, and is refused while the operator lock is on.
void connectQuitSignals(app::QuitSignals &quitSignals, QApplication &app, Engine &engine, bool interactive);

// The development and test runs that main owns until its teardown.
struct DevelopmentRuns
{
    BenchRun renderBench;
    std::unique_ptr<media::StressRun> loadTest;

    // The load test first, then the benchmark.
    void reset();
};
// The hooks of tests and documentation: a hook this build cannot run ends the run with 1;
// otherwise --quit-after and the screenshots, the render benchmark and the load test. The test
// recording and --grab-settings either way.
DevelopmentRuns armDevelopmentRuns(const QCommandLineParser &parser, QApplication &app, const Settings &settings,
                                   Engine &engine, ui::MainWindow &window, RenderEngine &renderEngine,
                                   MediaCache &mediaCache, media::Recorder &recorder, media::OutputManager &outputs,
                                   media::RecordingRouter &router);

} // namespace kelm::startup
