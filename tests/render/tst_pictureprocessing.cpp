/*
 * Holds the picture processing to fixed expected values. Most tests start from a default
 * SceneInput, change the few settings under test, process a tiny synthetic picture and look at
 * single pixels, so a failure points at one formula. The colour table goes through processedPixel
 * and allows each channel to be off by 1; the mask and region tests mostly compare exactly. The
 * parameter and sigma tests skip the pixels and look at the derived numbers. The alpha mask tests
 * write real files, because the effect takes a path and not a picture.
 */
#include "common/testmain.h"
#include "render/video/pictureblur.h"
#include "render/video/processparams.h"
#include "render/video/processpicture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets the whole settings struct travel as a column of a Qt Test data table and come back through
// QFETCH.
Q_DECLARE_METATYPE(kelm::SceneInput)

using namespace kelm;
using namespace kelm::video;

namespace {

QImage solidPicture(QSize size, QRgb colour)
{
    // The fill takes the colour as a raw pixel value, so it must already be premultiplied: no
    // channel above its alpha.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QString rgbaText(QRgb c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

bool rgbaNear(QRgb a, QRgb b, int tolerance = 1)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// The picture is flat and the pixel read is an inner one, so the result shows the colour formulas
// alone. The null image means there is no matte.
QRgb processedPixel(QRgb in, const SceneInput &settings)
{
    const QImage out = processPicture(solidPicture(QSize(4, 4), in), settings, QImage());
    return out.pixel(1, 1);
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row of that table.
class PictureProcessingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Premultiplied results worked out independently in double precision.
    void colourAndKeyGoldens_data()
    {
        QTest::addColumn<QRgb>("input");
        QTest::addColumn<SceneInput>("settings");
        QTest::addColumn<QRgb>("expected");
        const QRgb orange = qRgba(200, 100, 50, 255);
        SceneInput s;
        s.adjust.rec601to709 = true;
        // Red is 1.0864 * 200 - 0.0723 * 100 - 0.0141 * 50 = 209.3, using the first row of the
        // matrix checked further down.
        QTest::addRow("601 to 709") << orange << s << qRgba(209, 107, 46, 255);
        s = SceneInput();
        s.key.lumaKey = 255;
        // The key's ramp starts at half of its value. For grey 191 that is (191 - 127.5) / 127.5 =
        // 0.498, so alpha is 127 and the premultiplied grey 191 * 0.498 = 95. Grey 100 lies below
        // 127.5 and vanishes.
        QTest::addRow("luma key above half") << qRgba(191, 191, 191, 255) << s << qRgba(95, 95, 95, 127);
        QTest::addRow("luma key below half") << qRgba(100, 100, 100, 255) << s << qRgba(0, 0, 0, 0);
        s = SceneInput();
        s.key.enabled = true;
        s.key.colour = QColor(0, 255, 0);
        s.key.chroma = 50;
        QTest::addRow("chroma key on the key colour") << qRgba(0, 255, 0, 255) << s << qRgba(0, 0, 0, 0);
        QTest::addRow("chroma key far from it") << qRgba(255, 0, 0, 255) << s << qRgba(255, 0, 0, 255);
        s = SceneInput();
        s.key.enabled = true;
        s.key.colour = QColor(0, 255, 0);
        s.key.antiAliasing = true;
        s.key.antiAliasingLevel = 1;
        // Green 245 is 10 / 255 = 0.039 away from the key colour. Over a soft edge 0.06 wide that
        // gives 0.65: alpha 167, and green 245 * 0.65 = 160.
        QTest::addRow("soft key edge") << qRgba(0, 245, 0, 255) << s << qRgba(0, 160, 0, 167);
        s = SceneInput();
        s.key.enabled = true;
        s.key.colour = QColor(0, 255, 0);
        s.key.chromaFilter = true;
        s.key.chromaFilterAmount = 50;
        // Green exceeds the other two channels by 100. Half of that is taken away, leaving 150,
        // and alpha is halved too, so the premultiplied result is 50, 75, 50.
        QTest::addRow("spill removal") << qRgba(100, 200, 100, 255) << s << qRgba(50, 75, 50, 128);
        s = SceneInput();
        s.adjust.blackStretch = 50;
        s.adjust.whiteStretch = 200;
        s.adjust.red = 10;
        s.adjust.green = -20;
        // The range 50 to 200 is stretched by 255 / 150 = 1.7 and the offsets are added after it:
        // (100 - 50) * 1.7 + 10 = 95 and (150 - 50) * 1.7 - 20 = 150.
        QTest::addRow("levels and offsets") << qRgba(100, 150, 200, 255) << s << qRgba(95, 150, 255, 255);
        s = SceneInput();
        s.adjust.saturation = -50;
        // -50 halves each channel's distance from the luma, here 117.65: red becomes 117.65 +
        // 82.35 / 2 = 158.8.
        QTest::addRow("saturation") << orange << s << qRgba(159, 109, 84, 255);
        s = SceneInput();
        s.adjust.alpha = 128;
        QTest::addRow("alpha") << orange << s << qRgba(100, 50, 25, 128);
        s = SceneInput();
        s.cc.gammaR = s.cc.gammaG = s.cc.gammaB = -1;
        // At the lowest gamma everything below full goes to 0, while 255 stays, because 1 to any
        // power is 1.
        QTest::addRow("gamma -1") << qRgba(200, 100, 255, 255) << s << qRgba(0, 0, 255, 255);
        s = SceneInput();
        s.cc.gammaR = s.cc.gammaG = s.cc.gammaB = 1;
        // The expected value fits an exponent of one half: the square root of 64 / 255 is 0.501,
        // which is 128 in bytes.
        QTest::addRow("gamma 1") << qRgba(64, 64, 64, 255) << s << qRgba(128, 128, 128, 255);
        s = SceneInput();
        s.adjust.whiteStretch = 40;
        s.adjust.blackStretch = 40;
        // With white equal to black the range to stretch has no width. It must act as a step and
        // not divide by zero: above 40 is full, 40 and below is 0.
        QTest::addRow("white at black saturates") << qRgba(41, 40, 39, 255) << s << qRgba(255, 0, 0, 255);
        s = SceneInput();
        s.adjust.red = 100;
        s.key.lumaKey = 255;
        // The red offset would colour the pixel, but multiplying by an alpha of 0 has to leave all
        // four channels at 0.
        QTest::addRow("transparent stays empty") << qRgba(0, 0, 0, 0) << s << qRgba(0, 0, 0, 0);
    }
    void colourAndKeyGoldens()
    {
        QFETCH(QRgb, input);
        QFETCH(SceneInput, settings);
        QFETCH(QRgb, expected);
        const QRgb got = processedPixel(input, settings);
        QVERIFY2(rgbaNear(got, expected), qPrintable(rgbaText(got) + QStringLiteral(" != ") + rgbaText(expected)));
    }

    // Each row of the matrix adds up to 1, so greys keep their value. The tolerance only covers
    // the sixth decimal of the table.
    void matrixMatchesPublishedTable()
    {
        SceneInput s;
        s.adjust.rec601to709 = true;
        const ProcessParams p = makeProcessParams(s, QSize(2, 2), false);
        const float expected[9] = {1.086400f, -0.072349f, -0.014051f, 0.096546f, 0.845052f,
                                   0.058402f, -0.014106f, -0.027694f, 1.041800f};
        for (int i = 0; i < 9; ++i)
            QVERIFY2(std::abs(p.colourMatrix[i] - expected[i]) < 0.000002f, qPrintable(QString::number(i)));
    }

    // The dominant channel is an index in red, green, blue order, so a blue key gives 2. Switching
    // the key off must bring back the neutral values 1 and 0, even though the other key settings
    // are still filled in.
    void keyParamsFollowTheKeyColour()
    {
        SceneInput s;
        s.key.enabled = true;
        s.key.colour = QColor(0, 0, 255);
        s.key.chroma = 100;
        s.key.antiAliasing = true;
        s.key.antiAliasingLevel = 7;
        const ProcessParams p = makeProcessParams(s, QSize(10, 10), false);
        QCOMPARE(p.dominantChannel, 2);
        QCOMPARE(p.softness, 0.12f);
        QCOMPARE(p.chromaDistance, 0.25f);
        s.key.enabled = false;
        const ProcessParams off = makeProcessParams(s, QSize(10, 10), false);
        QCOMPARE(off.dominantChannel, 1);
        QCOMPARE(off.softness, 0.0f);
    }

    // Both matte pixels are opaque and differ only in brightness, which shows that the matte's
    // luma and not its alpha decides. The key also needs a non-null input id in the settings.
    void matteKeysByLuma()
    {
        SceneInput s;
        s.key.keyFillInput = QUuid::createUuid();
        QImage matte(2, 1, QImage::Format_ARGB32_Premultiplied);
        matte.setPixel(0, 0, qRgba(0, 0, 0, 255));
        matte.setPixel(1, 0, qRgba(255, 255, 255, 255));
        const QImage out = processPicture(solidPicture(QSize(2, 1), qRgba(200, 100, 50, 255)), s, matte);
        QCOMPARE(qAlpha(out.pixel(0, 0)), 0);
        QCOMPARE(out.pixel(1, 0), qRgba(200, 100, 50, 255));
    }

    void blurSigmaAndRadius()
    {
        // Sigma is 60 * strength * height / 1080, with the strength limited to 1: 0.01 gives 0.6
        // at 1080 lines and 0.3 at 540, and 5.0 counts as 1.
        QCOMPARE(blurSigma(0.01, 1080), 0.6);
        QCOMPARE(blurSigma(0.01, 540), 0.3);
        QCOMPARE(blurSigma(5.0, 1080), 60.0);
        // A weak blur on a 1080-line picture does nothing; a little more blurs with radius 1.
        QImage picture = solidPicture(QSize(8, 1080), qRgba(0, 0, 0, 255));
        picture.setPixel(4, 540, qRgba(255, 255, 255, 255));
        SceneInput s;
        VideoEffect blur;
        // 0.004 gives a sigma of 0.24, below the 0.3 under which the blur is left out.
        blur.strength = 0.004;
        s.effects << blur;
        QCOMPARE(processPicture(picture, s, QImage()).pixel(4, 540), qRgba(255, 255, 255, 255));
        s.effects[0].strength = 0.01;
        const QImage blurred = processPicture(picture, s, QImage());
        QVERIFY(qRed(blurred.pixel(4, 540)) < 255);
        QVERIFY(qRed(blurred.pixel(4, 543)) > 0);  // three passes of radius 1 reach three lines
        QCOMPARE(qRed(blurred.pixel(4, 544)), 0);
    }

    void blurKeepsTotalAndFlatPictures()
    {
        // An opaque white square on a clear picture: the blur spreads it evenly around, and
        // keeps the sum of its alpha (rounding aside).
        QImage square(41, 41, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::transparent);
        for (int y = 16; y < 25; ++y)
            for (int x = 16; x < 25; ++x)
                square.setPixel(x, y, qRgba(255, 255, 255, 255));
        // Sigma 2 means radius 2, so three passes reach 6 pixels. The square covers 16 to 24 and
        // spreads to 10 to 30, well inside the 41 pixels, so no alpha is lost or doubled at the
        // edges.
        const QImage blurred = blurPicture(square, 2.0);
        double total = 0;
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x)
                total += qAlpha(blurred.pixel(x, y));
        QVERIFY2(std::abs(total - 81 * 255) < 81 * 255 * 0.01, qPrintable(QString::number(total)));
        QVERIFY(qAlpha(blurred.pixel(16, 16)) < 255 && qAlpha(blurred.pixel(15, 20)) > 0);
        QCOMPARE(blurred.pixel(14, 20), blurred.pixel(26, 20));
        QCOMPARE(blurred.pixel(20, 14), blurred.pixel(20, 26));
        QImage flat(37, 23, QImage::Format_ARGB32_Premultiplied);
        flat.fill(qRgba(64, 100, 128, 128));
        // Repeating the edge pixels outside the picture keeps a flat picture exactly the same,
        // right up to its border.
        QCOMPARE(blurPicture(flat, 9.0), flat);
    }

    void effectRegionLimitsTheBlur()
    {
        QImage picture(20, 20, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                picture.setPixel(x, y, (x + y) % 2 ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 255));
        SceneInput s;
        VideoEffect blur;
        blur.strength = 1.0;
        // Half of 20 columns: the blur may change columns 0 to 9 only, so the pixel in column 15
        // must stay identical.
        blur.cropX2 = 0.5;
        s.effects << blur;
        const QImage out = processPicture(picture, s, QImage());
        QVERIFY(qRed(out.pixel(2, 2)) > 20 && qRed(out.pixel(2, 2)) < 235);
        QCOMPARE(out.pixel(15, 2), picture.pixel(15, 2));
        s.effects[0].enabled = false;
        QCOMPARE(processPicture(picture, s, QImage()), picture);
    }

    void alphaMaskEffect()
    {
        const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("vask-alpha-mask-test.png"));
        // Both mask pixels are black and differ only in alpha, so only the mask's alpha can
        // explain the result.
        QImage mask(2, 1, QImage::Format_ARGB32);
        mask.setPixel(0, 0, qRgba(0, 0, 0, 0));
        mask.setPixel(1, 0, qRgba(0, 0, 0, 255));
        QVERIFY(mask.save(path));
        SceneInput s;
        VideoEffect effect;
        effect.type = 2;
        effect.file = path;
        s.effects << effect;
        const QImage out = processPicture(solidPicture(QSize(2, 1), qRgba(200, 100, 50, 255)), s, QImage());
        QCOMPARE(out.pixel(0, 0), qRgba(0, 0, 0, 0));
        QCOMPARE(out.pixel(1, 0), qRgba(200, 100, 50, 255));
        // A mask that cannot be read leaves the picture as it is instead of clearing it.
        s.effects[0].file = QStringLiteral(VASK_TEST_DATA "/broken.png");
        QCOMPARE(processPicture(solidPicture(QSize(2, 1), qRgba(200, 100, 50, 255)), s, QImage()).pixel(0, 0),
                 qRgba(200, 100, 50, 255));
        QFile::remove(path);
    }

