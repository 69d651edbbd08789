/*
 * Checks the render benchmark from its arithmetic up to complete runs. The statistics and report
 * tests feed hand-made values to the helpers and compare the results and text, with no engine
 * involved. The run tests build a BenchRig, start its render engine and then the bench, and wait
 * in the event loop for the finished signal before they look at measurements, executed functions
 * or the report file. They run in real time, so their expectations are bounds rather than exact
 * timings.
 */
#include "common/testmain.h"
#include "core/clock.h"
#include "core/engine.h"
#include "render/bench.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

constexpr QSize kBenchTestOutput(320, 180); // small output: the test measures the flow, not speed

// A production on the real clock, so the bench's transitions run while it measures.
struct BenchRig
{
    // The order of declaration matters: the cache is built on the engine, the compositor on the
    // cache, and the render engine on all three. Destruction runs the other way round.
    Engine engine{std::make_shared<SteadyClock>()};
    MediaCache cache{engine, kBenchTestOutput};
    CpuCompositor compositor{&cache, kBenchTestOutput};
    RenderEngine renderEngine{engine, cache, &compositor, 25};
    QStringList functions; // in the order they ran

    BenchRig()
    {
        // Connected before a test can start a bench, so the bench's set-up calls are recorded as
        // well as its transitions.
        QObject::connect(&engine, &Engine::functionExecuted, &engine,
                         [this](const FunctionCall &call, const FunctionResult &) { functions << call.function; });
    }
};

// 150 frames in 2.5 s make the 60 fps the report test expects. Memory figures and delivered frames
// stay at their defaults until a test sets them.
Bench::Measurement measuredRound(const QString &renderer, QList<double> cpuMs, QList<double> gpuMs = {})
{
    Bench::Measurement m;
    m.renderer = renderer;
    m.seconds = 2.5;
    m.frames = 150;
    m.cpuMs = std::move(cpuMs);
    m.gpuMs = std::move(gpuMs);
    return m;
}

