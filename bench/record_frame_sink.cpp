// The MP4 recorder's cost on the threads it shares: five seconds of 1920x1080 program frames at
// 60 fps and their sound in 480-frame tap blocks, fed in real time. Prints the frame sink's
// time per frame (it runs inside the render tick and never copies pixels), the tap callback's
// time per block (audio thread) and what reached the file.
#include "benchcheck.h"
#include "movingpicture.h"
#include "media/recorderfixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace recordertest;

namespace {

constexpr int kFrames = 300;
const QSize kSize(1920, 1080);

struct Figures
{
    std::vector<double> us;

    void add(qint64 ns) { us.push_back(double(ns) / 1000.0); }
    void print(const char *what)
    {
        std::sort(us.begin(), us.end());
        double sum = 0;
        for (const double v : us)
            sum += v;
        std::printf("%-22s mean %8.1f us   p99 %8.1f us   max %8.1f us   (%zu calls)\n", what, sum / double(us.size()),
                    us[us.size() * 99 / 100], us.back(), us.size());
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString why;
    if (!mediatest::libavReady(&why)) { // through the program's own probe child
        std::printf("FFmpeg is not available: %s\n", qPrintable(why));
        return 1;
    }
    QTemporaryDir dir;
    kelm::Settings settings = smallRecording(dir.path());
    settings.displayOutputSize = kSize;
    settings.recordingBitrateMbps = 8;
    Bench b(dir.path(), settings);
    b.sources.fps = 60.0;
    QString error;
    if (!b.start(&error)) {
        std::printf("recording did not start: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<QImage> pictures;
    for (int i = 0; i < 60; ++i)
        pictures.push_back(benchpictures::movingPicture(kSize, i).convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    Figures sink;
    Figures tap;
    std::vector<float> block(480 * 2, 0.25f);
    QElapsedTimer clock;
    clock.start();
    qint64 sound = 0;
    for (int i = 0; i < kFrames; ++i) {
        for (; sound + 480 <= (i + 1) * 800; sound += 480) {
            QElapsedTimer t;
            t.start();
            b.sources.tap(block.data(), 2, 480, b.sources.sample + sound);
            tap.add(t.nsecsElapsed());
        }
        kelm::CpuFrame frame;
        frame.frame = quint64(i + 1);
        frame.timeNs = b.sources.renderNs + qint64(i) * 1000000000 / 60;
        frame.image = pictures[size_t(i % 60)];
        QElapsedTimer t;
        t.start();
        b.sources.sink(frame);
        sink.add(t.nsecsElapsed());
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        while (clock.elapsed() < (i + 1) * 1000 / 60);
    }
    const kelm::media::Recorder::Info info = b.recorder->currentInfo();
    b.stop();
    benchcheck::require(info.framesWritten > 0, QStringLiteral("the recording wrote no frame"));
    std::printf("1920x1080 at 60 fps, %d frames, encoder %s\n", kFrames, qPrintable(info.encoder));
    sink.print("frame sink");
    tap.print("tap callback");
    std::printf("frames written %lld, dropped by the encoder queue %lld, sound frames %lld\n",
                static_cast<long long>(info.framesWritten), static_cast<long long>(info.droppedFrames),
                static_cast<long long>(info.audioSamples));
    return 0;
}
