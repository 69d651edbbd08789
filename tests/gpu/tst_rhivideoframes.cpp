/*
 * Drives the GPU video pipeline through whole frames and checks what it keeps, rebuilds, places
 * and refuses. A test registers raw pictures with setRaw, calls frame with the settings of the
 * inputs, then looks at pictureVersion and pictureBindings or at pixels read back. Versions reveal
 * caching: an unchanged number means the picture was reused, a new one that it was made again. A
 * second class covers the folding of LUT strips into grids and the refusal of staging read-back,
 * and needs no device.
 */
#include "common/testmain.h"
#include "gpu/videofixture.h"
#include "render/gpu/videolutgrid.h"
#include "render/gpu/stagingreadback.h"
#include "render/video/lut3d.h"

#include <QTest>

using namespace kelm;
using namespace gpuvideotest;

namespace {

QImage rhiFramesSolid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Left half one colour, right half another: shows a left-right flip.
QImage rhiFramesHalves(QSize size, QColor left, QColor right)
{
    // Filled with the right colour first, then columns below width / 2 are overwritten: 0 to 7 of
    // 16. With an odd width the middle column keeps the right colour.
    QImage image = rhiFramesSolid(size, right);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixelColor(x, y, left);
    return image;
}

// Compares alpha as well as colour, so a transparent pixel does not pass for an opaque one.
bool rhiFramesNear(QRgb a, QRgb b, int tolerance = 2)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace

// Frame cycle, caches and composition of the GPU video pipeline.
class TestRhiVideoFrames : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VideoGpu> gpu;
    // 16:9, the same shape as the 16x9 raw pictures used below, so those fill it without bars.
    const QSize output = QSize(64, 36);

private slots:
    void init()
    {
        // A new pipeline for each test, so cached pictures and versions from one test cannot
        // affect the next.
        gpu = std::make_unique<VideoGpu>();
        if (!gpu->ready())
            QSKIP(qPrintable(gpu->problem));
    }
    void cleanup() { gpu.reset(); }

    void plainInputsPassThrough()
    {
        const QUuid plain = QUuid::createUuid();
        gpu->setRaw(plain, rhiFramesSolid(QSize(8, 8), Qt::red));
        gpu->frame({}, output);
        // Having a raw picture is not enough: an input that was in no frame has version 0.
        QCOMPARE(gpu->video->pictureVersion(plain), quint64(0));
        gpu->frame({{plain, SceneInput()}}, output);
        // A raw picture shown as it is: the compositor draws its own texture.
        QVERIFY(!gpu->video->pictureBindings(plain));
        QCOMPARE(gpu->video->pictureVersion(plain), quint64(0));
        // No raw picture, no layers: no picture at all.
        const QUuid empty = QUuid::createUuid();
        SceneInput adjusted;
        // Gives the pipeline something to process, so that only the lack of a source can explain
        // the missing picture.
        adjusted.adjust.saturation = 10;
        gpu->frame({{empty, adjusted}}, output);
        QVERIFY(!gpu->video->pictureBindings(empty));
    }

