// Times the CPU per-input picture pipeline at 1080p: an unchanged input per frame (goal under
// 20 us); full processing with every colour, key, effect and mask step (goals p95 under 50 ms
// on one core and under 16 ms on 4 threads); a chroma-keyed and colour-corrected input (goal
// under 8 ms on 4 threads); a 3D LUT alone; a blur of box radius 20 (goal under 6 ms on 4 threads) and one at
// the largest radius. Each on one core, on 4 threads and on all cores. Prints, never fails.
// "quick" as the first argument runs each measurement once (for profilers); "once" runs only one
// full processing on the calling thread, with the LUT already loaded, for an instruction count
// (valgrind --tool=callgrind --toggle-collect='kelm::video::processPicture*').
#include "benchstats.h"
#include "render/framesource.h"
#include "render/video/cpupictures.h"
#include "render/video/pictureblur.h"
#include "render/video/lut3d.h"
#include "render/video/processpicture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QSemaphore>
#include <QThreadPool>

#include <functional>

namespace {

class StillPictureSource : public kelm::FrameSource
{
public:
    QUuid key = QUuid::createUuid();
    QImage picture;
    const QImage &image(const QUuid &input) const override { return input == key ? picture : m_empty; }
    quint64 serial(const QUuid &input) const override { return input == key ? 1 : 0; }
    QList<QUuid> keys() const override { return {key}; }
    QRectF contentRect(const QUuid &) const override { return QRectF(0, 0, 1, 1); }
    QRegion dirtyRegion(const QUuid &, quint64) const override { return {}; }

private:
    QImage m_empty;
};

QImage gradientPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(20, 200, 40));
    gradient.setColorAt(1, QColor(230, 90, 10));
    painter.fillRect(image.rect(), gradient);
    return image;
}

QString writeBenchLut(const QString &folder)
{
    const QString path = folder + QStringLiteral("/bench.cube");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    const int n = 33;
    QByteArray text = "LUT_3D_SIZE 33\n";
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r)
                text += QByteArray::number(double(g) / (n - 1), 'f', 6) + ' ' + QByteArray::number(double(r) / (n - 1), 'f', 6)
                        + ' ' + QByteArray::number(double(b) / (n - 1), 'f', 6) + '\n';
    file.write(text);
    return path;
}

kelm::SceneInput fullSettings(const QString &lutPath)
{
    kelm::SceneInput s;
    s.adjust.rec601to709 = true;
    s.adjust.saturation = 20;
    s.adjust.blackStretch = 10;
    s.cc.gammaR = 0.2;
    s.cc.hue = 0.1;
    s.key.enabled = true;
    s.key.colour = QColor(0, 255, 0);
    s.key.chroma = 40;
    s.key.chromaFilter = true;
    s.key.chromaFilterAmount = 50;
    s.key.antiAliasing = true;
    kelm::VideoEffect blur;
    blur.strength = 0.1;
    kelm::VideoEffect lut;
    lut.type = 1;
    lut.file = lutPath;
    lut.strength = 1.0;
    s.effects << blur << lut;
    kelm::SceneMask mask;
    mask.rect = QRectF(0.1, 0.1, 0.3, 0.3);
    mask.style = 1;
    mask.amount = 20;
    s.masks << mask;
    return s;
}

