/*
 * Runs the built program as a child process with different renderer options and judges it by what
 * it prints, logs and writes. Both tests start from a fresh ProgramHome and force the xcb
 * platform. The first passes a short run's collected messages to text searches that tell which
 * compositor was picked and why; the second reads a benchmark report file by line position.
 */
#include "app/programrun.h"
#include "common/testmain.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QHash<QString, QString> kOnX11 = {{"QT_QPA_PLATFORM", "xcb"}};

// Joins standard output, standard error and the log file, so a search finds a line whichever of
// them the program wrote it to. The run ends itself through --quit-after, and entries in extra
// reach the child's environment.
QByteArray runMessages(const ProgramHome &home, const QStringList &args, const QHash<QString, QString> &extra)
{
    const ProgramRun run = runProgram(home, args + QStringList{"--quit-after", "2"}, VASK_BINARY, extra);
    return run.out + run.err + home.logText();
}

} // namespace

class GpuProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty missingShader means no shader is hidden. The Vulkan texts stop before the device
    // name, which differs between machines, so they are matched as prefixes.
    void rendererChoice_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("missingShader");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::addColumn<QByteArray>("compositor");
        const QByteArray fallback = "GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: ";
        QTest::addRow("rhi names back end and device")
            << QStringList{"--renderer", "rhi"} << QString()
            << QByteArrayList{"[Render] GPU compositor on Vulkan / "} << QByteArray("GPU (QRhi Vulkan / ");
        QTest::addRow("rhi without its shaders")
            << QStringList{"--renderer", "rhi"} << QStringLiteral(":/shaders/quad.frag.qsb")
            << QByteArrayList{QByteArray(fallback + "shader resources missing (:/shaders/quad.*.qsb)")} << QByteArray("CPU (QPainter)");
        QTest::addRow("rhi without a video shader")
            << QStringList{"--renderer", "rhi"} << QStringLiteral(":/shaders/process.frag.qsb")
            << QByteArrayList{QByteArray(fallback + "video shader resources missing (:/shaders/*.qsb)")}
            << QByteArray("CPU (QPainter)");
        // This machine has only software devices: the automatic choice is the CPU compositor.
        QTest::addRow("default on a software device")
            << QStringList{} << QString()
            << QByteArrayList{"software device refused", QByteArray(fallback + "QRhi device creation failed")}
            << QByteArray("CPU (QPainter)");
        // The blanks and capitals in the argument check that the renderer name is accepted
        // regardless of both. With no expected lines, this row also turns on the last check of the
        // test.
        QTest::addRow("cpu") << QStringList{"--renderer", " CPU "} << QString() << QByteArrayList{}
                             << QByteArray("CPU (QPainter)");
    }

    void rendererChoice()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, missingShader);
        QFETCH(QByteArrayList, expected);
        QFETCH(QByteArray, compositor);
        ProgramHome home;
        QHash<QString, QString> extra = kOnX11;
        if (!missingShader.isEmpty())
            extra.insert("VASK_MISSING_SHADER", missingShader);
        // The child reads its environment at start, so the missing shader has to be in extra
        // before this call.
        const QByteArray messages = runMessages(home, args, extra);
        // The fallback line is written in the program's UI language: Korean, or English here.
        for (QByteArray line : expected) {
            // The Korean text is searched first; replace() then changes line in place, which is
            // why the loop takes a copy. A line without that prefix stays as it was and is simply
            // searched twice.
            const bool found = messages.contains(line)
                || messages.contains(line.replace("GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: ",
                                                  "Cannot start the GPU renderer; switched to the CPU renderer: "));
            QVERIFY2(found, messages.constData());
        }
        QVERIFY2(messages.contains(QByteArray(QByteArray("[Render] compositor: ") + compositor)), messages.constData());
        // Asking for the CPU outright must not even touch a GPU device. The rows that fall back to
        // the CPU have expected lines and skip this, since they do try one.
        if (compositor.startsWith("CPU") && expected.isEmpty())
            QVERIFY(!messages.contains("GPU device"));
    }

    // One benchmark run measures both compositors, the active one first, and reports both.
    void benchmarkMeasuresBothRenderers_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<QStringList>("expectedRenderers");
        QTest::addRow("rhi, then cpu") << QStringLiteral("rhi")
                                       << QStringList{"renderer: GPU (QRhi Vulkan / ", "renderer: CPU (QPainter)"};
        QTest::addRow("cpu, then rhi") << QStringLiteral("cpu")
                                       << QStringList{"renderer: CPU (QPainter)", "renderer: GPU (QRhi Vulkan / "};
    }

    void benchmarkMeasuresBothRenderers()
    {
        QFETCH(QString, renderer);
        QFETCH(QStringList, expectedRenderers);
        ProgramHome home;
        const QString out = home.dir.filePath("bench.txt");
        const QString temp = home.dir.filePath("tmp");
        QVERIFY(QDir().mkpath(temp));
        // TMPDIR keeps the benchmark's temporary files inside the test's own home; the folder has
        // to exist before the program starts.
        QHash<QString, QString> extra = kOnX11;
        extra.insert("TMPDIR", temp);
        // Start-up, a second of each compositor and the report: a deadline for a loaded machine.
        const ProgramRun run = runProgram(home, {"--renderer", renderer, "--bench", "1", "--bench-out", out},
                                          VASK_BINARY, extra, 120000);
        // Checked before the exit code, which means nothing for a run that hit the deadline.
        QVERIFY2(run.finished, run.err.constData());
        QCOMPARE(run.exitCode, 0);
        QFile file(out);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), run.err.constData());
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList renderers;
        for (const QString &line : lines) {
            if (line.startsWith(QStringLiteral("renderer: ")))
                renderers << line;
        }
        QCOMPARE(renderers.size(), 2);
        // One shared line and two rounds of six make 13, once empty lines are skipped. The
        // duration lines below are found by position, so this size check also keeps those indexes
        // in range.
        QCOMPARE(lines.size(), 13);
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(renderers.at(i).startsWith(expectedRenderers.at(i)), qPrintable(renderers.at(i)));
            // Each round measured frames of its own.
            const QString duration = lines.at(4 + i * 6);
            // Index 4 for the first round and 10 for the second. The comma ends the number, so
            // only a count of exactly zero matches.
            QVERIFY2(duration.startsWith(QStringLiteral("duration: "))
                         && !duration.contains(QStringLiteral("frames: 0,")),
                     qPrintable(duration));
        }
        // The compositor the program chose is the one measured first.
        const QByteArray chosen = expectedRenderers.first().mid(10).toUtf8();
        // mid(10) cuts off "renderer: ", which is ten characters: "renderer: CPU (QPainter)"
        // becomes "CPU (QPainter)", the form used in the start-up message.
        QVERIFY2(run.err.contains(QByteArray(QByteArray("[Render] compositor: ") + chosen)),
                 run.err.constData());
    }
};

VASK_TEST_CLASS(GpuProgramTest)
#include "tst_gpuprogram.moc"
