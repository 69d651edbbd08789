/*
 * Runs a picture and a set of SceneInput settings through both the GPU pipeline and
 * video::processPicture, then compares the two results channel by channel. The helpers paint the
 * pictures and write the LUT and mask files, the _data methods supply the settings, and
 * bothPictures does the two runs. One VideoGpu, made in initTestCase, and one temporary folder
 * serve the whole class, so inputs get fresh ids to stay apart. Colour steps must agree within 2
 * levels; blur and mosaic rows carry their own looser limits.
 */
#include "common/testmain.h"
#include "gpu/videofixture.h"
#include "render/video/processpicture.h"

#include <QDateTime>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// Lets the data tables carry a SceneInput as a column. The macro has to stand at global scope,
// hence the qualified name ahead of the using lines.
Q_DECLARE_METATYPE(kelm::SceneInput)

using namespace kelm;
using namespace gpuvideotest;

namespace {

// Gradients in every channel, a green-screen block, a half-transparent band and a clear corner.
QImage rhiVideoTestPicture(QSize size = QSize(32, 24))
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Dividing by size - 1 makes the last column and row reach 255: at width 32, x = 31
            // gives 31 * 255 / 31. A side of 1 would divide by zero. Blue wraps, which puts hard
            // edges in the picture: at x = 31, y = 2 gives 243 and y = 3 gives 0.
            int r = x * 255 / (size.width() - 1), g = y * 255 / (size.height() - 1), b = (x * 7 + y * 13) % 256;
            int a = 255;
            if (x >= 4 && x < 12 && y >= 4 && y < 12) {
                // Over x and y from 4 to 11 the block runs from (24, 204, 30) to (31, 211, 30).
                // The chroma key rows aim at (28, 208, 30), at most 4 away on a channel, so
                // changing these numbers means changing the key colour too.
                r = 20 + x;
                g = 200 + y;
                b = 30;
            }
            if (y >= size.height() - 4)
                a = 128;
            if (x < 2 && y < 2)
                a = 0;
            image.setPixel(x, y, qRgba(r, g, b, a));
        }
    // The pixels were set with straight alpha. Premultiplying halves the colours in the band of
    // alpha 128 and turns the clear corner into zero in all four channels.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage rhiVideoMatte(QSize size)
{
    QImage matte(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Runs from 0 at the top left to 255 at the bottom right: for 32x24 the last pixel has
            // x + y = 54, and the divisor is 54 too. The colour there is (255, 128, 85). qRgb sets
            // full alpha, so the values are already valid as premultiplied ones.
            const int v = (x + y) * 255 / (size.width() + size.height() - 2);
            matte.setPixel(x, y, qRgb(v, 255 - v / 2, v / 3));
        }
    return matte;
}

// A 5-point table that swaps and bends the channels, so a wrong axis shows.
QString writeRhiVideoCube(const QString &folder)
{
    const QString path = folder + QStringLiteral("/bend.cube");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // Has to agree with LUT_3D_SIZE in the header and with the divisor 4.0 below, which is n - 1.
    const int n = 5;
    QByteArray text = "TITLE \"bend\"\nLUT_3D_SIZE 5\n";
    // A .cube file lists its entries with red changing fastest, so red is the innermost loop.
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                const double rf = r / 4.0, gf = g / 4.0, bf = b / 4.0;
                // Output red comes from input green, green from blue squared, and blue from red
                // squeezed into 0.2 to 0.7. For r = 4, g = 0, b = 2 the line reads 0.000000
                // 0.250000 0.700000.
                text += QByteArray::number(gf, 'f', 6) + ' ' + QByteArray::number(bf * bf, 'f', 6) + ' '
                        + QByteArray::number(0.2 + 0.5 * rf, 'f', 6) + '\n';
            }
    // The QFile destructor flushes and closes the file on return, so the caller can open the path
    // straight away.
    file.write(text);
    return path;
}