// A green-screen presenter: chroma key with its filter and anti-aliasing, and a corrected camera.
kelm::SceneInput keyedAndCorrected()
{
    kelm::SceneInput s;
    s.key.enabled = true;
    s.key.colour = QColor(0, 255, 0);
    s.key.chroma = 40;
    s.key.chromaFilter = true;
    s.key.chromaFilterAmount = 50;
    s.key.antiAliasing = true;
    s.cc.gammaR = 0.2;
    s.cc.liftB = 0.05;
    s.cc.hue = 0.1;
    s.cc.saturation = 0.2;
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool quick = argc > 1 && qstrcmp(argv[1], "quick") == 0;
    cpu_set_t allowed; // the cores the bench may use (taskset's), for the threaded runs
    sched_getaffinity(0, sizeof(allowed), &allowed);
    benchstats::pinToOneCore();
    const QSize hd(1920, 1080);

    StillPictureSource source;
    source.picture = gradientPicture(hd);
    QTemporaryDir dir;
    const QString lutPath = writeBenchLut(dir.path());
    if (argc > 1 && qstrcmp(argv[1], "once") == 0) {
        QThreadPool::globalInstance()->setMaxThreadCount(1); // every band on this thread
        kelm::video::cachedLutWaiting(lutPath);
        const QImage out = kelm::video::processPicture(source.picture, fullSettings(lutPath), QImage());
        std::printf("one full processing 1080p: %dx%d\n", out.width(), out.height());
        return 0;
    }
    kelm::video::CpuPictures pictures(source);
    pictures.setWaitForLuts(true);
    QHash<QUuid, kelm::SceneInput> inputs{{source.key, fullSettings(lutPath)}};
    inputs[source.key].position.zoomX = 0.8;
    inputs[source.key].position.zoomY = 0.8;
    pictures.scenePicture(source.key, inputs, {}, hd);

    QElapsedTimer timer;
    const int unchangedFrames = quick ? 100 : 2000;
    QList<double> unchanged;
    for (int i = 0; i < unchangedFrames; ++i) {
        timer.start();
        pictures.scenePicture(source.key, inputs, {}, hd);
        pictures.endFrame();
        unchanged.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(unchanged.begin(), unchanged.end());
    std::printf("unchanged input: %d frames, p50 %.1f us, p95 %.1f us (goal < 20 us: %s)\n", unchangedFrames,
                unchanged.at(unchangedFrames / 2) * 1000, unchanged.at(unchangedFrames * 95 / 100) * 1000,
                unchanged.at(unchangedFrames * 95 / 100) * 1000 < 20 ? "met" : "missed");

    const kelm::SceneInput settings = fullSettings(lutPath);
    const kelm::SceneInput keyed = keyedAndCorrected();
    kelm::SceneInput lutOnly;
    lutOnly.effects << settings.effects.at(1);
    const double largestSigma = kelm::video::blurSigma(1.0, hd.height());
    // Box radius lround((sqrt(4 sigma^2 + 1) - 1) / 2) = 20.
    const double radius20Sigma = 20.5;
    // Goals in ms for one core and for 4 threads; 0 where the issue sets none.
    struct Goals
    {
        double oneCore, fourThreads;
    };
    const auto measure = [&](const QString &label, int threads, int repeats) {
        const auto goal = [&](Goals g) { return threads == 1 ? g.oneCore : threads == 4 ? g.fourThreads : 0.0; };
        const auto timeIt = [&](const char *what, Goals g, const std::function<void()> &work) {
            QList<double> ms;
            for (int i = 0; i < repeats; ++i) {
                timer.start();
                work();
                ms.append(timer.nsecsElapsed() / 1e6);
            }
            benchstats::print(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(what), label)), ms, goal(g));
        };
        timeIt("full processing 1080p", {50, 16}, [&] { kelm::video::processPicture(source.picture, settings, QImage()); });
        timeIt("chroma key and colour correction 1080p", {0, 8},
               [&] { kelm::video::processPicture(source.picture, keyed, QImage()); });
        timeIt("3D LUT of size 33 at 1080p", {0, 0}, [&] { kelm::video::processPicture(source.picture, lutOnly, QImage()); });
        timeIt("1080p blur of radius 20", {0, 6}, [&] { kelm::video::blurPicture(source.picture, radius20Sigma); });
        timeIt("1080p blur at the largest radius", {0, 0},
               [&] { kelm::video::blurPicture(source.picture, largestSigma); });
    };
    // The bands run on the calling thread and pool threads: with one thread allowed, all of
    // them on the calling (pinned) thread.
    QThreadPool *pool = QThreadPool::globalInstance();
    cpu_set_t pinned;
    sched_getaffinity(0, sizeof(pinned), &pinned);
    // Pool threads started during the one-core runs keep its core: each pool thread takes the
    // allowed cores again (all of them at once, so every task lands on a thread of its own).
    const auto widenPool = [&](int threads) {
        QSemaphore arrived, go;
        for (int i = 0; i < threads; ++i) {
            pool->start([&] {
                sched_setaffinity(0, sizeof(cpu_set_t), &allowed);
                arrived.release();
                go.acquire();
            });
        }
        arrived.acquire(threads);
        go.release(threads);
        pool->waitForDone();
    };
    const int cores = CPU_COUNT(&allowed);
    QList<int> runs{1, 4};
    if (cores > 4)
        runs << cores;
    for (const int threads : runs) {
        sched_setaffinity(0, sizeof(cpu_set_t), threads == 1 ? &pinned : &allowed);
        pool->setMaxThreadCount(threads);
        if (threads > 1)
            widenPool(threads);
        measure(threads == 1 ? QStringLiteral("one core") : QStringLiteral("%1 threads").arg(threads), threads,
                quick ? 1 : 60);
    }
    return 0;
}
