// The return picture of eight call pages: a 1920x1080 program at 60 fps, returned as 1280x720.
// First the GUI thread's share of each taken frame (goal p95 under 0.5 ms) while the hub's pool
// scales and writes at the real pace; then the scale and the eight writes of one frame on one
// core (goal p95 under 4 ms). Prints the load average and the CPU steal of the run.
// Usage: bench_call_return_video [seconds of the paced run (default 10)]
#include "benchload.h"
#include "benchstats.h"
#include "call/callprotocol.h"
#include "call/returnvideohub.h"
#include "core/clock.h"
#include "core/engine.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/outputframes.h"
#include "render/renderengine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

using namespace kelm;
using namespace kelm::call;

namespace {

constexpr int kPages = 8;
const QSize kProgram(1920, 1080);
const QSize kReturn(1280, 720);

QImage programPicture(int shift)
{
    QImage image(kProgram, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, kProgram.width(), kProgram.height());
    gradient.setColorAt(0, QColor(20, 200, 40));
    gradient.setColorAt(1, QColor(230, 90, 10));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 60; ++i)
        painter.fillRect(QRect((i * 31 + shift) % kProgram.width(), (i * 53) % kProgram.height(), 64, 64),
                         QColor::fromHsv(i * 6, 200, 220));
    return image;
}

struct Page
{
    Page() : memory(std::make_unique<uchar[]>(size_t(sharedVideoBufferSize3(kReturn.width(), kReturn.height()))))
    {
        target = std::make_shared<VideoTarget>();
        target->buffer = memory.get();
        target->maxWidth = kReturn.width();
        target->maxHeight = kReturn.height();
    }
    std::unique_ptr<uchar[]> memory;
    std::shared_ptr<VideoTarget> target;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::max(2.0, atof(argv[1])) : 10.0;
    Engine engine(std::make_shared<ManualClock>());
    MediaCache cache(engine, QSize(320, 180));
    CpuCompositor compositor(&cache, QSize(320, 180));
    RenderEngine render(engine, cache, &compositor, 60);
    OutputFrames outputs(engine, cache, render);
    std::vector<Page> pages(kPages);
    const QList<QImage> pictures{programPicture(0), programPicture(300), programPicture(600)};

    const benchload::CpuTimes before = benchload::cpuTimes();
    QList<double> guiMs;
    quint32 written = 0;
    {
        ReturnVideoHub hub(&outputs, 60);
        for (Page &page : pages)
            hub.subscribe(1, kReturn, page.target);
        const QString key = QStringLiteral("1/%1x%2").arg(kReturn.width()).arg(kReturn.height());
        const int frames = int(seconds * 60);
        QElapsedTimer clock;
        clock.start();
        for (int frame = 0; frame < frames; ++frame) {
            const QImage &picture = pictures.at(frame % pictures.size());
            const double start = benchstats::threadCpuMs();
            hub.takeFrame(key, picture);
            if (frame % hub.defaultStep() == 0)
                guiMs << benchstats::threadCpuMs() - start;
            // The program's pace: the next frame is due 1/60 s after this one.
            const qint64 due = qint64((frame + 1) * 1e9 / 60);
            const qint64 wait = due - clock.nsecsElapsed();
            if (wait > 0)
                QThread::usleep(quint64(wait / 1000));
        }
        hub.waitForJobs();
        for (const Page &page : pages) {
            QMutexLocker lock(&page.target->mutex);
            written += page.target->sequence;
        }
    }
    std::printf("%d pages, %d x %d program at 60 fps returned as %d x %d: %u page frames written in %.0f s "
                "(%.1f per page and second)\n",
                kPages, kProgram.width(), kProgram.height(), kReturn.width(), kReturn.height(), written, seconds,
                written / double(kPages) / seconds);
    benchstats::print("GUI thread per taken frame", guiMs, 0.5);

    // The work of one taken frame on one core: the scale, then the eight writes.
    benchstats::pinToOneCore();
    QList<double> jobMs;
    for (int run = 0; run < 310; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QImage picture = returnPicture(pictures.at(run % pictures.size()), kReturn);
        for (Page &page : pages)
            writeVideoTarget(picture, page.target.get());
        if (run >= 10) // the first runs warm the caches
            jobMs << timer.nsecsElapsed() / 1e6;
    }
    benchstats::print("scale and 8 writes on one core", jobMs, 4);
    QList<double> scaleMs;
    for (int run = 0; run < 110; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QImage picture = returnPicture(pictures.at(run % pictures.size()), kReturn);
        if (run >= 10)
            scaleMs << timer.nsecsElapsed() / 1e6;
    }
    benchstats::print("of which the scale alone", scaleMs, 0);
    const benchload::CpuTimes after = benchload::cpuTimes();
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchload::loadAverage().constData(),
                benchload::stealPercent(before, after));
    return 0;
}