QString writeRhiVideoMaskImage(const QString &folder, QSize size)
{
    // White throughout, with alpha rising from 0 in the left column to 255 in the right one, so a
    // mask applied the wrong way round would show.
    QImage mask(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            mask.setPixel(x, y, qRgba(255, 255, 255, x * 255 / (size.width() - 1)));
    const QString path = folder + QStringLiteral("/mask.png");
    mask.save(path);
    return path;
}

// Fields not set here, such as the crop edges, keep their defaults. In the rows below, type 0 is
// used for blur, 1 for a LUT and 2 for an alpha mask file.
VideoEffect rhiVideoEffect(int type, const QString &file, double strength)
{
    VideoEffect effect;
    effect.type = type;
    effect.file = file;
    effect.strength = strength;
    return effect;
}

} // namespace

class TestRhiVideo : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VideoGpu> gpu;
    // Goes away with its files when the test object is destroyed. bend.cube is written twice
    // during a run, both times with the same contents.
    QTemporaryDir folder;

    // The GPU picture of one input with these settings, and the CPU pipeline's.
    void bothPictures(const SceneInput &input, const QImage &picture, const QImage &matte, QImage &gpuPicture,
                      QImage &cpuPicture)
    {
        // A new id per call, so a picture the pipeline has cached for an earlier row cannot be
        // taken for this one.
        const QUuid key = QUuid::createUuid();
        gpu->setRaw(key, picture, 7);
        SceneInput settings = input;
        // The GPU finds the matte through the id of a second raw input, while the CPU call below
        // takes the image itself. The id goes into a copy because the caller's settings are const.
        if (!matte.isNull()) {
            settings.key.keyFillInput = QUuid::createUuid();
            gpu->setRaw(settings.key.keyFillInput, matte, 3);
        }
        // The last argument lists the inputs to read back. An input missing from the result gives
        // a null image, which the callers' size checks reject.
        const QHash<QUuid, QImage> read = gpu->frame({{key, settings}}, QSize(64, 36), {key});
        gpuPicture = read.value(key);
        cpuPicture = video::processPicture(picture, settings, matte);
    }

