/*
 * Exercises the render engine and the CPU compositor on a small production whose inputs are plain
 * colours, so that one pixel tells which input was drawn. Each test builds its own rig, edits the
 * switcher state or hands scenes over directly, and checks what arrives at sinks, signals and PNG
 * files. Tests that start the engine let events run while they wait for ticks; those that call the
 * compositor's render themselves get the sinks served inside that call. Snapshot files appear some
 * time after the request, so they are waited for before they are read.
 */
#include "common/snapshotwait.h"
#include "common/testmain.h"
#include "core/snapshotpaths.h"
#include "render/cpucompositor.h"
#include "render/renderengine.h"
#include "renderfixture.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace kelm;
using namespace rendertest;

namespace {

// Members are built in this order and destroyed in reverse. The compositor is given the
// production's cache and the render engine is given all of them, so production has to stay first
// and renderEngine last.
struct RenderRig
{
    Production production;
    CpuCompositor compositor;
    RenderEngine renderEngine;

    // One size serves both the production and the compositor. The colours become inputs counted
    // from 1, so the first colour is key(1).
    explicit RenderRig(const QList<QColor> &colours, QSize size = QSize(1920, 1080), double fps = 50)
        : production(colours, size), compositor(production.cache.get(), size),
          renderEngine(*production.engine, *production.cache, &compositor, fps)
    {
    }
};

} // namespace

