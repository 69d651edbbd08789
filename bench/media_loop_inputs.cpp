// Eight looping 1080p inputs at once: files made by ffmpeg at start are played through the file
// sources of eight Video inputs (the second argument gives another count) for a set time (the
// first argument, in seconds; 60 by default) while a 60 Hz tick takes their pictures as the
// render engine would. Prints, per input, the pictures skipped for being late and the pictures
// that never came in time (both per minute), then the processor time used in cores and the
// machine's load, which decides much of the rest on a shared machine.
#include "benchcheck.h"
#include "audio/audioengine.h"
#include "common/enginerig.h"
#include "core/engine.h"
#include "libavready.h"
#include "media/ffmpegloader.h"
#include "media/filesource.h"
#include "render/mediacache.h"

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

constexpr int kFps = 30;
constexpr int kFileSeconds = 4; // each input loops every four seconds
constexpr double kWarmUpSeconds = 3.0;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double runSeconds = argc > 1 ? std::max(5.0, std::atof(argv[1])) : 60.0;
    const int inputs = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 32) : 8;
    setApplicationFilePath(QStringLiteral(VASK_BINARY)); // FFmpeg is loaded through the probe child
    if (!benchlibav::ready())
        return 1;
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
            cpuStart = cpuSeconds();
            window.start();
            measuring = true;
        }
    }
    const double seconds = window.nsecsElapsed() / 1e9;
    const double cores = (cpuSeconds() - cpuStart) / seconds;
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