private slots:
    void initTestCase()
    {
        gpu = std::make_unique<VideoGpu>();
        // A skip in initTestCase skips the whole class, so the tests below can use gpu without
        // checking it again.
        if (!gpu->ready())
            QSKIP(qPrintable(gpu->problem));
        QVERIFY(folder.isValid());
    }
    void cleanupTestCase() { gpu.reset(); }

    void processingMatchesCpu_data()
    {
        QTest::addColumn<SceneInput>("input");
        QTest::addColumn<bool>("withMatte");
        const QString cube = writeRhiVideoCube(folder.path());
        const QString maskFile = writeRhiVideoMaskImage(folder.path(), QSize(32, 24));
        // One variable serves all rows. Assigning {} clears it between groups; where that is left
        // out, the next row builds on the settings of the one before.
        SceneInput s;
        s.adjust.rec601to709 = true;
        QTest::addRow("601 to 709") << s << false;
        s = {};
        s.adjust.blackStretch = 20;
        s.adjust.whiteStretch = 230;
        s.adjust.red = 30;
        s.adjust.blue = -40;
        QTest::addRow("levels and offsets") << s << false;
        s = {};
        s.adjust.saturation = -60;
        QTest::addRow("saturation down") << s << false;
        s = {};
        s.adjust.saturation = 150;
        s.adjust.alpha = 128;
        QTest::addRow("saturation up, half opacity") << s << false;
        s = {};
        s.adjust.premultiplied = true;
        QTest::addRow("premultiplied source") << s << false;
        s = {};
        s.cc.liftR = 0.1;
        s.cc.gammaG = 0.4;
        s.cc.gainB = 1.3;
        s.cc.hue = 0.25;
        s.cc.saturation = -0.3;
        QTest::addRow("colour correction") << s << false;
        s = {};
        s.key.enabled = true;
        s.key.colour = QColor(28, 208, 30);
        s.key.toleranceR = s.key.toleranceG = s.key.toleranceB = 12;
        QTest::addRow("hard chroma key") << s << false;
        // Still the hard key's colour and tolerances. This row adds soft edges and the row after
        // it adds the spill filter on top.
        s.key.antiAliasing = true;
        s.key.antiAliasingLevel = 2;
        s.key.chroma = 40;
        QTest::addRow("soft key with chroma distance") << s << false;
        s.key.chromaFilter = true;
        s.key.chromaFilterAmount = 70;
        QTest::addRow("key with spill filter") << s << false;
        s = {};
        s.key.lumaKey = 128;
        QTest::addRow("luma key") << s << false;
        s = {};
        s.key.lumaKey = 255;
        QTest::addRow("luma key full") << s << false;
        s = {};
        QTest::addRow("key fill picture") << s << true;
        s = {};
        s.sharpen = true;
        QTest::addRow("sharpen") << s << false;
        s = {};
        s.deinterlaceBlend = true;
        s.sharpen = true;
        QTest::addRow("deinterlace and sharpen") << s << false;
        s = {};
        s.effects = {rhiVideoEffect(1, cube, 1.0)};
        QTest::addRow("LUT") << s << false;
        s.effects = {rhiVideoEffect(1, cube, 0.4)};
        s.effects[0].cropX1 = 0.25;
        s.effects[0].cropY2 = 0.5;
        QTest::addRow("LUT part strength in a region") << s << false;
        // Replacing the list also drops the crop set for the row above, so the mask covers the
        // whole picture.
        s.effects = {rhiVideoEffect(2, maskFile, 1.0)};
        s.adjust.saturation = 40;
        QTest::addRow("alpha mask after colour") << s << false;
        s = {};
        SceneMask solid;
        solid.rect = QRectF(0.25, 0.25, 0.5, 0.5);
        solid.style = 2;
        solid.colour = QColor(200, 40, 90, 180);
        s.masks = {solid};
        QTest::addRow("solid mask") << s << false;
        solid.ellipse = true;
        // Spans -0.2 to 0.7 of the width, so the left edge of the picture cuts through the
        // ellipse.
        solid.rect = QRectF(-0.2, 0.1, 0.9, 0.8);
        s.masks = {solid};
        QTest::addRow("solid ellipse mask off the edge") << s << false;
        // No file of that name is written to the folder. The ellipse mask from the row above is
        // still set, so both pipelines draw it here as well.
        s.effects = {rhiVideoEffect(0, QString(), 0.0), rhiVideoEffect(1, folder.path() + "/missing.cube", 1.0)};
        QTest::addRow("blur of strength 0 and a missing LUT change nothing") << s << false;
    }
    void processingMatchesCpu()
    {
        QFETCH(SceneInput, input);
        QFETCH(bool, withMatte);
        const QImage picture = rhiVideoTestPicture();
        QImage onGpu, onCpu;
        bothPictures(input, picture, withMatte ? rhiVideoMatte(picture.size()) : QImage(), onGpu, onCpu);
        QCOMPARE(onGpu.size(), picture.size());
        QPoint at;
        const int diff = maxChannelDifference(onGpu, onCpu, &at);
        // A negative difference fails like one above 2. The message gives the worst pixel in both
        // pictures as hexadecimal ARGB.
        QVERIFY2(diff >= 0 && diff <= 2, qPrintable(QStringLiteral("difference %1 at %2,%3: gpu %4 cpu %5")
                                                        .arg(diff)
                                                        .arg(at.x())
                                                        .arg(at.y())
                                                        .arg(onGpu.pixel(at), 8, 16)
                                                        .arg(onCpu.pixel(at), 8, 16)));
    }

    // A LUT file rewritten while a frame is being prepared: the inputs processed before the
    // change keep the table they were given (its texture and bindings live until the frame
    // ends), and every input still shows the LUT.
    void lutFileTouchedMidFrameKeepsEveryPicture()
    {
        // Works on a copy so that the file times of bend.cube stay untouched. QFile::copy does not
        // overwrite, so the name must be new to the folder.
        const QString path = folder.path() + QStringLiteral("/touched.cube");
        QVERIFY(QFile::copy(writeRhiVideoCube(folder.path()), path));
        SceneInput s;
        s.effects = {rhiVideoEffect(1, path, 1.0)};
        const QImage first = rhiVideoTestPicture();
        // Turned by 180 degrees, so b's result would not match if it were mixed up with that of a
        // or c.
        const QImage second = first.mirrored(true, true);
        const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
        gpu->setRaw(a, first, 21);
        gpu->setRaw(b, second, 22);
        gpu->setRaw(c, first, 23);
        // Starts 1000 seconds back and moves on by a whole second per call, so no two calls set
        // the same time, even on a file system that stores only seconds.
        QDateTime stamp = QDateTime::currentDateTime().addSecs(-1000);
        gpu->onRawAsked = [&](const QUuid &) {
            QFile file(path);
            // ReadWrite does not truncate: only the modification time changes and the table stays
            // the same. That is why one expected result holds for whichever load of the file an
            // input was given.
            if (file.open(QIODevice::ReadWrite)) {
                stamp = stamp.addSecs(1);
                file.setFileTime(stamp, QFileDevice::FileModificationTime);
            }
        };
        const QHash<QUuid, QImage> read = gpu->frame({{a, s}, {b, s}, {c, s}}, QSize(64, 36), {a, b, c});
        // The callback refers to path and stamp, which are locals, while gpu lives on for later
        // tests.
        gpu->onRawAsked = nullptr;
        const QImage expected[3] = {video::processPicture(first, s, QImage()), video::processPicture(second, s, QImage()),
                                    video::processPicture(first, s, QImage())};
        const QUuid keys[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const int diff = maxChannelDifference(read.value(keys[i]), expected[i]);
            QVERIFY2(diff >= 0 && diff <= 2, qPrintable(QStringLiteral("input %1: difference %2").arg(i).arg(diff)));
        }
    }

    // The GPU blur is a sampled Gaussian read from mipmaps and the mosaic takes one mipmapped
    // sample per cell, where the CPU runs three box passes and cell means: close on average,
    // further apart only along the picture's hard 255-level edges.
    void blurAndMosaicNearCpu_data()
    {
        QTest::addColumn<SceneInput>("input");
        QTest::addColumn<double>("meanLimit");
        QTest::addColumn<int>("maxLimit");
        SceneInput s;
        s.effects = {rhiVideoEffect(0, QString(), 0.5)};
        QTest::addRow("blur effect") << s << 2.0 << 48;
        // Changes the same effect in place, so the strength of 0.5 carries over.
        s.effects[0].cropX2 = 0.5;
        QTest::addRow("blur effect in a region") << s << 2.0 << 48;
        s = {};
        SceneMask mask;
        mask.rect = QRectF(0, 0, 1, 1);
        mask.style = 0;
        mask.amount = 120;
        s.masks = {mask};
        QTest::addRow("gaussian mask") << s << 2.0 << 48;
        mask.amount = 250; // sigma of 11 lines: taps two texels apart, read from mip level 0.56
        s.masks = {mask};
        QTest::addRow("wide gaussian mask") << s << 3.0 << 48;
        // Same full-size rectangle as the gaussian rows. Mosaic gets the widest limits of the
        // table, 6.0 on average and 64 at worst.
        mask.style = 1;
        mask.amount = 180;
        s.masks = {mask};
        QTest::addRow("mosaic mask") << s << 6.0 << 64;
    }
    void blurAndMosaicNearCpu()
    {
        QFETCH(SceneInput, input);
        QFETCH(double, meanLimit);
        QFETCH(int, maxLimit);
        const QImage picture = rhiVideoTestPicture(QSize(64, 48));
        QImage onGpu, onCpu;
        bothPictures(input, picture, QImage(), onGpu, onCpu);
        QCOMPARE(onGpu.size(), picture.size());
        // The limit is used twice: the GPU picture must lie within it of the CPU's and, at the
        // end, beyond it from the source. A pass therefore means the result is nearer to the CPU's
        // on average than to the untouched picture.
        const double mean = meanChannelDifference(onGpu, onCpu);
        const int worst = maxChannelDifference(onGpu, onCpu);
        QVERIFY2(mean <= meanLimit && worst <= maxLimit,
                 qPrintable(QStringLiteral("mean %1 max %2").arg(mean).arg(worst)));
        // The step really happened: the picture differs from the unprocessed one.
        QVERIFY(meanChannelDifference(onGpu, picture) > meanLimit);
    }
};

VASK_TEST_CLASS(TestRhiVideo)
#include "tst_rhivideo.moc"