// Empty lines are dropped, so line counts and positions in the tests ignore blank lines and the
// final newline.
QStringList reportLines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The render benchmark: its statistics, report, test pictures and a whole short run.
class BenchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statistics_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("expected");
        // No values give -1, which cannot be mistaken for a measured time.
        QTest::addRow("empty percentile") << QList<double>{} << 0.5 << -1.0;
        // Values come unsorted, so percentile() has to order them. The expected results fit an
        // index of p * (n - 1) rounded to the nearest: 0.5 * 3 = 1.5 gives index 2 of 1, 2, 3, 4,
        // which is 3.
        QTest::addRow("median rounds up") << QList<double>{4, 1, 3, 2} << 0.5 << 3.0;
        QTest::addRow("p95 of ten is the largest") << QList<double>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << 0.95 << 10.0;
        // By the same rule 0.9 * 9 = 8.1 gives index 8, so 9. An index of p * n would give 10
        // here.
        QTest::addRow("p90 of ten") << QList<double>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << 0.9 << 9.0;
        QTest::addRow("maximum") << QList<double>{2, 7, 5} << 1.0 << 7.0;
        QTest::addRow("minimum") << QList<double>{2, 7, 5} << 0.0 << 2.0;
    }

    void statistics()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, p);
        QFETCH(double, expected);
        QCOMPARE(percentile(values, p), expected);
    }

    void averageOfNothingIsMinusOne()
    {
        QCOMPARE(average({}), -1.0);
        QCOMPARE(average({1.0, 2.0, 6.0}), 3.0);
    }

    void reportOfTheCpuCompositor()
    {
        // The last two flags are the upload of every frame and the program read-back, as the
        // expected text shows; the string before them is the report path, empty here.
        const Bench::Options options{1, QString(), true, false};
        const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
        const QStringList lines =
            reportLines(Bench::reportText(when, options, {measuredRound("CPU (QPainter)", {2.0, 4.0, 3.0})}));
        // The whole list is compared, so an extra line, such as one for memory or read-back, fails
        // too. For 2, 4, 3 the median is 3 and p95 takes the largest, 4; without GPU times the
        // values are -1.
        const QStringList expected{
            "VASK bench 2024-05-06T07:08:09",
            "renderer: CPU (QPainter)",
            "scene: 4 image inputs (1920x1080), overlay 1 fullscreen alpha + overlay 2 PiP, transitions back to back "
            "(19 effects x 1000 ms)",
            "upload every frame: yes, program readback: no",
            "duration: 2.5 s, frames: 150, clock fps: 60",
            "render CPU ms (during transitions, n=3): avg 3 p50 3 p95 4 max 4",
            "GPU ms (n=0): avg -1 p95 -1",
        };
        QCOMPARE(lines, expected);
    }

    // Memory and read-back lines appear only when known or asked for; a second compositor gets
    // its own block under the one head line.
    void reportOfTwoCompositors()
    {
        const Bench::Options options{1, QString(), false, true};
        // A third shows that times are printed with six significant digits.
        Bench::Measurement gpu = measuredRound("GPU (QRhi Vulkan)", {1.0 / 3.0}, {0.5});
        gpu.stats.videoMemoryUsed = 256LL * 1048576;
        gpu.stats.videoMemoryTotal = 1024LL * 1048576;
        // With read-back asked for, a round that delivered nothing still gets its line, with a
        // callback average of 0 although there is nothing to divide by.
        gpu.delivered = 0;
        Bench::Measurement cpu = measuredRound("CPU (QPainter)", {});
        // 50 frames in 2.5 s are 20 per second, and 5 ms over 50 callbacks are 0.1 ms each.
        cpu.delivered = 50;
        cpu.sinkMsTotal = 5.0;
        const QStringList lines = reportLines(Bench::reportText(QDateTime::currentDateTime(), options, {gpu, cpu}));
        QCOMPARE(lines.filter(QRegularExpression("^VASK bench ")).size(), 1);
        QCOMPARE(lines.filter(QRegularExpression("^renderer: ")),
                 QStringList({"renderer: GPU (QRhi Vulkan)", "renderer: CPU (QPainter)"}));
        QVERIFY(lines.contains("render CPU ms (during transitions, n=1): avg 0.333333 p50 0.333333 p95 0.333333 max 0.333333"));
        QVERIFY(lines.contains("GPU ms (n=1): avg 0.5 p95 0.5"));
        QVERIFY(lines.contains("GPU memory: 256 MB of 1024 MB (25 %)"));
        QCOMPARE(lines.filter(QRegularExpression("^GPU memory")).size(), 1);
        QVERIFY(lines.contains("render CPU ms (during transitions, n=0): avg -1 p50 -1 p95 -1 max -1"));
        QVERIFY(lines.contains("readback frames delivered: 0 (0 /s), sink callback avg 0 ms"));
        QVERIFY(lines.contains("readback frames delivered: 50 (20 /s), sink callback avg 0.1 ms"));
    }

    void testPictures()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (int i = 0; i < 4; ++i) {
            const QString path = Bench::makeTestImage(dir.path(), i);
            // The index counts from 0 but the file names from 1.
            QCOMPARE(path, dir.filePath(QStringLiteral("bench%1.png").arg(i + 1)));
            const QImage image(path);
            QCOMPARE(image.size(), QSize(1920, 1080));
            if (i == 2) {
                // Transparent outside its lower third, so the program shows through overlay 1.
                QCOMPARE(image.pixelColor(960, 400).alpha(), 0);
                // Inside the lower third, which starts at row 720, but to the right of the drawn
                // part, so still transparent.
                QCOMPARE(image.pixelColor(1800, 900).alpha(), 0);
                QCOMPARE(image.pixelColor(128, 900), QColor(230, 60, 60));
                QVERIFY(qAbs(image.pixelColor(1100, 950).alpha() - 210) <= 1);
            } else {
                QCOMPARE(image.pixelColor(60, 60).alpha(), 255);
                QCOMPARE(image.pixelColor(1900, 1060).alpha(), 255);
            }
        }
    }

    // A whole one-second run: the production, the transitions from "Fade", the read-back sink,
    // a report file that replaces an older one, and the sink gone afterwards.
    void shortRunWritesTheReport()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("bench.txt");
        QFile stale(out);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // Longer than the report and without a newline: if the file were not truncated, the
        // leftover would show up as an additional line below.
        stale.write(QByteArray(4000, 'x'));
        stale.close();

        BenchRig rig;
        Bench bench(rig.engine, rig.renderEngine, Bench::Options{0, out, false, true});
        // The spy has to exist before the start, or the signal could be missed.
        QSignalSpy finished(&bench, &Bench::finished);
        rig.renderEngine.start();
        bench.start();
        QVERIFY(finished.wait(8000));
        QCOMPARE(finished.size(), 1);

        QCOMPARE(rig.engine.state().inputs.size(), 4);
        const QStringList setup{"AddInput", "AddInput", "AddInput", "AddInput", "ActiveInput", "PreviewInput",
                                "SetOverlayType", "OverlayInput1In", "OverlayInput2In", "Fade"};
        // Only the first ten calls are compared. How many transitions follow "Fade" depends on
        // timing.
        QCOMPARE(rig.functions.mid(0, setup.size()), setup);

        QCOMPARE(bench.measurements().size(), 1);
        const Bench::Measurement &round = bench.measurements().first();
        QVERIFY(round.seconds >= 1.0 && round.seconds < 2.0);
        QVERIFY(round.frames > 0);
        QVERIFY(!round.cpuMs.isEmpty());
        // Times are taken only while a transition runs, so there may be fewer of them than frames.
        QVERIFY(quint64(round.cpuMs.size()) <= round.frames);
        QVERIFY(round.gpuMs.isEmpty()); // the CPU compositor reports no GPU time
        QVERIFY(round.delivered > 0);

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = reportLines(QString::fromUtf8(file.readAll()));
        // Seven lines for any round plus the read-back line; a memory line would make nine.
        QCOMPARE(lines.size(), 8);
        QVERIFY(lines.at(0).startsWith("VASK bench "));
        QCOMPARE(lines.at(1), QStringLiteral("renderer: CPU (QPainter)"));
        QVERIFY(lines.at(7).startsWith("readback frames delivered: "));

        // The read-back sink is gone: an idle production renders nothing any more.
        QVERIFY(QTest::qWaitFor([&] { return !rig.engine.state().transition.running; }, 3000));
        // Lets frames still under way finish before the spy starts counting.
        QTest::qWait(200);
        QSignalSpy rendered(&rig.renderEngine, &RenderEngine::frameRendered);
        QTest::qWait(400);
        QCOMPARE(rendered.size(), 0);
    }

    // A second compositor is measured in the same run after the active one, and the render
    // engine drives the first one again at the end.
    void secondCompositorMeasuredInTheSameRun()
    {
        BenchRig rig;
        CpuCompositor second(&rig.cache, kBenchTestOutput);
        int secondFrames = 0;
        Bench bench(rig.engine, rig.renderEngine, Bench::Options{1, QString(), false, false});
        bench.addCompositor(&second);
        bench.addCompositor(&rig.compositor); // the active one is not measured twice
        QSignalSpy finished(&bench, &Bench::finished);
        QObject::connect(&rig.renderEngine, &RenderEngine::frameRendered, &bench, [&] {
            // Told apart by address, since both compositors report the same renderer name.
            if (rig.renderEngine.compositor() == &second)
                ++secondFrames;
        });
        rig.renderEngine.start();
        bench.start();
        QVERIFY(finished.wait(12000));
        // Three compositors are known to the bench, counting the active one it was given twice,
        // yet only two rounds result.
        QCOMPARE(bench.measurements().size(), 2);
        for (const Bench::Measurement &round : bench.measurements()) {
            QCOMPARE(round.renderer, QStringLiteral("CPU (QPainter)"));
            QVERIFY(round.frames > 0);
            QVERIFY(!round.cpuMs.isEmpty());
        }
        QVERIFY(secondFrames > 0);
        QCOMPARE(rig.renderEngine.compositor(), &rig.compositor);
        // Each round starts the effects from "Fade" again.
        QCOMPARE(rig.functions.count("Fade"), 2);
    }
};

// The class is declared in a source file, so the moc output has to be included after it.
VASK_TEST_CLASS(BenchTest)
#include "tst_bench.moc"
