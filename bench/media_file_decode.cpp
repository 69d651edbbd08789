// Playing a 1080p60 H.264 file in real time: a file made by ffmpeg is played through the file
// player (pictures shown and skipped, the media time against the wall time) and then decoded as
// fast as the decoder goes; both print the processor time used, in cores.
#include "benchcheck.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/ffmpeg/mediafiledecoder.h"
#include "media/mediafileplayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

using namespace kelm::media;

namespace {

// Processor seconds of the whole process so far (every thread, user and system).
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Returns false when ffmpeg cannot be started, runs past five minutes or exits with an error, so
// the caller has one test for every way the file can be missing.
bool makeFile(const QString &path, int seconds)
{
    // At 60 pictures a second, 10 seconds give 600 pictures, the number the checks in main count
    // on.
    const QString source = QStringLiteral("testsrc2=s=1920x1080:r=60:d=%1").arg(seconds);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", source, "-c:v", "libx264",
                                            "-preset", "veryfast", "-pix_fmt", "yuv420p", path});
    return ffmpeg.waitForFinished(300000) && ffmpeg.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Must come before the wait below: FFmpeg is loaded through a probe child, which needs the
    // application's binary and not this benchmark's.
    setApplicationFilePath(QStringLiteral(VASK_BINARY));
    // Polls every 20 ms for at most a minute. Running out of time is no error here, since
    // libavAvailable decides what happens next.
    const QDeadlineTimer loading(60000);
    while (libavStillLoading() && !loading.hasExpired())
        QThread::msleep(20);
    QString why;
    if (!libavAvailable(&why)) {
        std::printf("FFmpeg not available: %s\n", qPrintable(why));
        return 1;
    }
    // Lives until main returns because both measurements read the file, and its destructor removes
    // the directory.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("1080p60.mp4"));
    constexpr int kSeconds = 10;
    if (!makeFile(file, kSeconds)) {
        std::printf("ffmpeg could not make the file\n");
        return 1;
    }
    std::printf("processor threads: %d\n", QThread::idealThreadCount());

    {
        // Wall times of the first and the last picture, in ns since the start.
        QElapsedTimer sinceStart;
        sinceStart.start();
        // -1 means that no picture has come yet. 0 would not do, as it is a possible time.
        std::atomic<qint64> firstNs{-1};
        std::atomic<qint64> lastNs{-1};
        MediaFilePlayer::Sinks sinks;
        sinks.picture = [&](const kelm::RawFrame &) {
            const qint64 now = sinceStart.nsecsElapsed();
            // A failed exchange overwrites its expected value, so each call needs a fresh -1. Only
            // the first picture finds -1 in firstNs and stores its time; later ones move lastNs
            // alone.
            qint64 unset = -1;
            firstNs.compare_exchange_strong(unset, now);
            lastNs = now;
        };
        // Only the presence of the variable counts, so setting it to 0 turns the option on as
        // well.
        MediaFilePlayer player(std::move(sinks), {qEnvironmentVariableIsSet("VASK_BENCH_VAAPI"), QSize(1920, 1080)});
        bool ended = false;
        bool invalid = false;
        // An invalid file also sets ended, which lets the wait loop leave at once instead of
        // running to its deadline.
        QObject::connect(&player, &MediaFilePlayer::mediaStatusChanged, &app, [&ended, &invalid](MediaFilePlayer::Status s) {
            invalid = invalid || s == MediaFilePlayer::Status::Invalid;
            ended = ended || s == MediaFilePlayer::Status::EndOfMedia || invalid;
        });
        // Taken before setSource, so opening the file counts towards the cores as well as playing
        // it.
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        player.setSource(file);
        player.play();
        // Three times the length of the media, 30 s for 10 s, so a player that stalls cannot hang
        // the benchmark.
        const QDeadlineTimer deadline(kSeconds * 3000);
        while (!ended && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const double wallSeconds = wall.nsecsElapsed() / 1e9;
        const double cores = (cpuSeconds() - cpuBefore) / wallSeconds;
        // Checked before the span is worked out, since firstNs and lastNs mean nothing while they
        // are -1.
        benchcheck::require(!invalid && firstNs >= 0, QStringLiteral("the player showed no picture of the file"));
        // From the first picture to the last: the media's 10 s less one picture, when in real time.
        const double shownSeconds = (lastNs - firstNs) / 1e9;
        // 600 pictures have 599 gaps between them, so the span to expect is 10 - 1/60, about 9.983
        // s.
        const double mediaSeconds = kSeconds - 1.0 / 60;
        // The span may be off by 5 %, about 0.5 s either way, and 600 / 50 = 12 skipped pictures
        // already miss the goal, so 11 is the most allowed. A run cut off by the deadline misses
        // it too.
        const bool met = ended && std::abs(shownSeconds - mediaSeconds) < 0.05 * mediaSeconds
                         && player.picturesDropped() < kSeconds * 60 / 50;
        std::printf("played %d s of 1080p60 H.264 (%s decoder): first to last picture %.3f s for %.3f s of media, "
                    "start %.0f ms, %lld pictures shown, %lld late ones skipped (%.1f%%), %.2f cores used "
                    "(goal: real time, under 2%% skipped: %s; under one core: %s)\n",
                    kSeconds, player.hardwareDecoding() ? "hardware" : "software", shownSeconds, mediaSeconds,
                    firstNs / 1e6, static_cast<long long>(player.picturesShown()),
                    static_cast<long long>(player.picturesDropped()), 100.0 * player.picturesDropped() / (kSeconds * 60),
                    cores, met ? "met" : "missed", cores < 1.0 ? "met" : "missed");
    }

    {
        MediaFileDecoder decoder;
        QString error;
        if (!decoder.open(file, {false, QSize(1920, 1080)}, &error)) {
            std::printf("cannot open: %s\n", qPrintable(error));
            return 1;
        }
        std::deque<DecodedFrame> pictures;
        std::deque<DecodedSound> sound;
        qint64 count = 0;
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // The last step may return false and still leave pictures in the queue; the second
        // condition gives them one more round so that they are counted. Clearing the queue in each
        // round is what lets the loop end.
        while (decoder.step(pictures, sound) || !pictures.empty()) {
            count += qint64(pictures.size());
            pictures.clear();
        }
        const double wallSeconds = wall.nsecsElapsed() / 1e9;
        benchcheck::require(count >= kSeconds * 60, QStringLiteral("the decoder gave %1 of %2 pictures").arg(count).arg(kSeconds * 60));
        std::printf("decoded %lld pictures as fast as possible: %.1f per second (%.1f times real time), %.2f cores used\n",
                    static_cast<long long>(count), count / wallSeconds, count / wallSeconds / 60.0,
                    (cpuSeconds() - cpuBefore) / wallSeconds);
    }
    return 0;
}
