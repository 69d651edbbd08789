#include "common/testmain.h"
#include "gpufixture.h"
#include "render/rawframefixture.h"
#include "render/renderfixture.h"

using namespace kelm;
using namespace gputest;
using namespace rawtest;
using namespace rendertest;

// Inputs whose source hands the media cache YUV frames are drawn by the GPU compositor with the
// same colours, in the same places, as by the CPU compositor; NV12 and I420 frames also from
// their planes, as when the GPU compositor draws the program.
class RhiRawFramesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void yuvInputsDrawLikeOnTheCpu_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("planes");
        for (RawPixelFormat format : kYuvFormats) {
            QTest::addRow("%s", qPrintable(formatName(format))) << int(format) << false;
            if (format == RawPixelFormat::Nv12 || format == RawPixelFormat::I420)
                QTest::addRow("%s planes", qPrintable(formatName(format))) << int(format) << true;
        }
    }
    void yuvInputsDrawLikeOnTheCpu()
    {
        QFETCH(int, format);
        QFETCH(bool, planes);
        const QSize out(64, 36);
        Production p({QColor(0, 0, 0)}, out);
        p.cache->setGpuPlanePath(planes);
        const QUuid key = addSplitYuvInput(p, RawPixelFormat(format), out);
        QVERIFY(!key.isNull());
        Scene scene;
        scene.input = key;

        const auto gpu = startGpu(p.cache.get(), out);
        if (!gpu)
            QSKIP("no GPU device");
        QCOMPARE(p.cache->rawFrame(key).isValid(), planes);
        const QImage got = gpuProgram(*gpu, scene, scene, 1);
        QCOMPARE(got.size(), out);
        QVERIFY2(pixelNear(got, 10, 10, QColor(255, 0, 0), 3), qPrintable(describePixel(got, 10, 10)));
        QVERIFY2(pixelNear(got, 50, 10, QColor(0, 0, 255), 3), qPrintable(describePixel(got, 50, 10)));
        QVERIFY2(pixelNear(got, 30, 34, QColor(255, 255, 255), 3), qPrintable(describePixel(got, 30, 34)));

        CpuCompositor cpu(p.cache.get(), out);
        QImage expected(out, QImage::Format_ARGB32_Premultiplied);
        cpu.paintScene(scene, expected);
        QPoint where;
        const int difference = largestChannelDifference(expected.convertToFormat(got.format()), got, &where);
        QVERIFY2(difference >= 0 && difference <= 3,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(difference).arg(where.x()).arg(where.y())));
    }
};

VASK_TEST_CLASS(RhiRawFramesTest)
#include "tst_rhirawframes.moc"