// Qt Test runs each private slot as a test, with initTestCase once before the others; a slot
// ending in _data fills the table for the slot it is named after.
class RenderEngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rateBelowOneIsOnePerSecond_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<double>("expected");
        // Zero frames a second has no finite interval between ticks and a negative rate has no
        // meaning; both come out as 1.
        QTest::addRow("zero") << 0.0 << 1.0;
        QTest::addRow("negative") << -5.0 << 1.0;
        QTest::addRow("pal") << 50.0 << 50.0;
    }
    void rateBelowOneIsOnePerSecond()
    {
        QFETCH(double, fps);
        QFETCH(double, expected);
        RenderRig rig({Qt::red}, QSize(16, 9), fps);
        QCOMPARE(rig.renderEngine.fps(), expected);
    }

    // The frame-time split puts the CPU compositor's drawing under "render" (the fourth total),
    // not under what follows it: the load test reads the split from these totals.
    void cpuCompositorTimeCountsAsRender()
    {
        RenderRig rig({Qt::red, Qt::blue}, QSize(1920, 1080), 50);
        SwitcherState &s = rig.production.engine->mutableState();
        s.output = rig.production.key(1);
        s.preview = rig.production.key(2);
        int frames = 0;
        const int sink = rig.renderEngine.addSink([&frames](const CpuFrame &) { ++frames; }); // draws every tick
        rig.renderEngine.start();
        // Twenty ticks at 50 a second take about 0.4 s; the long limit is for slow machines.
        QTRY_VERIFY_WITH_TIMEOUT(rig.renderEngine.tickCount() >= 20, 20000);
        // The lambda refers to frames, which is destroyed before rig, so the sink is taken out
        // while both still exist.
        rig.renderEngine.removeSink(sink);
        const std::array<double, 7> totals = rig.renderEngine.phaseTotals();
        QVERIFY(frames > 0);
        QVERIFY2(totals[3] > 0.0, "no render time");
        // Two 1080p pictures drawn per tick cost more than the bookkeeping after them.
        QVERIFY2(totals[3] > totals[5], qPrintable(QString("render %1 ms, after %2 ms").arg(totals[3]).arg(totals[5])));
    }

    // The Snapshot function writes a 1920x1080 PNG of the program: a Colour input fading half
    // way to another under a picture in picture.
    void snapshotWritesTheProgram()
    {
        QTemporaryDir dir;
        RenderRig rig({QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0)});
        SwitcherState &s = rig.production.engine->mutableState();
        s.output = rig.production.key(1);
        s.preview = rig.production.key(2);
        // A one-second fade, held half way by the production's clock.
        const FunctionResult fade =
            rig.production.call(QStringLiteral("Fade"), {}, {}, QStringLiteral("1000"), {}, {}, OriginUser);
        QVERIFY2(fade.ok, qPrintable(fade.message));
        // 500 of 1000 ms puts the mix at 0.5: red 255 and blue 255 give about 127.5 each, hence
        // the expected (128, 0, 128).
        rig.production.clock->advanceMs(500);
        s.overlaySettings[0].type = 1;
        s.overlays[0].input = rig.production.key(3);
        // State and level are set directly, so the overlay stands fully in at once with no
        // transition to wait for.
        s.overlays[0].state = 1;
        s.overlays[0].level = 1.0;

        const QString path = dir.filePath(QStringLiteral("shots/program")); // no suffix: ".png" is added
        const FunctionResult result = rig.production.call(QStringLiteral("Snapshot"), {}, path, {}, {}, {}, OriginUser);
        QVERIFY2(result.ok, qPrintable(result.message));
        // The function has already answered ok at this point; the picture itself comes from a tick
        // after the start.
        rig.renderEngine.start();
        const QImage png = kelm::testing::waitForWrittenImage(path + QStringLiteral(".png"));
        QCOMPARE(png.size(), QSize(1920, 1080));
        // (100, 900) is at the lower left, clear of the inset, and shows the mix. (1344, 324) is
        // 0.7 across and 0.3 down, inside the inset.
        QVERIFY2(pixelNear(png, 100, 900, QColor(128, 0, 128)), qPrintable(describePixel(png, 100, 900)));
        QVERIFY2(pixelNear(png, 1344, 324, QColor(0, 255, 0)), qPrintable(describePixel(png, 1344, 324)));
    }

    // Two frames may reach the one-shot sink before its queued removal runs: the file must hold
    // the first one, written by one job.
    void snapshotTakesOneFrameOnly()
    {
        QTemporaryDir dir;
        RenderRig rig({QColor(255, 0, 0), QColor(0, 0, 255)}, QSize(64, 36));
        const QString path = dir.filePath(QStringLiteral("once.png"));
        rig.renderEngine.saveSnapshot(path);
        Scene red;
        red.input = rig.production.key(1);
        Scene blue;
        blue.input = rig.production.key(2);
        // The engine is not started, so the only frames are the ones rendered here by hand, red
        // first.
        rig.compositor.render(red, Scene(), 1, 0);
        // Control does not return to the event loop between these calls, so the snapshot's sink is
        // still registered when the blue frames 2 to 21 come. A second write would turn the file
        // blue.
        for (int i = 0; i < 20; ++i)
            rig.compositor.render(blue, Scene(), 2 + i, 0); // before any event runs
        const QImage png = kelm::testing::waitForWrittenImage(path);
        QVERIFY(!png.isNull());
        QVERIFY2(pixelNear(png, 10, 10, QColor(255, 0, 0), 0), qPrintable(describePixel(png, 10, 10)));
    }

    // The call was answered before the picture is written: a write that fails later is told
    // (a folder stands where the file should go).
    void snapshotThatCannotBeWrittenIsTold()
    {
        QTemporaryDir dir;
        RenderRig rig({QColor(255, 0, 0)}, QSize(32, 18));
        const QString path = dir.filePath(QStringLiteral("taken.png"));
        QVERIFY(QDir().mkpath(path));
        // The spy is connected before the snapshot is asked for, so no early signal is missed.
        QSignalSpy failed(&rig.renderEngine, &RenderEngine::snapshotFailed);
        rig.renderEngine.saveSnapshot(path);
        rig.renderEngine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed.first().first().toString(), path);
    }

    // Both one-shot sinks are served by the same engine, and each may take out only itself. The
    // watcher added after them shows that a lasting sink is still served.
    void twoSnapshotsInOneTickEachRemoveThemselves()
    {
        QTemporaryDir dir;
        RenderRig rig({QColor(255, 0, 0)}, QSize(32, 18));
        rig.renderEngine.saveSnapshot(dir.filePath(QStringLiteral("a.png")));
        rig.renderEngine.saveSnapshot(dir.filePath(QStringLiteral("b.png")));
        int later = 0;
        const int watcher = rig.renderEngine.addSink([&](const CpuFrame &) { ++later; });
        rig.renderEngine.start();
        QVERIFY(!kelm::testing::waitForWrittenImage(dir.filePath(QStringLiteral("a.png"))).isNull());
        QVERIFY(!kelm::testing::waitForWrittenImage(dir.filePath(QStringLiteral("b.png"))).isNull());
        rig.renderEngine.removeSink(watcher);
        QVERIFY(later >= 1);
    }

    void inputSnapshotNamesTheFileAfterTheTitle()
    {
        RenderRig rig({QColor(0, 255, 0)}, QSize(48, 27));
        rig.production.input(1).title = QStringLiteral("Cam/1: a*b");
        // Files left by an earlier run would upset the count of exactly one below.
        QDir(snapshotFolder()).removeRecursively();
        rig.renderEngine.saveInputSnapshot(rig.production.key(1), QString());
        // The engine never starts here: an input's snapshot needs no tick, only the thread pool
        // job that writes it.
        QThreadPool::globalInstance()->waitForDone(10000);
        const QStringList files = QDir(snapshotFolder()).entryList({QStringLiteral("*.png")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        // The slash, the colon and the asterisk each become an underscore while spaces stay; more
        // text follows the title, so only the start is compared.
        QVERIFY2(files.first().startsWith(QStringLiteral("Cam_1_ a_b ")), qPrintable(files.first()));
        QImage png(QDir(snapshotFolder()).filePath(files.first()));
        QCOMPARE(png.size(), QSize(48, 27));
        QVERIFY(pixelNear(png, 20, 10, QColor(0, 255, 0), 0));
        QDir(snapshotFolder()).removeRecursively();
    }

    // Idle with no sink: ticks go on but nothing is rendered; a sink makes every tick render.
    void idleTicksRenderNothingUntilASinkArrives()
    {
        RenderRig rig({QColor(255, 0, 0)}, QSize(32, 18), 200);
        QSignalSpy ticks(&rig.renderEngine, &RenderEngine::frameTick);
        QSignalSpy rendered(&rig.renderEngine, &RenderEngine::frameRendered);
        rig.renderEngine.start();
        QVERIFY(QTest::qWaitFor([&] { return ticks.size() >= 6; }, 5000));
        QCOMPARE(rendered.size(), 1); // the first tick only
        QList<quint64> frames;
        const int id = rig.renderEngine.addSink([&](const CpuFrame &frame) { frames << frame.frame; });
        QVERIFY(QTest::qWaitFor([&] { return frames.size() >= 3; }, 5000));
        // Consecutive frame numbers show that no tick went by unrendered while the sink was there.
        QCOMPARE(frames.at(1), frames.at(0) + 1);
        rig.renderEngine.removeSink(id);
        // Both counts are taken after the sink is gone, so three further ticks must leave the
        // rendered count where it is.
        const qsizetype renderedNow = rendered.size();
        const qsizetype ticksNow = ticks.size();
        QVERIFY(QTest::qWaitFor([&] { return ticks.size() >= ticksNow + 3; }, 5000));
        QCOMPARE(rendered.size(), renderedNow);
        rig.renderEngine.removeSink(12345); // unknown: nothing changes
    }

    void sinksAddedDuringDeliveryStartNextTime()
    {
        RenderRig rig({QColor(255, 0, 0)}, QSize(16, 9));
        int inner = 0, outer = 0;
        int outerId = 0;
        // outerId is captured by reference because its value is known only once addSink has
        // returned; the sink reads it later, when a frame arrives.
        outerId = rig.renderEngine.addSink([&](const CpuFrame &) {
            ++outer;
            rig.renderEngine.addSink([&](const CpuFrame &) { ++inner; });
            rig.renderEngine.removeSink(outerId);
        });
        // The first frame reaches only the outer sink, which adds the inner one and removes itself
        // while being called. The second frame reaches only the inner one.
        rig.compositor.render(Scene(), Scene(), 1, 0);
        QCOMPARE(outer, 1);
        QCOMPARE(inner, 0);
        rig.compositor.render(Scene(), Scene(), 2, 0);
        QCOMPARE(outer, 1);
        QCOMPARE(inner, 1);
    }
};

VASK_TEST_CLASS(RenderEngineTest)
#include "tst_renderengine.moc"
