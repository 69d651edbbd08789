// Encodes the same raw 1920x1080 60 fps pictures with the muxing writer (libx264, live
// settings) and with the ffmpeg command-line tool given the same settings, one after the
// other in one run, and prints both times and their ratio (goal: the writer at most 1.1 times
// the tool's time). Rounds alternate so that a busy machine weighs on both alike.
#include "benchcheck.h"
#include "libavready.h"
#include "movingpicture.h"
#include "media/outputs/encodeconfig.h"
#include "media/outputs/libavoutput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>

using namespace kelm::media;

namespace {

constexpr int kFrames = 120;
constexpr int kRounds = 3;
const QSize kSize(1920, 1080);

QImage benchFrame(int index)
{
    return benchpictures::movingPicture(kSize, index);
}

EncodeConfig liveH264(const QString &target)
{
    EncodeConfig c;
    c.target = target;
    c.sourceSize = c.outputSize = kSize;
    c.frameRateNum = 60;
    c.frameRateDen = 1;
    c.videoCodec = QStringLiteral("H264");
    c.hardwareEncoder = false;
    c.videoBitrateKbps = 6000;
    c.profile = QStringLiteral("High");
    c.keyframeSec = 2.0;
    c.lowLatency = true;
    c.audioEnabled = false;
    return c;
}

// The same settings as the command-line tool's arguments.
QStringList toolArguments(const QString &raw, const QString &target)
{
    return {"-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgba", "-s", "1920x1080", "-r", "60", "-i", raw,
            "-vf", "scale=flags=bilinear:out_color_matrix=bt709:out_range=tv,format=nv12",
            "-c:v", "libx264", "-preset", "veryfast", "-tune", "zerolatency", "-profile:v", "high",
            "-b:v", "6000k", "-maxrate", "6000k", "-bufsize", "12000k", "-bf", "0", "-g", "120",
            "-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709", "-color_range", "tv",
            "-an", target};
}

// A writer callback's outcome, waited for on the benchmark's thread.
class Outcome
{
public:
    void set(bool ok, const QString &error)
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_ok = ok;
        m_error = error;
        m_changed.notify_all();
    }
    bool wait(const char *what)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_done; });
        if (!m_ok)
            std::printf("writer %s: %s\n", what, qPrintable(m_error));
        return m_ok;
    }
    auto callback() { return [this](bool ok, const QString &error) { set(ok, error); }; }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    bool m_ok = false;
    QString m_error;
};

double timeWriter(const QList<QImage> &frames, const QString &target)
{
    QElapsedTimer timer;
    timer.start();
    LibavOutput writer;
    Outcome opened;
    Outcome finished;
    writer.start(liveH264(target), opened.callback());
    benchcheck::require(opened.wait("did not open"), QStringLiteral("the writer did not open"));
    for (int i = 0; i < frames.size(); ++i) {
        benchcheck::require(writer.waitForRoom(60000), QStringLiteral("the writer had no room for 60 s"));
        benchcheck::require(writer.pushVideo(frames.at(i), i), QStringLiteral("the writer refused picture %1").arg(i));
    }
    writer.finish(finished.callback());
    benchcheck::require(finished.wait("failed"), QStringLiteral("the writer did not finish its file"));
    return timer.nsecsElapsed() / 1e6;
}

double timeTool(const QString &raw, const QString &target)
{
    QElapsedTimer timer;
    timer.start();
    QProcess tool;
    tool.start(QStringLiteral("ffmpeg"), toolArguments(raw, target));
    benchcheck::require(tool.waitForFinished(600000) && tool.exitCode() == 0,
                        QStringLiteral("ffmpeg failed: %1").arg(QString::fromLocal8Bit(tool.readAllStandardError())));
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main()
{
    if (!benchlibav::ready())
        return 1;
    // The raw pictures live in memory for the writer and in a memory-backed file for the tool.
    QTemporaryDir dir(QFileInfo::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/vask-bench-XXXXXX") : QString());
    const QString raw = dir.filePath(QStringLiteral("frames.rgba"));
    QList<QImage> frames;
    {
        QFile file(raw);
        benchcheck::require(file.open(QIODevice::WriteOnly), QStringLiteral("cannot write %1").arg(raw));
        for (int i = 0; i < kFrames; ++i) {
            frames << benchFrame(i);
            file.write(reinterpret_cast<const char *>(frames.last().constBits()), frames.last().sizeInBytes());
        }
    }
    QList<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        ours << timeWriter(frames, dir.filePath(QStringLiteral("writer.mp4")));
        theirs << timeTool(raw, dir.filePath(QStringLiteral("tool.mp4")));
        std::printf("round %d: writer %.0f ms, ffmpeg %.0f ms\n", round + 1, ours.last(), theirs.last());
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    const double ratio = ours.first() / theirs.first();
    std::printf("libx264 1080p60, %d frames, veryfast/zerolatency 6000 kbit/s: writer best %.0f ms (%.2f ms a frame), "
                "ffmpeg best %.0f ms (%.2f ms a frame), ratio %.2f (goal at most 1.10: %s)\n",
                kFrames, ours.first(), ours.first() / kFrames, theirs.first(), theirs.first() / kFrames, ratio,
                ratio <= 1.10 ? "met" : "missed");
    // Similar sizes show that both encoded with the same rate control.
    std::printf("files: writer %lld KiB, ffmpeg %lld KiB\n", QFileInfo(dir.filePath(QStringLiteral("writer.mp4"))).size() / 1024,
                QFileInfo(dir.filePath(QStringLiteral("tool.mp4"))).size() / 1024);
    return 0;
}
