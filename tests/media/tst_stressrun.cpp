#include "common/testmain.h"

#include "media/stressrun.h"
#include "platform/cpuloadsampler.h"

#include <QElapsedTimer>

#include <QTest>

Q_DECLARE_METATYPE(kelm::media::StressFigures)

using namespace kelm::media;

namespace {

StressFigures window(double fps, double achieved)
{
    StressFigures f;
    f.fps = fps;
    f.seconds = 30;
    f.achieved = achieved;
    f.minFps = achieved;
    return f;
}

} // namespace

class StressRunTest : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data()
    {
        QTest::addColumn<StressFigures>("figures");
        QTest::addColumn<QString>("verdict");
        QTest::addRow("full rate") << window(30, 30) << "OK";
        QTest::addRow("90 percent") << window(30, 27) << "STRAINED";
        QTest::addRow("84 percent") << window(30, 30 * 0.84) << "FAIL";
        QTest::addRow("84 percent at 29.97") << window(29.97, 29.97 * 0.84) << "FAIL";
        StressFigures worstSecond = window(30, 30);
        worstSecond.minFps = 26; // under 90 % in one second
        QTest::addRow("one slow second") << worstSecond << "STRAINED";
        // Half a percent of 900 frames due: 4.5.
        StressFigures four = window(30, 30);
        four.dropped = 4;
        QTest::addRow("4 render drops pass") << four << "OK";
        StressFigures five = window(30, 30);
        five.dropped = 5;
        QTest::addRow("5 render drops do not") << five << "STRAINED";
        StressFigures recording = window(30, 30);
        recording.recDrop = 5;
        QTest::addRow("recording drops") << recording << "STRAINED";
        StressFigures twoStreams = window(30, 30);
        twoStreams.streams = 2;
        twoStreams.minStreamFps = 30;
        twoStreams.streamDrops = 9; // two streams' allowance
        QTest::addRow("stream drops within both allowances") << twoStreams << "OK";
        StressFigures outage = window(30, 30);
        outage.streams = 1;
        outage.minStreamFps = 0; // a stream that dropped out
        QTest::addRow("stream dropped out") << outage << "STRAINED";
    }

    void verdicts()
    {
        QFETCH(StressFigures, figures);
        QFETCH(QString, verdict);
        QCOMPARE(stressVerdict(figures, 0.85), verdict);
    }

    void reportTexts()
    {
        QCOMPARE(frameClockReason(0.85, 30), QStringLiteral("frame clock under 85 % of 30 fps"));
        QCOMPARE(frameClockReason(0.85, 29.97), QStringLiteral("frame clock under 85 % of 29.97 fps"));
        QCOMPARE(stressNumber(-1, 2), QStringLiteral("-"));
        QCOMPARE(stressNumber(12.345, 2), QStringLiteral("12.35"));
        QCOMPARE(stressNumber(0, 0), QStringLiteral("0"));
    }

    // The figures of the machine read from /proc: a busy thread shows as load and as its own time.
    void machineFigures()
    {
        kelm::platform::CpuLoadSampler sampler;
        QCOMPARE(sampler.sample(), std::make_pair(-1.0, -1.0)); // opens the window
        const double threadStart = kelm::platform::threadCpuMs();
        QVERIFY(threadStart >= 0);
        QElapsedTimer busy;
        busy.start();
        volatile double sink = 0;
        // Busy until the thread has run 150 ms, however long a loaded machine takes to give it that.
        while (kelm::platform::threadCpuMs() - threadStart < 150 && busy.elapsed() < 30000)
            sink = sink + 1.0;
        const auto [process, machine] = sampler.sample();
        QVERIFY2(process > 0 && process <= 100.0 + 1e-9, qPrintable(QString::number(process)));
        QVERIFY2(machine >= process * 0.5 && machine <= 100.0 + 1e-9, qPrintable(QString::number(machine)));
        QVERIFY(kelm::platform::threadCpuMs() - threadStart > 100);
        QVERIFY(kelm::platform::privateMemoryMb() > 1);
        // The load is a share of every CPU of the machine, also when this process may use fewer.
        QCOMPARE(kelm::platform::statCpuCount("cpu  1 2 3 4 5\ncpu0 1 2 3 4\ncpu1 1 2 3 4\nintr 5\n"), 2);
        QVERIFY(kelm::platform::machineCpuCount() >= kelm::platform::allowedCpuCount());
        QVERIFY(kelm::platform::allowedCpuCount() >= 1);
    }
};

VASK_TEST_CLASS(StressRunTest)

#include "tst_stressrun.moc"
