#include "app/programrun.h"
#include "common/testmain.h"

#include <QTest>

namespace {

const QHash<QString, QString> kOnX11 = {{"QT_QPA_PLATFORM", "xcb"}};

QByteArray runMessages(const ProgramHome &home, const QStringList &args, const QHash<QString, QString> &extra)
{
    const ProgramRun run = runProgram(home, args + QStringList{"--quit-after", "2", "--no-api"}, VASK_BINARY, extra);
    return run.out + run.err + home.logText();
}

} // namespace

class GpuProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        // This machine has only software devices: the automatic choice is the CPU compositor.
        QTest::addRow("default on a software device")
            << QStringList{} << QString()
            << QByteArrayList{"software device refused", QByteArray(fallback + "QRhi device creation failed")}
            << QByteArray("CPU (QPainter)");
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
        const QByteArray messages = runMessages(home, args, extra);
        for (const QByteArray &line : expected)
            QVERIFY2(messages.contains(line), messages.constData());
        QVERIFY2(messages.contains(QByteArray(QByteArray("[Render] compositor: ") + compositor)), messages.constData());
        if (compositor.startsWith("CPU") && expected.isEmpty())
            QVERIFY(!messages.contains("GPU device"));
    }
};

VASK_TEST_CLASS(GpuProgramTest)
#include "tst_gpuprogram.moc"
