// Eight looping 1080p inputs at once: files made by ffmpeg at start are played through the file
// sources of eight Video inputs (the second argument gives another count) for a set time (the
// first argument, in seconds; 60 by default) while a 60 Hz tick takes their pictures as the
// render engine would. Prints, per input, the pictures skipped for being late and the pictures
// that never came in time (both per minute), then the processor time used in cores and the
// machine's load, which decides much of the rest on a shared machine.
// With --program: one looping 1080p60 clip on program, drawn by the CPU compositor through the
// render engine at 59.94 fps with a frame sink attached (as an output would be), then
// `ffmpeg -re -i clip -f null -` on the same clip for as long: both in cores, and their ratio.
#include "benchcheck.h"
#include "audio/audioengine.h"
#include "common/enginerig.h"
#include "core/engine.h"
#include "benchload.h"
#include "libavready.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/filesource.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace kelm;
using namespace kelm::media;

namespace {

int kFps = 30; // 60 with --program
constexpr int kFileSeconds = 4; // each input loops every four seconds
constexpr double kWarmUpSeconds = 3.0;

double loadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

// A different picture and tone per input, so no two decoders see the same stream.
bool makeFile(const QString &path, int index)
{
    const QString picture = QStringLiteral("testsrc2=s=1920x1080:r=%1:d=%2").arg(kFps).arg(kFileSeconds);
    const QString tone = QStringLiteral("sine=f=%1:r=48000:d=%2").arg(300 + 100 * index).arg(kFileSeconds);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", picture, "-f", "lavfi", "-i", tone, "-vf",
                  QStringLiteral("hue=h=%1").arg(index * 45), "-c:v", "libx264", "-preset", "veryfast", "-g",
                  QString::number(kFps), "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path});
    return ffmpeg.waitForFinished(300000) && ffmpeg.exitCode() == 0;
}

struct Counts
{
    qint64 shown = 0;
    qint64 skipped = 0;
};

// CPU cores that `ffmpeg -f null` spends decoding the clip at its own rate (-re) for a while.
double ffmpegCores(const QString &file, double seconds)
{
    const double before = benchload::cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer wall;
    wall.start();
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-re", "-stream_loop", "-1", "-i", file, "-t",
                                            QString::number(seconds), "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(int(seconds * 1000) + 60000) || ffmpeg.exitCode() != 0)
        return -1.0;
    return (benchload::cpuSeconds(RUSAGE_CHILDREN) - before) / (wall.nsecsElapsed() / 1e9);
}

// One clip on program through the render engine; exit code 1 when the program did not show it.
int runProgram(double runSeconds)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("clip.mp4"));
    if (!makeFile(file, 0)) {
        std::printf("ffmpeg could not make %s\n", qPrintable(file));
        return 1;
    }
    const QSize size(1920, 1080);
    testing::EngineRig rig;
    MediaCache cache(*rig.engine, size);
    AudioEngine audio;
    const MediaContext context{rig.engine.get(), &cache, &audio, size};
    const QUuid key = rig.addInput(QStringLiteral("Clip"), InputKind::Video);
    InputItem &item = *rig.engine->findInputForWrite(key);
    item.file = file;
    item.playing = true;
    item.loop = true;
    rig.engine->mutableState().output = key;
    rig.engine->markInputsChanged();
    FileSource source(*rig.engine->findInput(key), context, nullptr);

    CpuCompositor compositor(&cache, size);
    RenderEngine render(*rig.engine, cache, &compositor, 59.94);
    qint64 frames = 0;
    QRgb centre = 0;
    render.addSink([&](const CpuFrame &frame) {
        ++frames;
        centre = frame.image.pixel(960, 540);
    });
    render.start();
    benchload::runFor(kWarmUpSeconds);
    const qint64 shownBefore = source.player().picturesShown();
    const qint64 framesBefore = frames;
    const benchload::Window window = benchload::measureCores(runSeconds);
    const double seconds = window.seconds, cores = window.cores;
    const qint64 shown = source.player().picturesShown() - shownBefore;
    const qint64 rendered = frames - framesBefore;
    const double reference = ffmpegCores(file, seconds);
    std::printf("one looping 1920x1080 60 fps H.264 clip (with AAC sound) on program, CPU compositor, render engine "
                "at 59.94 fps with a frame sink, %.1f s after %.0f s of warm-up; %d processor threads\n",
                seconds, kWarmUpSeconds, QThread::idealThreadCount());
    std::printf("  pictures shown %lld of about %.0f due, program frames %lld of about %.0f\n",
                static_cast<long long>(shown), 60 * seconds, static_cast<long long>(rendered), 59.94 * seconds);
    std::printf("  program %.2f cores, ffmpeg -re -f null %.2f cores: %.2fx (goal <= 1.5x: %s)\n", cores, reference,
                reference > 0 ? cores / reference : 0.0, reference > 0 && cores <= 1.5 * reference ? "met" : "missed");
    // The figures count only when the clip really played and reached the program picture.
    const bool played = shown > 0.9 * 60 * seconds && rendered > 0.9 * 59.94 * seconds && qAlpha(centre) == 255
                        && (qRed(centre) | qGreen(centre) | qBlue(centre)) != 0;
    if (!played)
        std::printf("  the clip did not play on program as it should: figures void\n");
    return played && reference > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool program = args.removeAll(QStringLiteral("--program")) > 0;
    const double runSeconds = args.size() > 0 ? std::max(5.0, args.at(0).toDouble()) : program ? 20.0 : 60.0;
    const int inputs = args.size() > 1 ? std::clamp(args.at(1).toInt(), 1, 32) : 8;
    setApplicationFilePath(QStringLiteral(VASK_BINARY)); // FFmpeg is loaded through the probe child
    if (!benchlibav::ready())
        return 1;
    if (program) {
        kFps = 60;
        return runProgram(runSeconds);
    }
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < inputs; ++i) {
        files << dir.filePath(QStringLiteral("loop%1.mp4").arg(i));
        if (!makeFile(files.last(), i)) {
            std::printf("ffmpeg could not make %s\n", qPrintable(files.last()));
            return 1;
        }
    }

    testing::EngineRig rig;
    MediaCache cache(*rig.engine, QSize(1920, 1080));
    AudioEngine audio;
    const MediaContext context{rig.engine.get(), &cache, &audio, QSize(1920, 1080)};
    std::vector<std::unique_ptr<FileSource>> sources;
    for (int i = 0; i < inputs; ++i) {
        const QUuid key = rig.addInput(QStringLiteral("Loop %1").arg(i + 1), InputKind::Video);
        InputItem &item = *rig.engine->findInputForWrite(key);
        item.file = files.at(i);
        item.playing = true;
        item.loop = true;
    }
    rig.engine->markInputsChanged();
    for (const QUuid &key : std::as_const(rig.keys))
        sources.push_back(std::make_unique<FileSource>(*rig.engine->findInput(key), context, nullptr));

    const double loadBefore = loadAverage();
    std::vector<Counts> start(inputs);
    double cpuStart = 0.0;
    bool measuring = false;
    QElapsedTimer wall;
    wall.start();
    QElapsedTimer window;
    const double totalSeconds = kWarmUpSeconds + runSeconds;
    while (wall.nsecsElapsed() / 1e9 < totalSeconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        cache.update(); // the pictures are taken once per output frame
        QThread::msleep(16);
        if (!measuring && wall.nsecsElapsed() / 1e9 >= kWarmUpSeconds) {
            for (int i = 0; i < inputs; ++i)
                start[size_t(i)] = {sources[size_t(i)]->player().picturesShown(), sources[size_t(i)]->player().picturesDropped()};
            cpuStart = benchload::cpuSeconds();
            window.start();
            measuring = true;
        }
    }
    const double seconds = window.nsecsElapsed() / 1e9;
    const double cores = (benchload::cpuSeconds() - cpuStart) / seconds;
    const double minutes = seconds / 60.0;
    const double expected = kFps * seconds;
    std::printf("%d looping 1920x1080 %d fps H.264 inputs (with AAC sound) through the file sources for %.1f s "
                "after %.0f s of warm-up; %d processor threads\n",
                inputs, kFps, seconds, kWarmUpSeconds, QThread::idealThreadCount());
    double lateSum = 0.0, missingSum = 0.0;
    for (int i = 0; i < inputs; ++i) {
        const MediaFilePlayer &player = sources[size_t(i)]->player();
        const qint64 shown = player.picturesShown() - start[size_t(i)].shown;
        const qint64 skipped = player.picturesDropped() - start[size_t(i)].skipped;
        benchcheck::require(shown > 0, QStringLiteral("input %1 showed no picture while measured: %2")
                                           .arg(i + 1)
                                           .arg(rig.engine->findInput(rig.keys.at(i))->statusText));
        // Pictures that neither were shown nor skipped were not even decoded in time.
        const double missing = std::max(0.0, expected - double(shown + skipped));
        lateSum += skipped / minutes;
        missingSum += missing / minutes;
        std::printf("  input %d (%s decoder): %lld shown of about %.0f due; late and skipped %.1f per minute, "
                    "not in time %.1f per minute\n",
                    i + 1, player.hardwareDecoding() ? "hardware" : "software", static_cast<long long>(shown), expected,
                    skipped / minutes, missing / minutes);
    }
    std::printf("frames late per minute per input: %.1f skipped, %.1f not in time (mean of %d); %.2f cores used; "
                "machine load (1 min) %.2f before, %.2f after\n",
                lateSum / inputs, missingSum / inputs, inputs, cores, loadBefore, loadAverage());
    sources.clear();
    return 0;
}
