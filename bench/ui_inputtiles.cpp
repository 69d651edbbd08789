// GUI-thread cost of the input bar with 40 tiles while 20 of the inputs are live 60 fps sources
// (1080p pictures, a new one every frame) and 20 are still: milliseconds of GUI-thread work per
// second of show, once with a quiet production and once with a state change every frame (as
// during a transition, which repaints every tile whole). The sources' picture hand-over and the
// cache update belong to the frame clock and are not counted; the bar's picture checks, repaints
// and thumbnail scaling are.
#include "benchstats.h"
#include "common/enginerig.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/inputbar/inputbar.h"
#include "ui/inputbar/inputtile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchstats::pinToOneCore();
    constexpr int kInputs = 40;
    constexpr int kLive = 20;
    constexpr int kSeconds = 4;
    constexpr double kFrameMs = 1000.0 / 60.0;
    const QSize output(1920, 1080);

    kelm::testing::EngineRig rig;
    for (int i = 1; i <= kInputs; ++i)
        rig.addInput(QStringLiteral("Input %1").arg(i), i <= kLive ? kelm::InputKind::Capture : kelm::InputKind::Colour);
    kelm::MediaCache cache(*rig.engine, output);
    cache.syncInputs();
    kelm::CpuCompositor compositor(&cache, output);
    kelm::RenderEngine render(*rig.engine, cache, &compositor, 60);
    kelm::ui::InputBar bar(*rig.engine, &cache, &render);
    bar.resize(1900, 900); // every tile on screen
    bar.show();
    QCoreApplication::processEvents();

    QImage frames[2] = {QImage(output, QImage::Format_RGB32), QImage(output, QImage::Format_RGB32)};
    frames[0].fill(QColor(40, 90, 160));
    frames[1].fill(QColor(160, 90, 40));

    // GUI ms of each second of show, and of each frame.
    const auto run = [&](bool stateChanges, QList<double> &secondMs, QList<double> &frameMs) {
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer busy;
        double deadline = 0;
        for (int second = 0; second < kSeconds; ++second) {
            double spent = 0;
            for (int frame = 0; frame < 60; ++frame) {
                for (int i = 1; i <= kLive; ++i)
                    cache.setImage(rig.key(i), frames[(frame + i) % 2]);
                cache.update();
                deadline += kFrameMs;
                double thisFrame = 0;
                busy.start();
                if (stateChanges)
                    rig.engine->markChanged(true);
                Q_EMIT render.framesReady();
                QCoreApplication::processEvents();
                thisFrame += busy.nsecsElapsed() / 1e6;
                while (clock.nsecsElapsed() / 1e6 < deadline) {
                    busy.start();
                    QCoreApplication::processEvents();
                    thisFrame += busy.nsecsElapsed() / 1e6;
                    QThread::usleep(500);
                }
                spent += thisFrame;
                frameMs << thisFrame;
            }
            secondMs << spent;
        }
    };
    QList<double> quietSeconds, quietFrames, busySeconds, busyFrames;
    run(false, quietSeconds, quietFrames);
    run(true, busySeconds, busyFrames);
    int shown = 0;
    for (kelm::ui::InputTile *tile : bar.tiles())
        shown += tile->isVisible() ? 1 : 0;
    if (shown != kInputs) {
        std::fprintf(stderr, "only %d of %d tiles shown\n", shown, kInputs);
        return 1;
    }
    benchstats::print("input bar, 40 tiles, 20 live 60 fps sources: GUI ms per frame", quietFrames, 1000.0 / 60.0);
    benchstats::print("input bar, 40 tiles, 20 live 60 fps sources: GUI ms per second", quietSeconds, 100.0);
    benchstats::print("same, a state change every frame: GUI ms per frame", busyFrames, 1000.0 / 60.0);
    benchstats::print("same, a state change every frame: GUI ms per second", busySeconds, 100.0);
    return 0;
}