    void processedPictureIsCachedUntilSomethingChanges()
    {
        const QUuid key = QUuid::createUuid();
        // Keeps the texture pointer for forgetTexture further down. The raw version 5 is part of
        // what decides whether the cached picture still holds.
        QRhiTexture *raw = gpu->setRaw(key, rhiFramesSolid(QSize(8, 8), Qt::red), 5);
        SceneInput input;
        input.adjust.saturation = -100;
        gpu->frame({{key, input}}, output);
        const quint64 first = gpu->video->pictureVersion(key);
        // Versions of processed pictures are at least 2^48 (281474976710656), far above the raw
        // versions 5 and 6 used here, so the two ranges do not meet.
        QVERIFY(first >= (quint64(1) << 48));
        QVERIFY(gpu->video->pictureBindings(key));
        gpu->frame({{key, input}}, output);
        QCOMPARE(gpu->video->pictureVersion(key), first);
        // A position change alone keeps the processed picture but makes a new composite.
        input.position.zoomX = 0.5;
        gpu->frame({{key, input}}, output);
        const quint64 composed = gpu->video->pictureVersion(key);
        QVERIFY(composed != first);
        gpu->frame({{key, input}}, output);
        // The composite is cached as well: the same position again gives the same version.
        QCOMPARE(gpu->video->pictureVersion(key), composed);
        // A new raw version renders again.
        gpu->raws[key].version = 6;
        gpu->frame({{key, input}}, output);
        QVERIFY(gpu->video->pictureVersion(key) != composed);
        // Forgetting the texture renders again even with the same address and version.
        const quint64 before = gpu->video->pictureVersion(key);
        // The texture stays registered under the same key and version, so without this call the
        // next frame would reuse the cached picture.
        gpu->video->forgetTexture(raw);
        gpu->frame({{key, input}}, output);
        QVERIFY(gpu->video->pictureVersion(key) != before);
    }

    void unusedEntriesAreFreedAndRebuilt()
    {
        const QUuid key = QUuid::createUuid();
        const QUuid other = QUuid::createUuid();
        gpu->setRaw(key, rhiFramesSolid(QSize(8, 8), Qt::blue));
        gpu->setRaw(other, rhiFramesSolid(QSize(8, 8), Qt::green));
        SceneInput input;
        input.adjust.red = 50;
        gpu->frame({{key, input}}, output);
        const quint64 first = gpu->video->pictureVersion(key);
        // Frames that leave key out let its entry age; after 301 of them it has been dropped. The
        // input other keeps the frames from being empty.
        for (int i = 0; i < 301; ++i)
            gpu->frame({{other, SceneInput()}}, output);
        const QHash<QUuid, QImage> read = gpu->frame({{key, input}}, output, {key});
        QVERIFY(gpu->video->pictureVersion(key) != first);
        // Pure blue with 50 added to red is (50, 0, 255), so the rebuilt picture has the right
        // content and not just a new version.
        QVERIFY(rhiFramesNear(read.value(key).pixel(3, 3), qRgb(50, 0, 255)));
    }

    void quadsBeyondTheFrameLimitAreRefused()
    {
        // 513 processed inputs: the last one asks for quad 513 and stays unprocessed.
        QHash<QUuid, SceneInput> inputs;
        SceneInput input;
        // Any setting that forces processing would do; here each input takes one quad, so 513
        // inputs go one past the limit of 512.
        input.adjust.green = 255;
        for (int i = 0; i < 513; ++i) {
            const QUuid key = QUuid::createUuid();
            gpu->setRaw(key, rhiFramesSolid(QSize(2, 2), Qt::black));
            inputs.insert(key, input);
        }
        gpu->frame(inputs, output);
        int processed = 0;
        // QHash has no fixed order, so which input is left out can differ between runs. Only the
        // number is checked.
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
            processed += gpu->video->pictureBindings(it.key()) ? 1 : 0;
        QCOMPARE(processed, 512);
        // The next frame processes the one left out and reuses the rest.
        gpu->frame(inputs, output);
        processed = 0;
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
            processed += gpu->video->pictureBindings(it.key()) ? 1 : 0;
        QCOMPARE(processed, 513);
    }

    void positionPlacesThePicture()
    {
        const QUuid key = QUuid::createUuid();
        gpu->setRaw(key, rhiFramesSolid(QSize(16, 9), Qt::red));
        SceneInput input;
        input.position.zoomX = 0.5;
        input.position.zoomY = 0.5;
        const QImage picture = gpu->frame({{key, input}}, output, {key}).value(key);
        // A placed picture takes the size of the output, not that of its 16x9 source.
        QCOMPARE(picture.size(), output);
        // Half of 64x36 is 32x18, which centred covers x 16 to 47 and y 9 to 26. The point (32,
        // 18) falls inside; (4, 4) and (60, 32) fall in the clear surround.
        QVERIFY(rhiFramesNear(picture.pixel(32, 18), qRgb(255, 0, 0)));
        QCOMPARE(qAlpha(picture.pixel(4, 4)), 0);
        QCOMPARE(qAlpha(picture.pixel(60, 32)), 0);
    }

