/*
 * Drives RhiCompositor directly, without the program around it, and checks its pixels, upload
 * counts, thumbnails and frame delivery. A test puts solid pictures into a PictureSource, names
 * one in a Scene, renders and then reads back a pixel or a counter. Changing a picture gives it a
 * new serial, which is what the compositor's upload decisions are tested against. Frame numbers
 * are chosen with care, because uploads of unseen inputs and thumbnails both run on a six-frame
 * cycle.
 */
#include "common/testmain.h"
#include "gpufixture.h"

using namespace kelm;
using namespace gputest;

namespace {

constexpr QSize kOut(160, 90);

// The simplest scene with a picture: one main input and everything else at its default.
Scene showing(const QUuid &input)
{
    Scene s;
    s.input = input;
    return s;
}

// Restores an environment variable when the test ends.
struct ScopedEnvironment
{
    QByteArray name;
    ScopedEnvironment(const char *n, const QByteArray &value) : name(n) { qputenv(n, value); }
    ~ScopedEnvironment() { qunsetenv(name.constData()); }
};

} // namespace

class RhiCompositorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Even two empty scenes must go through a complete GPU frame: the end-frame count reaches 1
    // with nothing to draw.
    void startedCompositorAnswers()
    {
        PictureSource source;
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        QVERIFY(gpu->continuous());
        QVERIFY(gpu->cpuImage(false) == nullptr && gpu->cpuImage(true) == nullptr);
        const CompositorStats stats = gpu->stats();
        QCOMPARE(stats.gpuMs, -1.0); // no GPU timestamps in this Qt
        QCOMPARE(stats.videoMemoryTotal, qint64(-1));
        QVERIFY(!stats.device.isEmpty());
        QCOMPARE(gpu->name(), QStringLiteral("GPU (QRhi %1)").arg(stats.device));
        gpu->render(Scene(), Scene(), 0, 0);
        QCOMPARE(gpu->stats().endFrameCount, quint64(1));
    }

    // A missing quad shader and a missing video shader give different messages, and the message
    // names the group, not the single file.
    void missingShaderStopsStart_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("message");
        const QString quad = QStringLiteral("shader resources missing (:/shaders/quad.*.qsb)");
        const QString video = QStringLiteral("video shader resources missing (:/shaders/*.qsb)");
        QTest::addRow("vertex") << QStringLiteral(":/shaders/quad.vert.qsb") << quad;
        QTest::addRow("fragment") << QStringLiteral(":/shaders/quad.frag.qsb") << quad;
        QTest::addRow("picture pipeline vertex") << QStringLiteral(":/shaders/video.vert.qsb") << video;
        QTest::addRow("picture pipeline process") << QStringLiteral(":/shaders/process.frag.qsb") << video;
        QTest::addRow("picture pipeline layer") << QStringLiteral(":/shaders/layer.frag.qsb") << video;
    }

    void missingShaderStopsStart()
    {
        QFETCH(QString, missing);
        QFETCH(QString, message);
        // Set before init(), the call whose shader lookup it has to affect.
        ScopedEnvironment env("VASK_MISSING_SHADER", missing.toUtf8());
        PictureSource source;
        // Built by hand instead of through startGpu(), which would hide the failed object behind a
        // null pointer. The calls after the failure need that object.
        RhiCompositor gpu(&source, kOut);
        gpu.setAllowSoftwareDevice(true);
        QString error;
        QVERIFY(!gpu.init(&error));
        QCOMPARE(error, message);
        QVERIFY(gpu.rhi() == nullptr);
        QVERIFY(gpu.createMonitorWindow(0) == nullptr);
        gpu.render(showing(source.add(solidPicture(kOut, Qt::red))), Scene(), 1, 0); // does nothing
        gpu.releaseResources(); // a second release frees nothing twice
    }

    void softwareDeviceRefusedUnlessAsked()
    {
        PictureSource source;
        RhiCompositor gpu(&source, kOut);
        QString error;
        // Software devices are not allowed here, so success means real hardware answered and the
        // refusal cannot be tested.
        const bool started = gpu.init(&error);
        // This machine has no GPU: only llvmpipe and lavapipe answer.
        if (started)
            QSKIP("a hardware device is present");
        QCOMPARE(error, QStringLiteral("QRhi device creation failed"));
    }

    // Gives each kind of reference its own key, so a missing key in the result points at the path
    // that was not followed. The two scenes are searched as one: a layer named by the program
    // leads on through a record held by the preview.
    void neededInputsFollowReferences()
    {
        const QUuid main = QUuid::createUuid(), target = QUuid::createUuid(), overlay = QUuid::createUuid(),
                    mix = QUuid::createUuid(), mixInput = QUuid::createUuid(), mixOverlay = QUuid::createUuid(),
                    layer = QUuid::createUuid(), layerOfLayer = QUuid::createUuid(), previewOnly = QUuid::createUuid(),
                    unrelated = QUuid::createUuid();
        Scene program;
        program.input = main;
        program.target = target;
        SceneItem item;
        item.input = overlay;
        program.items << item;
        // The null third key must not show up in the result.
        program.subMixes << SceneSubMix{mix, mixInput, QUuid(), 0.0, QString()};
        item.input = mixOverlay;
        program.mixItems.insert(mix, {item});
        SceneInput withLayer;
        withLayer.layers[3].input = layer;
        program.inputs.insert(overlay, withLayer);
        // A record in inputs is no reference by itself. Nothing points at this key, so it must be
        // left out.
        program.inputs.insert(unrelated, SceneInput());
        Scene preview = showing(previewOnly);
        SceneInput layerInput;
        layerInput.source = layerOfLayer; // found through the preview's record of the layer
        preview.inputs.insert(layer, layerInput);

        // Set equality checks both directions: nine of the ten keys are needed, and unrelated is
        // the one that stays away.
        const QSet<QUuid> needed = RhiCompositor::neededInputs(program, preview);
        QCOMPARE(needed, (QSet<QUuid>{main, target, overlay, mix, mixInput, mixOverlay, layer, layerOfLayer, previewOnly}));
    }

    // Two frames with the same serial cost one upload. put() raises the serial, so the third frame
    // makes it two, and the pixel shows that the new picture really arrived.
    void unchangedSerialIsNotUploadedAgain()
    {
        PictureSource source;
        const QUuid key = source.add(solidPicture(kOut, Qt::red));
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        gpu->render(showing(key), Scene(), 1, 0);
        gpu->render(showing(key), Scene(), 2, 0);
        QCOMPARE(gpu->inputUploadCount(key), quint64(1));
        source.put(key, solidPicture(kOut, Qt::green));
        const QImage got = gpuProgram(*gpu, showing(key), Scene(), 3);
        QCOMPARE(gpu->inputUploadCount(key), quint64(2));
        QVERIFY(channelsNear(got.pixel(80, 45), Qt::green, 1));
    }

    // An input nobody shows changes every frame; it is uploaded one frame in six.
    void unseenInputUploadIsPaced()
    {
        PictureSource source;
        const QUuid shown = source.add(solidPicture(kOut, Qt::red));
        const QUuid unseen = source.add(solidPicture(kOut, Qt::blue));
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        gpu->render(showing(shown), Scene(), 0, 0); // first upload of both
        QCOMPARE(gpu->inputUploadCount(unseen), quint64(1));
        QList<quint64> uploadFrames;
        for (quint64 frame = 1; frame <= 12; ++frame) {
            // Each put() raises the serial, so an upload is due at every frame and only the pacing
            // can hold it back.
            source.put(unseen, solidPicture(kOut, QColor(0, 0, int(frame))));
            const quint64 before = gpu->inputUploadCount(unseen);
            gpu->render(showing(shown), Scene(), frame, 0);
            if (gpu->inputUploadCount(unseen) != before)
                uploadFrames << frame;
        }
        // Twelve consecutive frames hold exactly two with (frame + hash) % 6 == 0. If the hash
        // leaves remainder 4, for instance, those are frames 2 and 8. The hash in the sum lets
        // different inputs fall on different frames.
        QCOMPARE(uploadFrames.size(), 2);
        for (quint64 frame : uploadFrames)
            QCOMPARE((frame + qHash(unseen, 0)) % 6, quint64(0));
        // Once shown it is uploaded at the next frame.
        source.put(unseen, solidPicture(kOut, Qt::yellow));
        // Picks a frame on which pacing alone would not upload. With remainder 5, 13 + 5 = 18 is
        // on the pace and 14 is taken; otherwise 13 serves. Yellow can then only come from the
        // input being shown.
        const quint64 offPace = (13 + qHash(unseen, 0)) % 6 != 0 ? 13 : 14;
        const QImage got = gpuProgram(*gpu, showing(unseen), Scene(), offPace);
        QVERIFY(channelsNear(got.pixel(10, 10), Qt::yellow, 1));
    }

    // The source claims only part of the picture changed: only that part reaches the GPU, unless
    // the region is too fragmented and the whole picture goes.
    void dirtyRegionUploadsOnlyItsRectangles_data()
    {
        QTest::addColumn<int>("rectangles");
        QTest::addColumn<bool>("whole");
        QTest::addRow("32 rectangles") << 32 << false;
        QTest::addRow("33 rectangles") << 33 << true;
    }

    // The source hands over a fully blue picture but declares only the small rectangles dirty. A
    // pixel outside them therefore tells the two cases apart: still red after a partial upload,
    // blue after a whole one.
    void dirtyRegionUploadsOnlyItsRectangles()
    {
        QFETCH(int, rectangles);
        QFETCH(bool, whole);
        PictureSource source;
        const QUuid key = source.add(solidPicture(kOut, Qt::red));
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        gpu->render(showing(key), Scene(), 1, 0);
        QRegion dirty;
        for (int i = 0; i < rectangles; ++i)
            dirty += QRect((i % 8) * 20, (i / 8) * 10, 10, 5); // apart, so the region keeps every one
        // Guards the premise: QRegion merges touching rectangles, which would lower the count and
        // miss the limit between 32 and 33.
        QCOMPARE(dirty.rectCount(), rectangles);
        // The new serial directly follows the uploaded one; for a larger gap PictureSource reports
        // no known region and the partial path would not be tested.
        source.put(key, solidPicture(kOut, Qt::blue), dirty);
        const QImage got = gpuProgram(*gpu, showing(key), Scene(), 2);
        QVERIFY(channelsNear(got.pixel(2, 2), Qt::blue, 1));            // inside the first rectangle
        // Columns end at x = 149 and the lowest row, at y = 40 for the 33rd rectangle, ends at 44,
        // so (150, 85) is clear of them all.
        QCOMPARE(channelsNear(got.pixel(150, 85), Qt::blue, 1), whole); // outside every one
    }

    void formatChangeReplacesTexture()
    {
        PictureSource source;
        const QUuid key = source.add(solidPicture(kOut, QColor(200, 10, 10), QImage::Format_RGBA8888));
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        QVERIFY(channelsNear(gpuProgram(*gpu, showing(key), Scene(), 1).pixel(5, 5), QColor(200, 10, 10), 1));
        // The dirty region covers just the top left 4 x 4 pixels. Blue at (100, 60) thus proves
        // that the region was ignored.
        source.put(key, solidPicture(kOut, QColor(10, 10, 200), QImage::Format_ARGB32), QRegion(0, 0, 4, 4));
        // A new texture takes the whole picture, whatever the dirty region says.
        QVERIFY(channelsNear(gpuProgram(*gpu, showing(key), Scene(), 2).pixel(100, 60), QColor(10, 10, 200), 1));
        QCOMPARE(gpu->inputUploadCount(key), quint64(2));
    }

    void removedInputLosesTextureAndThumbnail()
    {
        PictureSource source;
        const QUuid key = source.add(solidPicture(kOut, Qt::red));
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        gpu->setThumbnailSize(QSize(32, 18));
        // Frame 6 is on the thumbnail cycle, so a thumbnail exists before the input goes away.
        gpu->render(showing(key), Scene(), 6, 0);
        QVERIFY(!gpu->inputPicture(key).isNull());
        const quint64 counter = gpu->thumbnailCounter();
        source.remove(key);
        // Frame 7 is off the cycle: the thumbnail has to go with its input, not wait for the next
        // round. The scene still names the removed key and must draw plain black.
        const QImage got = gpuProgram(*gpu, showing(key), Scene(), 7);
        QVERIFY(!gpu->hasInputTexture(key));
        QVERIFY(gpu->inputPicture(key).isNull());
        QVERIFY(gpu->thumbnailCounter() != counter);
        QVERIFY(channelsNear(got.pixel(80, 45), Qt::black, 0));
    }

    void thumbnailsFollowPictureAndMirror()
    {
        PictureSource source;
        QImage halves = solidPicture(kOut, Qt::red);
        // The temporary painter ends with this statement, so the picture is finished before the
        // source takes it.
        QPainter(&halves).fillRect(QRect(80, 0, 80, 90), Qt::blue);
        const QUuid key = source.add(halves);
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        // Frame 6 would be due for a thumbnail, so only the unset size can explain the null
        // picture.
        gpu->render(showing(key), Scene(), 6, 0);
        QVERIFY(gpu->inputPicture(key).isNull()); // no size yet: no thumbnails
        gpu->setThumbnailSize(QSize(32, 18));
        gpu->render(showing(key), Scene(), 7, 0);
        QVERIFY(gpu->inputPicture(key).isNull()); // only every sixth frame
        gpu->render(showing(key), Scene(), 12, 0);
        QImage thumb = gpu->inputPicture(key);
        QCOMPARE(thumb.size(), QSize(32, 18));
        QCOMPARE(thumb.format(), QImage::Format_RGBA8888_Premultiplied);
        // The thumbnail is a fifth of the picture, which puts the colour edge at x = 16. Columns 2
        // and 29 lie far from it, where scaling cannot blend the halves.
        QVERIFY(channelsNear(thumb.pixel(2, 9), Qt::red, 2));
        QVERIFY(channelsNear(thumb.pixel(29, 9), Qt::blue, 2));

        Scene mirrored = showing(key);
        mirrored.mirroredInputs << key;
        const quint64 counter = gpu->thumbnailCounter();
        // The serial is unchanged, so the redraw has to come from the mirror flag. Frames 18, 24,
        // 30 and 36 are all multiples of six, which rules out pacing as a reason for any result
        // below.
        gpu->render(mirrored, Scene(), 18, 0);
        QVERIFY(gpu->thumbnailCounter() != counter);
        thumb = gpu->inputPicture(key);
        QVERIFY(channelsNear(thumb.pixel(2, 9), Qt::blue, 2));
        // Mirror cleared: drawn again although the picture did not change.
        gpu->render(showing(key), Scene(), 24, 0);
        QVERIFY(channelsNear(gpu->inputPicture(key).pixel(2, 9), Qt::red, 2));
        // Unchanged picture and mirror: no new thumbnail.
        const quint64 settled = gpu->thumbnailCounter();
        gpu->render(showing(key), Scene(), 30, 0);
        QCOMPARE(gpu->thumbnailCounter(), settled);

        // Clearing the size moves the counter at once, before another frame is rendered.
        gpu->setThumbnailSize(QSize());
        QVERIFY(gpu->thumbnailCounter() != settled);
        gpu->render(showing(key), Scene(), 36, 0);
        QVERIFY(gpu->inputPicture(key).isNull());
    }

    void framesReachCallbackInOrder()
    {
        PictureSource source;
        const QUuid key = source.add(solidPicture(kOut, Qt::red));
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        QList<quint64> frames;
        QList<qint64> times;
        gpu->setFrameCallback([&](const CpuFrame &f) {
            frames << f.frame;
            times << f.timeNs;
            // A failed comparison returns from the lambda alone; the failure is still recorded and
            // the test runs on.
            QCOMPARE(f.image.size(), kOut);
        });
        for (quint64 frame : {3, 4, 9})
            gpu->render(showing(key), Scene(), frame, qint64(frame) * 40);
        // Read straight after the loop without waiting: each frame must be delivered by the time
        // its render() returns. Gaps in the numbers are kept, and times pass through unchanged,
        // such as 3 * 40 = 120.
        QCOMPARE(frames, (QList<quint64>{3, 4, 9}));
        QCOMPARE(times, (QList<qint64>{120, 160, 360}));
        gpu->setFrameCallback({});
        gpu->render(showing(key), Scene(), 10, 0);
        QCOMPARE(frames.size(), 3);
    }

    // A delivered frame keeps its picture after later frames were rendered.
    void deliveredFrameOwnsItsBytes()
    {
        PictureSource source;
        const QUuid red = source.add(solidPicture(kOut, Qt::red));
        const QUuid blue = source.add(solidPicture(kOut, Qt::blue));
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        QList<CpuFrame> kept;
        // Copying a CpuFrame copies a QImage, which can share its pixels. If the second frame were
        // read back into the same memory, kept[0] would turn blue.
        gpu->setFrameCallback([&kept](const CpuFrame &f) { kept << f; });
        gpu->render(showing(red), Scene(), 1, 0);
        gpu->render(showing(blue), Scene(), 2, 0);
        QCOMPARE(kept.size(), 2);
        QVERIFY(channelsNear(kept[0].image.pixel(10, 10), Qt::red, 0));
        QVERIFY(channelsNear(kept[1].image.pixel(10, 10), Qt::blue, 0));
    }

    void subMixTargetsFollowProgramScene()
    {
        PictureSource source;
        const QUuid a = source.add(solidPicture(kOut, Qt::red));
        const QUuid mix = QUuid::createUuid();
        auto gpu = startGpu(&source, kOut);
        QVERIFY(gpu);
        // The program shows the mix, not the input, so red at the output proves that the mix was
        // drawn first and then used as a picture.
        Scene program = showing(mix);
        program.subMixes << SceneSubMix{mix, a, QUuid(), 0.0, QString()};
        Scene preview = showing(a);
        preview.subMixes << SceneSubMix{QUuid::createUuid(), a, QUuid(), 0.0, QString()};
        QVERIFY(channelsNear(gpuProgram(*gpu, program, preview, 1).pixel(40, 40), Qt::red, 0));
        QVERIFY(gpu->hasMixTarget(mix));
        QVERIFY(!gpu->hasMixTarget(preview.subMixes[0].mix)); // preview mixes get none
        // The scene still names the mix but no longer defines it, so its target must be dropped.
        const QImage got = gpuProgram(*gpu, showing(mix), Scene(), 2);
        QVERIFY(!gpu->hasMixTarget(mix));
        QVERIFY(channelsNear(got.pixel(40, 40), Qt::black, 0)); // no picture left for the key
    }
};

VASK_TEST_CLASS(RhiCompositorTest)
#include "tst_rhicompositor.moc"
