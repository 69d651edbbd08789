// What raw source frames cost: converting a 1080p YUV frame into a picture (on the thread pool's
// bands and on one thread), the GUI thread's share of one frame through the media cache (take over
// at the tick, convert on first use) while a source thread keeps handing frames in, the processor
// time a source's frames cost with and without the GPU compositor's plane path, and that
// compositor's time to upload and convert one frame. Run under Xvfb for a GPU device.
#include "benchcheck.h"
#include "benchstats.h"
#include "core/engine.h"
#include "core/rawframe.h"
#include "render/gpu/rhicompositor.h"
#include "render/mediacache.h"
#include "render/video/rawpicture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThreadPool>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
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

void timeConversion(const char *name, RawPixelFormat format, double goalMs = 8)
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
    benchstats::print(name, ms, goalMs);
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A source thread hands frames in as fast as it can; the GUI thread's tick takes the latest over.
// Without the plane path it reads the picture, as the CPU compositor does; with it the planes, as
// the GPU compositor does.
void runSourceThread(Engine &engine, const QUuid &key, bool gpuPlanes)
{
    MediaCache cache(engine, QSize(1920, 1080));
    cache.setGpuPlanePath(gpuPlanes);
    const RawFrame frame = greyFrame(RawPixelFormat::Nv12);
    cache.setFrame(key, frame); // the first tick finds a frame
    const quint64 primed = cache.convertedFrames();
    std::atomic<bool> stop{false};
    std::atomic<long> handed{0};
    QList<double> setFrameUs;
    double setFrameCpuMs = 0;
    std::thread source([&] {
        while (!stop) {
            QElapsedTimer timer;
            timer.start();
            // The conversion runs on the pool's bands: the process's time holds all of it, and
            // the machine's other work is small beside it.
            const double cpuBefore = processCpuMs();
            cache.setFrame(key, frame);
            setFrameCpuMs += processCpuMs() - cpuBefore;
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
        if (gpuPlanes)
            benchcheck::require(cache.rawFrame(key).isValid(), QStringLiteral("the media cache kept no planes of the frame"));
        else
            benchcheck::require(!cache.image(key).isNull(), QStringLiteral("the media cache gave no picture of the frame"));
        tickMs << timer.nsecsElapsed() / 1e6;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    stop = true;
    source.join();
    const char *mode = gpuPlanes ? "GPU plane path" : "CPU conversion";
    benchstats::print(gpuPlanes ? "GUI thread per tick, NV12 1080p take-over (GPU plane path)"
                                : "GUI thread per tick, NV12 1080p take-over and conversion",
                      tickMs, 8);
    std::sort(setFrameUs.begin(), setFrameUs.end());
    std::printf("source thread setFrame (%s): %ld calls, p50 %.1f us, p99 %.1f us, max %.1f us\n", mode, handed.load(),
                setFrameUs.at(setFrameUs.size() / 2), setFrameUs.at(setFrameUs.size() * 99 / 100), setFrameUs.last());
    std::printf("source-side processor time per NV12 1080p frame (%s): %.3f ms (%llu of %ld frames converted)\n", mode,
                setFrameCpuMs / std::max(1L, handed.load()), static_cast<unsigned long long>(cache.convertedFrames() - primed),
                handed.load());
}

// The GPU compositor drawing one 1080p input: a frame of unchanged serial (no upload), a new NV12
// frame (plane upload and conversion pass) and a new converted picture (BGRA upload).
void timeGpuFrames(Engine &engine, const QUuid &key)
{
    const QSize size(1920, 1080);
    MediaCache cache(engine, size);
    cache.setGpuPlanePath(true);
    RhiCompositor gpu(&cache, size);
    gpu.setAllowSoftwareDevice(true);
    QString error;
    if (!gpu.init(&error)) {
        std::printf("GPU compositor: no device (%s); run under xvfb-run for a software one\n", qUtf8Printable(error));
        return;
    }
    std::printf("GPU compositor: %s\n", qUtf8Printable(gpu.name()));
    Scene scene;
    scene.input = key;
    const RawFrame frame = greyFrame(RawPixelFormat::Nv12);
    const QImage picture = video::pictureFromRawFrame(frame);
    quint64 count = 0;
    // The median frame; a software device's figures are printed as they are.
    const auto timeFrames = [&](const char *what, const std::function<void()> &handIn) {
        QList<double> ms;
        for (int i = 0; i < 30; ++i) {
            handIn();
            cache.update();
            QElapsedTimer timer;
            timer.start();
            ++count;
            gpu.render(scene, scene, count, qint64(count) * 16666667);
            ms << timer.nsecsElapsed() / 1e6;
        }
        benchstats::print(what, ms, 17);
        std::sort(ms.begin(), ms.end());
        return ms.at(ms.size() / 2);
    };
    cache.setFrame(key, frame);
    const double unchanged = timeFrames("GPU frame, unchanged input", [] {});
    const quint64 uploadsBefore = gpu.inputUploadCount(key);
    const double planes = timeFrames("GPU frame, new NV12 1080p frame (plane upload + convert pass)",
                                     [&] { cache.setFrame(key, frame); });
    benchcheck::require(gpu.inputUploadCount(key) == uploadsBefore + 30, QStringLiteral("the NV12 frames were not uploaded"));
    benchcheck::require(cache.convertedFrames() < 30, QStringLiteral("the media cache converted every frame only the GPU draws"));
    const double rgb = timeFrames("GPU frame, new 1080p picture (BGRA upload)", [&] { cache.setImage(key, picture); });
    std::printf("GPU compositor per new 1080p frame, median over an unchanged one: NV12 plane upload + convert %.2f ms, "
                "BGRA picture upload %.2f ms\n",
                planes - unchanged, rgb - unchanged);
}

} // namespace

int main(int argc, char **argv)
{
    // Under a display (Xvfb) the GPU compositor finds a device; elsewhere it reports none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf("pool threads: %d\n", QThreadPool::globalInstance()->maxThreadCount());
    timeConversion("NV12 1080p to picture, pool", RawPixelFormat::Nv12);
    timeConversion("I420 1080p to picture, pool", RawPixelFormat::I420);
    // What USB cameras send: as fast as NV12, about a millisecond.
    timeConversion("YUYV 1080p to picture, pool", RawPixelFormat::Yuyv, 1);
    timeConversion("BGRA 1080p to picture (shared buffer)", RawPixelFormat::Bgra8888);
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    timeConversion("NV12 1080p to picture, one thread", RawPixelFormat::Nv12);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);

    Engine engine(std::make_shared<ManualClock>());
    InputItem camera;
    camera.key = QUuid::createUuid();
    camera.type = InputKind::Capture;
    engine.mutableState().inputs << camera;
    runSourceThread(engine, camera.key, false);
    runSourceThread(engine, camera.key, true);
    timeGpuFrames(engine, camera.key);
    return 0;
}
