#include "common/testmain.h"

#include "programrun.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

// The render benchmark run through the real program's command line.
class BenchRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One second of measuring on the CPU compositor, then on the GPU one if a device starts: the
    // report file, the test pictures in the temporary folder, the report in the log and a clean end.
    void cpuBenchmarkWritesItsReport()
    {
        ProgramHome home;
        QVERIFY(home.dir.isValid());
        const QString out = home.dir.filePath("b.txt");
        const QString temp = home.dir.filePath("tmp");
        QVERIFY(QDir().mkpath(temp));
        const ProgramRun run = runProgram(home, {"--bench", "1", "--bench-out", out, "--renderer", "cpu"},
                                          VASK_BINARY, {{"TMPDIR", temp}});
        QVERIFY2(run.finished, run.err.constData());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(!run.err.contains("not available in this build"), run.err.constData());

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString report = QString::fromUtf8(file.readAll());
        const QStringList lines = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The first block is the CPU compositor's; a GPU one follows when a device starts here.
        QVERIFY2(lines.size() == 7 || lines.size() == 13, qPrintable(report));
        if (lines.size() == 13)
            QVERIFY2(lines.at(7).startsWith(QStringLiteral("renderer: GPU (QRhi ")), qPrintable(lines.at(7)));
        else
            QVERIFY2(QByteArray(run.err + home.logText()).contains("[Render] benchmark without the GPU compositor: "),
                     run.err.constData());
        QVERIFY2(QRegularExpression("^VASK bench \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$").match(lines.at(0)).hasMatch(),
                 qPrintable(lines.at(0)));
        QCOMPARE(lines.at(1), QStringLiteral("renderer: CPU (QPainter)"));
        QCOMPARE(lines.at(3), QStringLiteral("upload every frame: no, program readback: no"));

        const QRegularExpressionMatch duration =
            QRegularExpression("^duration: ([0-9.]+) s, frames: (\\d+), clock fps: ([0-9.]+)$").match(lines.at(4));
        QVERIFY2(duration.hasMatch(), qPrintable(lines.at(4)));
        QVERIFY(duration.captured(1).toDouble() >= 1.0);
        QVERIFY(duration.captured(2).toInt() > 0);
        QVERIFY(duration.captured(3).toDouble() > 0.0);

        const QRegularExpressionMatch cpu = QRegularExpression(
            "^render CPU ms \\(during transitions, n=(\\d+)\\): avg ([0-9.]+) p50 [0-9.]+ p95 [0-9.]+ max [0-9.]+$")
                                                .match(lines.at(5));
        QVERIFY2(cpu.hasMatch(), qPrintable(lines.at(5)));
        QVERIFY(cpu.captured(1).toInt() > 0);
        QCOMPARE(lines.at(6), QStringLiteral("GPU ms (n=0): avg -1 p95 -1"));

        QVERIFY2(run.err.contains(lines.at(1).toUtf8()), run.err.constData()); // logged as well
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!QImage(temp + QStringLiteral("/kelm-bench/bench%1.png").arg(i)).isNull());
    }
};

VASK_TEST_CLASS(BenchRunTest)
#include "tst_benchrun.moc"
