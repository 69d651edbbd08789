// Five 1080p30 streams encoded at once from one live program, as five stream channels with the
// default live settings (libx264, 4500 kbit/s, AAC) writing FLV to memory-backed files: prints
// each stream's encoded pictures per second and dropped pictures, the render clock's own rate
// and the process's CPU use. Usage: bench_output_streams [seconds, default 10]
#include "benchcheck.h"
#include "libavready.h"
#include "movingpicture.h"

#include "audio/audioengine.h"
#include "core/clock.h"
#include "core/engine.h"
#include "media/outputs/encodesession.h"
#include "media/outputs/libavoutput.h"
#include "media/outputs/streamdestination.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <sys/resource.h>

using namespace kelm;
using namespace kelm::media;

namespace {

constexpr int kStreams = 5;
// At 30 pictures a second the loop repeats every 2 seconds.
constexpr int kLoopFrames = 60;
const QSize kSize(1920, 1080);

QImage movingPicture(int index)
{
    return benchpictures::movingPicture(kSize, index);
}

// Adds user and system time over all threads of the process, so encoder threads in this process
// count too. Only differences between two calls are used, and they can exceed the wall time: 20 s
// of processor time within 10 s means two cores' worth.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Loaded before the application object exists: no probe child of this program.
    if (!benchlibav::ready())
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A run lasts at least 2 seconds. Text that is not a number converts to 0 and so also gives 2.
    const int seconds = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 10;

    Settings settings;
    settings.displayOutputSize = kSize;
    Engine engine(std::make_shared<SteadyClock>(), settings);
    // Output 1 shows the replay route, whose pictures this program supplies.
    engine.mutableState().outputRoutes[0].source = int(OutputTargetKind::Replay);
    MediaCache cache(engine, kSize);
    CpuCompositor compositor(&cache, kSize);
    RenderEngine renderEngine(engine, cache, &compositor, 30);
    OutputFrames outputFrames(engine, cache, renderEngine);
    // Drawn before the clock starts, so painting does not count towards the measured CPU use. The
    // 60 pictures of 1920x1080 at 4 bytes a pixel take about 498 MB, which the machine must have
    // free.
    QList<QImage> pictures;
    for (int i = 0; i < kLoopFrames; ++i)
        pictures << movingPicture(i);
    // Frame 125 shows picture 5. The assignment shares the pixels instead of copying them, so
    // supplying a picture costs next to nothing. The callback holds references to the list and the
    // render engine, so both must live as long as it can be called.
    outputFrames.setReplaySource([&](QImage &image) { image = pictures.at(int(renderEngine.frameNumber() % kLoopFrames)); });
    AudioEngine audioEngine;
    // Switched off before the engine starts, so that it starts with the outputs already disabled.
    audioEngine.setOutputsDisabled(true);
    audioEngine.start(QStringLiteral("none"));