    // The mask picture is kept between processings: a rewritten file (new modification time)
    // is read again, a removed one stops masking, and each picture size gets its own scaling.
    void alphaMaskFollowsItsFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mask.png"));
        // The modification time is pushed 30 seconds further on each rewrite, since two writes in
        // quick succession could otherwise carry the same time. ReadWrite keeps the saved content,
        // which WriteOnly would truncate.
        const auto writeMask = [&](int alpha, int secondsAhead) {
            QImage mask(1, 1, QImage::Format_ARGB32);
            mask.fill(qRgba(0, 0, 0, alpha));
            QFile file(path);
            return mask.save(path) && file.open(QIODevice::ReadWrite)
                   && file.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead),
                                       QFileDevice::FileModificationTime);
        };
        SceneInput s;
        VideoEffect effect;
        effect.type = 2;
        effect.file = path;
        s.effects << effect;
        const QImage picture = solidPicture(QSize(4, 3), qRgba(200, 100, 50, 255));
        QVERIFY(writeMask(0, 0));
        QCOMPARE(processPicture(picture, s, QImage()).pixel(1, 1), qRgba(0, 0, 0, 0));
        QVERIFY(writeMask(255, 30));
        QCOMPARE(processPicture(picture, s, QImage()).pixel(1, 1), qRgba(200, 100, 50, 255));
        QCOMPARE(processPicture(solidPicture(QSize(7, 2), qRgba(200, 100, 50, 255)), s, QImage()).pixel(6, 1),
                 qRgba(200, 100, 50, 255));
        QVERIFY(writeMask(0, 60));
        QCOMPARE(processPicture(picture, s, QImage()).pixel(1, 1), qRgba(0, 0, 0, 0));
        QVERIFY(QFile::remove(path));
        QCOMPARE(processPicture(picture, s, QImage()).pixel(1, 1), qRgba(200, 100, 50, 255));
    }

    void masks()
    {
        QImage picture(8, 4, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                picture.setPixel(x, y, qRgba(x * 30, 0, 0, 255));
        SceneInput s;
        SceneMask solid;
        // On 8 by 4 pixels this covers columns 0 and 1 and rows 0 and 1; the two exact checks look
        // at the first column and the first row outside it.
        solid.rect = QRectF(0.0, 0.0, 0.25, 0.5);
        solid.style = 2;
        solid.colour = QColor(0, 0, 255, 128);
        s.masks << solid;
        QImage out = processPicture(picture, s, QImage());
        // The solid colour replaces the picture and is not blended over it: the red of 30 is gone,
        // and blue is 255 * 128 / 255 = 128.
        QVERIFY(rgbaNear(out.pixel(1, 1), qRgba(0, 0, 128, 128)));
        QCOMPARE(out.pixel(2, 1), picture.pixel(2, 1));
        QCOMPARE(out.pixel(1, 2), picture.pixel(1, 2));

        // A mosaic of amount 1 on this small picture uses blocks of 2: the mean of each pair of columns.
        s.masks.clear();
        SceneMask mosaic;
        mosaic.rect = QRectF(0, 0, 1, 1);
        mosaic.style = 1;
        mosaic.amount = 1;
        s.masks << mosaic;
        out = processPicture(picture, s, QImage());
        // Columns 0 and 1 hold 0 and 30, mean 15; columns 4 and 5 hold 120 and 150, mean 135.
        QVERIFY(rgbaNear(out.pixel(0, 0), qRgba(15, 0, 0, 255)));
        QVERIFY(rgbaNear(out.pixel(5, 3), qRgba(135, 0, 0, 255)));

        // A rect wholly outside the picture changes nothing.
        s.masks[0].rect = QRectF(1.5, 1.5, 0.2, 0.2);
        QCOMPARE(processPicture(picture, s, QImage()), picture);
    }
};

// The class lives in a .cpp file, so the moc output for its Q_OBJECT has to be included after it.
VASK_TEST_CLASS(PictureProcessingTest)
#include "tst_pictureprocessing.moc"
