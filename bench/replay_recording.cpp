// Replay recording of two 1080p59.94 cameras for five seconds, on the real clock: pictures that
// change every frame, JPEG encoded on the encoder pool. Prints the GUI thread's time per tick,
// the process's CPU use, the pictures dropped and the data rate written. The pool has half the
// processor's threads: run under `taskset -c 0-7` for the four-thread figure.
#include "benchcheck.h"
#include "benchstats.h"
#include "replay/replayreader.h"
#include "replay/replayrecorder.h"
#include "replay/replayrig.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>
#include <cstdio>
#include <sys/resource.h>

using namespace kelm;

namespace {

constexpr int kSeconds = 5;
constexpr QSize kSize(1920, 1080);

// A moving picture with detail: stripes, a gradient and a frame counter, different every frame.
QImage cameraPicture(int camera, int n)
{
    QImage picture(kSize, QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kSize.width(), kSize.height());
    gradient.setColorAt(0, QColor::fromHsv((n * 3 + camera * 90) % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((n * 3 + camera * 90 + 120) % 360, 180, 120));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::white, 3));
    for (int x = -kSize.height(); x < kSize.width(); x += 40)
        painter.drawLine(x + (n * 7) % 40, 0, x + (n * 7) % 40 + kSize.height(), kSize.height());
    painter.setFont(QFont(QStringLiteral("Sans"), 120));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("CAM %1 %2").arg(camera).arg(n));
    return picture;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    replaytest::RecorderRig rig;
    const QUuid second = rig.production.addInput(QStringLiteral("Cam 2"), InputKind::Capture);
    ReplaySessionConfig &session = rig.replay().session;
    session.resolution = kSize;
    session.frameRate = QStringLiteral("59.94p");
    session.cameras[1] = ReplayCameraSource{ReplayCameraSource::Input, second, 1};
    rig.recorder.setClock({}); // the wall clock

    // Pictures made before the run: one second's worth per camera, shown in turn.
    const QList<QUuid> cameras{rig.camera, second};
    QList<QList<QImage>> pictures(2);
    for (int c = 0; c < 2; ++c) {
        for (int n = 0; n < 60; ++n)
            pictures[c] << cameraPicture(c + 1, n);
    }

    QString error;
    benchcheck::require(rig.recorder.start(rig.logPath(), &error), QStringLiteral("start: %1").arg(error));
    const double interval = 1000.0 / 59.94;
    QElapsedTimer run;
    run.start();
    const double cpuStart = cpuSeconds();
    QList<double> tickMs;
    for (int tick = 0; run.elapsed() < kSeconds * 1000; ++tick) {
        for (int c = 0; c < 2; ++c)
            rig.pictures.show(cameras[c], pictures[c][tick % 60]);
        QElapsedTimer timer;
        timer.start();
        rig.recorder.onFrameTick();
        tickMs << timer.nsecsElapsed() / 1e6;
        const qint64 next = qint64((tick + 1) * interval * 1000.0);
        const qint64 wait = next - run.nsecsElapsed() / 1000;
        if (wait > 0)
            QThread::usleep(quint64(wait));
    }
    const double seconds = run.nsecsElapsed() / 1e9;
    rig.recorder.stop();
    const double cpu = cpuSeconds() - cpuStart;

    qint64 bytes = 0;
    qint64 dropped = 0;
    qint64 written = 0;
    for (const auto &[camera, counters] : rig.recorder.cameraCounters()) {
        std::printf("camera %d: %lld pictures written (%lld encoded), %lld dropped (encoders busy), %lld without picture\n",
                    camera, counters.framesWritten, counters.encodedWritten, counters.droppedBusy, counters.noPicture);
        bytes += counters.bytesWritten;
        dropped += counters.droppedBusy;
        written += counters.encodedWritten;
    }
    replay::ReplayReader reader(rig.sessionFolder());
    reader.rescan();
    benchcheck::require(!reader.readFrame(1, reader.findFrame(1, 0)).isNull(), QStringLiteral("nothing was recorded"));
    std::printf("encoder threads: %d\n", rig.recorder.encoderThreads());
    std::printf("recorded %.1f s: CPU %.0f %% of one core (%.2f cores), %lld pictures dropped, %.1f MB/s written "
                "(%.0f kB per picture)\n",
                seconds, cpu / seconds * 100.0, cpu / seconds, dropped, double(bytes) / 1e6 / seconds,
                written > 0 ? double(bytes) / double(written) / 1000.0 : 0.0);
    benchstats::print("GUI thread per tick", tickMs, 2);
    std::printf("goal: no dropped picture (asked of 4 encoder threads; %d here): %s\n", rig.recorder.encoderThreads(),
                dropped == 0 ? "met" : "missed");
    return 0;
}