    // Only slot 0 is filled in. All five streams take their settings from it.
    OutputsConfig config;
    config.streaming.streamSlots[0].destination = QStringLiteral("Custom RTMP Server");
    // This address only goes into the settings; each session's target is replaced below by a file
    // of its own.
    config.streaming.streamSlots[0].url = QStringLiteral("rtmp://127.0.0.1/live");
    OutputsConfig::StreamQuality &quality = config.streaming.streamSlots[0].quality;
    quality.width = 1920;
    quality.height = 1080;
    quality.videoKbps = 4500;
    quality.level = QStringLiteral("4.1");
    quality.hardwareEncoder = false;
    // The slot's choices are turned into encoder settings once, for 30 pictures a second. An error
    // text ends the program before any session is created.
    auto [streamSettings, error] = streamEncodeConfig(config, 0, kSize, 30);
    if (!error.isEmpty()) {
        std::printf("settings: %s\n", qPrintable(error));
        return 1;
    }
    // Files under /dev/shm live in memory, so disk speed does not limit the encoders. The sessions
    // are declared after the directory and so are destroyed before it removes itself with its
    // files.
    QTemporaryDir dir(QFileInfo::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/vask-bench-XXXXXX") : QString());
    std::vector<std::unique_ptr<EncodeSession>> sessions;
    int open = 0;
    for (int i = 0; i < kStreams; ++i) {
        // Each stream changes its own copy, so its target does not carry over to the next one.
        EncodeConfig c = streamSettings;
        c.target = dir.filePath(QStringLiteral("stream%1.flv").arg(i + 1));
        c.container = QStringLiteral("flv");
        c.options.clear();
        auto session = std::make_unique<EncodeSession>(renderEngine, audioEngine, outputFrames);
        // Connected before start(), so the signal cannot come too early to be counted. A stream
        // that fails to open is reported with its number and the error text.
        QObject::connect(session.get(), &EncodeSession::opened, [&open, i](bool ok, const QString &text) {
            benchcheck::require(ok, QStringLiteral("stream %1 did not open: %2").arg(i + 1).arg(text));
            ++open;
        });
        session->start(c, 1);
        sessions.push_back(std::move(session));
    }
    // Started once all five sessions exist and have been told to start.
    renderEngine.start();
    QElapsedTimer wait;
    wait.start();
    // The application's event loop is not running yet, so events are processed by hand here, which
    // signals queued to this thread need in order to arrive. The wait ends when all have opened or
    // after 30 seconds.
    while (open < kStreams && wait.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    benchcheck::require(open == kStreams, QStringLiteral("%1 of %2 streams opened within 30 s").arg(open).arg(kStreams));

    // Taken only now that every stream is open, so the work of opening stays out of the figures.
    // The entries are in the order of the sessions and are matched by index later.
    std::vector<LibavOutput::Stats> before;
    for (const auto &session : sessions)
        before.push_back(session->writer().stats());
    const quint64 ticksBefore = renderEngine.tickCount();
    const quint64 renderDropsBefore = renderEngine.droppedFrames();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    // Has to be set up before exec(), which blocks until this timer ends it.
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    // The rates below divide by the time that really passed, not by the requested seconds, since
    // the timer may fire late.
    const double wall = clock.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuBefore;

    std::printf("five 1080p30 streams (libx264 %s %s, %d kbit/s, AAC %d kbit/s) for %.1f s on %d CPUs\n",
                qPrintable(streamSettings.profile), qPrintable(streamSettings.level), streamSettings.videoBitrateKbps, streamSettings.audioBitrateKbps,
                wall, QThread::idealThreadCount());
    for (int i = 0; i < kStreams; ++i) {
        const LibavOutput::Stats now = sessions[size_t(i)]->writer().stats();
        const LibavOutput::Stats &was = before[size_t(i)];
        // A stream whose packet count stood still fails here, so its rate is not printed as if it
        // were a result.
        benchcheck::require(now.videoPackets > was.videoPackets, QStringLiteral("stream %1 encoded nothing").arg(i + 1));
        // Packets and pictures are differences from the first reading: 300 more packets in 10.0 s
        // print as 30.0 fps. The bit rate is printed as the writer reports it.
        std::printf("  stream %d: encoder %s, %.1f encoded fps, %lld of %lld pictures dropped, %.0f kbit/s\n", i + 1,
                    qPrintable(now.encoder), double(now.videoPackets - was.videoPackets) / wall,
                    static_cast<long long>(now.framesDropped - was.framesDropped),
                    static_cast<long long>(now.framesOffered - was.framesOffered), now.kbps);
    }
    std::printf("  render clock: %.1f ticks/s, %llu late ticks dropped\n", double(renderEngine.tickCount() - ticksBefore) / wall,
                static_cast<unsigned long long>(renderEngine.droppedFrames() - renderDropsBefore));
    // With 25 s of processor time in 10 s this prints 250% of one core, and on 8 CPUs 31% of the
    // machine. The lower bound of 1 keeps the divisor from being zero.
    std::printf("  CPU: %.0f%% of one core (%.0f%% of the machine)\n", 100.0 * cpu / wall,
                100.0 * cpu / wall / std::max(1, QThread::idealThreadCount()));
    // Other programs' load decides how much of the machine the encoders got.
    QFile loadAverage(QStringLiteral("/proc/loadavg"));
    // Where this file cannot be opened, the line is simply left out.
    if (loadAverage.open(QIODevice::ReadOnly))
        std::printf("  machine load average: %s\n", loadAverage.readAll().trimmed().constData());
    // The sessions are stopped while the render, audio and output objects they were built on still
    // exist.
    for (auto &session : sessions)
        session->stop(false);
    return 0;
}
