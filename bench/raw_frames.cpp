// What raw source frames cost: converting a 1080p YUV frame into a picture (on the thread pool's
// bands and on one thread), and the GUI thread's share of one frame through the media cache
// (take over at the tick, convert on first use) while a source thread keeps handing frames in.
#include "benchcheck.h"
#include "benchstats.h"
#include "core/engine.h"
#include "core/rawframe.h"
#include "render/mediacache.h"
#include "render/video/rawpicture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThreadPool>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace kelm;

namespace {

RawFrame greyFrame(RawPixelFormat format)
{
    RawFrame frame = RawFrame::allocate(format, QSize(1920, 1080));
    for (int p = 0; p < frame.planeCount(); ++p)
        std::memset(frame.mutablePlane(p), 100 + 20 * p, size_t(frame.planes[p].stride) * frame.planeRows(p));
    return frame;
}

void timeConversion(const char *name, RawPixelFormat format)
{
    const RawFrame frame = greyFrame(format);
    QList<double> ms;
    for (int i = 0; i < 120; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QImage picture = video::pictureFromRawFrame(frame);
        ms << timer.nsecsElapsed() / 1e6;
        benchcheck::require(!picture.isNull(), QStringLiteral("%1: the conversion gave no picture").arg(QLatin1String(name)));
    }
    benchstats::print(name, ms, 8);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf("pool threads: %d\n", QThreadPool::globalInstance()->maxThreadCount());
    timeConversion("NV12 1080p to picture, pool", RawPixelFormat::Nv12);
    timeConversion("I420 1080p to picture, pool", RawPixelFormat::I420);
    timeConversion("YUYV 1080p to picture, pool", RawPixelFormat::Yuyv);
    timeConversion("BGRA 1080p to picture (shared buffer)", RawPixelFormat::Bgra8888);
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    timeConversion("NV12 1080p to picture, one thread", RawPixelFormat::Nv12);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);

    // A source thread hands frames in as fast as it can; the GUI thread's tick takes the latest over
    // and draws it, as the compositors do.
    Engine engine(std::make_shared<ManualClock>());
    InputItem camera;
    camera.key = QUuid::createUuid();
    camera.type = InputKind::Capture;
    engine.mutableState().inputs << camera;
    const QUuid key = camera.key;
    MediaCache cache(engine, QSize(1920, 1080));
    const RawFrame frame = greyFrame(RawPixelFormat::Nv12);
    std::atomic<bool> stop{false};
    std::atomic<long> handed{0};
    QList<double> setFrameUs;
    std::thread source([&] {
        while (!stop) {
            QElapsedTimer timer;
            timer.start();
            cache.setFrame(key, frame);
            setFrameUs << timer.nsecsElapsed() / 1e3;
            ++handed;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    QList<double> tickMs;
    for (int i = 0; i < 240; ++i) {
        QElapsedTimer timer;
        timer.start();
        cache.update();
        benchcheck::require(!cache.image(key).isNull(), QStringLiteral("the media cache gave no picture of the frame"));
        tickMs << timer.nsecsElapsed() / 1e6;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    stop = true;
    source.join();
    benchstats::print("GUI thread per tick, NV12 1080p take-over and conversion", tickMs, 8);
    std::sort(setFrameUs.begin(), setFrameUs.end());
    std::printf("source thread setFrame: %ld calls, p50 %.1f us, p99 %.1f us, max %.1f us\n", handed.load(),
                setFrameUs.at(setFrameUs.size() / 2), setFrameUs.at(setFrameUs.size() * 99 / 100), setFrameUs.last());
    return 0;
}
