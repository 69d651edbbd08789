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

    // One load-test stage of one looping clip, without recording or streams: the report head, the
    // column header and one row of 22 columns with a verdict, then the end line and a clean quit.
    void loadTestWritesItsRows()
    {
        ProgramHome home;
        QVERIFY(home.dir.isValid());
        const QString clip = home.dir.filePath("clip.mp4");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30:duration=2",
                                "-pix_fmt", "yuv420p", clip});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        const QString out = home.dir.filePath("r.tsv");
        QFile stale(out);
        QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("old run\n") > 0);
        stale.close();
        const ProgramRun run = runProgram(home, {"--bench", "3", "--stress", "0,1,x", "--stress-no-record",
                                                 "--stress-video", clip, "--bench-out", out, "--renderer", "cpu",
                                                 "--audio-device", "none"},
                                          VASK_BINARY, {}, 90000); // 1.5 s start, 8 s settling, 5 s, 2 s end
        QVERIFY2(run.finished, run.err.constData());
        QCOMPARE(run.exitCode, 0);

        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The old run's line is gone; a line after the header names the encoders in use, one
        // after the row what the production lacked.
        QVERIFY2(lines.size() == 7 || lines.size() == 8, qPrintable(lines.join('\n')));
        QVERIFY2(lines.at(0).startsWith("# VASK "), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith("# machine: ") && lines.at(1).endsWith("| renderer CPU (QPainter)"),
                 qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).contains("| video " + clip + " | record off | streams 0 (1080p H.264 6 Mbps) | stage 5 s after 8 s"),
                 qPrintable(lines.at(2)));
        const QStringList header = lines.at(3).split('\t');
        QCOMPARE(header.size(), 23);
        QCOMPARE(header.first(), QStringLiteral("stage"));
        QCOMPARE(lines.at(4), QStringLiteral("# encoders: none"));
        const QStringList row = lines.at(5).split('\t');
        QCOMPARE(row.size(), 23);
        QCOMPARE(row.at(0), QStringLiteral("1"));
        QCOMPARE(row.at(1), QStringLiteral("1"));
        QCOMPARE(row.at(2), QStringLiteral("1")); // the video played through the stage
        QVERIFY2(row.at(3).toDouble() > 0, qPrintable(lines.at(5)));
        QCOMPARE(row.mid(16, 3), (QStringList{"-", "-", "-"})); // no recording
        QCOMPARE(row.at(19), QStringLiteral("-"));               // no streams
        QVERIFY2(QStringList({"OK", "STRAINED", "FAIL"}).contains(row.at(20)), qPrintable(lines.at(5)));
        if (lines.size() == 8) {
            QVERIFY2(lines.at(6).startsWith("# stage 1 could not add: "), qPrintable(lines.at(6)));
            QVERIFY2(!lines.at(6).contains("news bar"), qPrintable(lines.at(6))); // the news bar is there
        }
        const QString end = lines.last();
        QVERIFY2(end == "# end: all stages done" || end.startsWith("# end: frame clock under 85 % of "), qPrintable(end));
        const QByteArray logged = QByteArray("STRESS ").append(lines.at(5).toUtf8());
        QVERIFY2(QByteArray(run.err + home.logText()).contains(logged), run.err.constData());
    }
};

VASK_TEST_CLASS(BenchRunTest)
#include "tst_benchrun.moc"