    void layersDrawOverTransparencyAndMirror()
    {
        // An input without a picture of its own shows its layer; the mirrored layer is flipped.
        const QUuid host = QUuid::createUuid();
        const QUuid layer = QUuid::createUuid();
        gpu->setRaw(layer, rhiFramesHalves(QSize(16, 8), Qt::red, Qt::green));
        SceneInput input;
        input.layers[0].input = layer;
        // The layer's own input has to be in the frame too, here with default settings; host has
        // no raw picture.
        const QHash<QUuid, SceneInput> inputs{{host, input}, {layer, SceneInput()}};
        QImage picture = gpu->frame(inputs, output, {host}).value(host);
        QCOMPARE(picture.size(), output);
        QVERIFY(rhiFramesNear(picture.pixel(8, 18), qRgb(255, 0, 0)));
        QVERIFY(rhiFramesNear(picture.pixel(56, 18), qRgb(0, 255, 0)));
        // The fourth argument names the inputs to mirror. The settings are the same as in the
        // frame before, so a composite reused from it would show the halves unflipped and fail
        // here.
        picture = gpu->frame(inputs, output, {host}, {layer}).value(host);
        QVERIFY(rhiFramesNear(picture.pixel(8, 18), qRgb(0, 255, 0)));
        QVERIFY(rhiFramesNear(picture.pixel(56, 18), qRgb(255, 0, 0)));
    }

    void layerBorderIsPaintedInside()
    {
        const QUuid host = QUuid::createUuid();
        const QUuid layer = QUuid::createUuid();
        gpu->setRaw(layer, rhiFramesSolid(QSize(16, 9), Qt::blue));
        SceneInput input;
        input.layers[0].input = layer;
        input.layers[0].position.border = true;
        input.layers[0].position.borderThickness = 4;
        input.layers[0].position.borderColour = QColor(Qt::yellow);
        const QImage picture =
            gpu->frame({{host, input}, {layer, SceneInput()}}, output, {host}).value(host);
        // The layer fills the output, so yellow at x = 1 means the border takes up the picture's
        // own edge instead of lying outside it. The centre stays blue.
        QVERIFY(rhiFramesNear(picture.pixel(1, 18), qRgb(255, 255, 0)));
        QVERIFY(rhiFramesNear(picture.pixel(32, 18), qRgb(0, 0, 255)));
    }

    void selfLayerStopsAtTheThirdDepth()
    {
        const QUuid key = QUuid::createUuid();
        gpu->setRaw(key, rhiFramesSolid(QSize(16, 9), Qt::white));
        SceneInput input;
        // The input is its own layer, so composing it would never end without a depth limit.
        // Getting past the frame call is itself part of the test.
        input.layers[0].input = key;
        input.layers[0].position.zoomX = 0.5;
        input.layers[0].position.zoomY = 0.5;
        const QImage picture = gpu->frame({{key, input}}, output, {key}).value(key);
        QCOMPARE(picture.size(), output);
        // The half-size layer starts at x = 16, y = 9, so this corner shows the input's own
        // picture beneath it.
        QVERIFY(rhiFramesNear(picture.pixel(2, 2), qRgb(255, 255, 255)));
    }

