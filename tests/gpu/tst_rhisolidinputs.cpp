#include "common/testmain.h"
#include "gpufixture.h"
#include "render/renderfixture.h"

using namespace kelm;
using namespace gputest;
using namespace rendertest;

// Colour and Blank inputs reach the GPU as 2x2 stand-ins: every way of drawing one gives the
// pixels of the full picture it stands for, scaled down from the cache's size too.
class RhiSolidInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void solidInputsDrawLikeTheirFullPictures()
    {
        SolidInputs in;
        FullPictures full(*in.p.cache);
        const auto scenes = solidInputScenes();
        // One device at a time (a second Vulkan instance in the process does not outlive the
        // first), each drawing every scene.
        const auto renderAll = [&](FrameSource *source) {
            QList<QImage> pictures;
            if (const auto gpu = startGpu(source, QSize(250, 141))) {
                for (const auto &[name, make] : scenes) {
                    const Scene scene = make(in);
                    pictures << gpuProgram(*gpu, scene, scene, quint64(pictures.size() + 1));
                }
            }
            return pictures;
        };
        const QList<QImage> expected = renderAll(&full);
        const QList<QImage> got = renderAll(in.p.cache.get());
        QCOMPARE(expected.size(), scenes.size());
        QCOMPARE(got.size(), scenes.size());
        for (qsizetype i = 0; i < scenes.size(); ++i) {
            QVERIFY(!expected.at(i).isNull());
            const QString difference = pictureDifference(expected.at(i), got.at(i));
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QLatin1String(scenes.at(i).first) + QStringLiteral(": ") + difference));
        }
    }
};

VASK_TEST_CLASS(RhiSolidInputsTest)
#include "tst_rhisolidinputs.moc"