    void releaseEmptiesThePipeline()
    {
        const QUuid key = QUuid::createUuid();
        gpu->setRaw(key, rhiFramesSolid(QSize(8, 8), Qt::red));
        SceneInput input;
        input.adjust.blue = 100;
        gpu->frame({{key, input}}, output);
        QVERIFY(gpu->video->pictureBindings(key));
        // Drops the pipeline's pictures but not the fixture's raw texture, device, quad buffer or
        // sampler. That is why initialize can be given the same objects again and the picture
        // returns without another setRaw.
        gpu->video->releaseResources();
        QVERIFY(!gpu->video->pictureBindings(key));
        // Uninitialised: frames record nothing.
        gpu->frame({{key, input}}, output);
        QVERIFY(!gpu->video->pictureBindings(key));
        QString error;
        QVERIFY(gpu->video->initialize(gpu->rhi.get(), gpu->quadBuffer.get(), 96, gpu->quadSampler.get(), &error));
        gpu->frame({{key, input}}, output);
        QVERIFY(gpu->video->pictureBindings(key));
    }
};

// LUT pictures too wide for the device fold into rows; Direct3D read-back is never available.
class TestVideoLutGrid : public QObject
{
    Q_OBJECT

private slots:
    void narrowStripStaysOneRow()
    {
        video::Lut3D lut;
        lut.size = 4;
        // Room for 64 entries of three floats. The values do not matter, since only the layout is
        // checked.
        lut.data.resize(4 * 4 * 4 * 3);
        const QImage strip = video::lutStripImage(lut);
        // Four slices of width 4 make a strip of 16, exactly the limit, so a width equal to the
        // limit still counts as fitting.
        const video::LutGrid grid = video::lutGridImage(strip, 4, 16);
        QCOMPARE(grid.tilesPerRow, 4);
        QCOMPARE(grid.rows, 1);
        QCOMPARE(grid.image, strip);
    }
    void wideStripFoldsIntoRows()
    {
        const int n = 5;
        video::Lut3D lut;
        lut.size = n;
        // Red changes fastest, then green, then blue, the order lutStripImage reads.
        for (int b = 0; b < n; ++b)
            for (int g = 0; g < n; ++g)
                for (int r = 0; r < n; ++r)
                    lut.data << r / 4.0f << g / 4.0f << b / 4.0f;
        const QImage strip = video::lutStripImage(lut);
        // The strip is 25x5 and the limit 15, so 15 / 5 = 3 slices go in a row and five slices
        // need two rows, the second one only partly filled.
        const video::LutGrid grid = video::lutGridImage(strip, n, 15);
        QCOMPARE(grid.tilesPerRow, 3);
        QCOMPARE(grid.rows, 2);
        // Slice 4, for example, lands in column 1 of row 1, so its texel (3, 1) is at (8, 6) in
        // the grid and at (23, 1) in the strip.
        QCOMPARE(grid.image.size(), QSize(15, 10));
        // Slice b sits at column (b % 3) x n, row (b / 3) x n; red across, green down.
        for (int b = 0; b < n; ++b)
            QCOMPARE(grid.image.pixelColor((b % 3) * n + 3, (b / 3) * n + 1), strip.pixelColor(b * n + 3, 1));
        // Five rows of one slice would need 25 lines: too many for 9, refused.
        QVERIFY(video::lutGridImage(strip, n, 9).image.isNull());
        // With a limit of 4 not even one slice of width 5 fits, so there is no row length to fold
        // by and the result is a null image.
        QVERIFY(video::lutGridImage(strip, n, 4).image.isNull());
    }
    void stagingReadbackIsNeverAvailable()
    {
        video::StagingReadback readback(nullptr);
        QVERIFY(!readback.isAvailable());
        // The callback holds a copy of guard, so the use count shows whether the callback still
        // exists somewhere.
        auto guard = std::make_shared<int>(0);
        bool called = false;
        QVERIFY(!readback.copyTexture(nullptr, [guard, &called](QByteArray, QSize) { called = true; }));
        QCOMPARE(guard.use_count(), 1); // the refused completion is gone
        // A refused copy must leave nothing queued: polling afterwards does not run the callback.
        readback.poll(true);
        QVERIFY(!called);
    }
};

VASK_TEST_CLASS(TestRhiVideoFrames)
VASK_TEST_CLASS(TestVideoLutGrid)
#include "tst_rhivideoframes.moc"
