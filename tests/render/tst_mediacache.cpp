/*
 * Tests the cache that holds one picture per input, for colours, bars, stills, graphics, virtual
 * inputs and pictures handed in from outside. A test edits the engine's state and calls
 * syncInputs() to make the cache follow it, while pictures given through setImage() or
 * setImageRegion() are collected until update(). Stills and graphics finish in the background, so
 * those tests wait for the changed signal before looking at the final picture. Serials and dirty
 * regions tell a reader what has changed since it last looked, and solidSize() tells a flat input
 * from one that holds a real picture.
 */
#include "core/controlinterfaces.h"
#include "common/testmain.h"
#include "renderfixture.h"
#include "titles/colourbars.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace kelm;
using namespace rendertest;

// Production numbers its inputs from 1, starting with one for each colour passed to it; inputs
// appended to the state continue that count.
class MediaCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newColourInputIsDrawnInOnePass()
    {
        Production p({QColor(10, 20, 30)}, QSize(32, 18));
        QSignalSpy changed(p.cache.get(), &MediaCache::changed);
        // Both inputs are added before a single syncInputs(), which must report them with one
        // signal rather than one each.
        p.engine->mutableState().inputs << colourInput("New", QColor(200, 100, 50));
        p.engine->mutableState().inputs << colourInput("Other", QColor(1, 2, 3));
        p.cache->syncInputs();
        QCOMPARE(changed.size(), 1);
        const QImage &picture = p.cache->image(p.key(2));
        // A flat input reports the output size here although its stored picture is far smaller; an
        // input with a real picture reports an empty size.
        QCOMPARE(p.cache->solidSize(p.key(2)), QSize(32, 18));
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(pixelNear(picture, 1, 1, QColor(200, 100, 50), 0));
        // The cache serial is never behind that of an entry, so a reader can compare this one
        // number first.
        QVERIFY(p.cache->serial(p.key(2)) <= p.cache->cacheSerial());
        p.cache->syncInputs(); // nothing changed: no signal
        QCOMPARE(changed.size(), 1);
    }

    // A colour bar input shows the test picture at the output size.
    void colourBarsInputShowsTheTestPicture()
    {
        Production p({QColor(10, 20, 30)}, QSize(320, 180));
        InputItem bars = colourInput(QStringLiteral("Bars"), QColor());
        bars.type = InputKind::ColourBars;
        p.engine->mutableState().inputs << bars;
        p.cache->syncInputs();
        QCOMPARE(p.cache->image(bars.key), titles::colourBars(QSize(320, 180)));
        // A fixed pixel value as well, since the comparison above would still pass if the
        // generator itself changed.
        QCOMPARE(p.cache->image(bars.key).pixel(40, 0), qRgb(191, 191, 191));
    }

    // Only inputs with a picture of their own hold one; the rest cost a few bytes at any size.
    void picturesAreHeldOnlyByInputsThatHaveThem()
    {
        Production p({}, QSize(1920, 1080));
        for (int i = 0; i < 100; ++i) {
            InputItem input = colourInput(QStringLiteral("In %1").arg(i), QColor(i, 255 - i, 7, 100 + i));
            // Types rotate by index while keys count from 1, so keys 1, 2 and 3 are a colour, a
            // blank and a video input.
            input.type = i % 3 == 0 ? InputKind::Colour : i % 3 == 1 ? InputKind::Blank : InputKind::Video;
            p.engine->mutableState().inputs << input;
        }
        p.cache->syncInputs();
        // A full picture takes 1920 * 1080 * 4 = 8294400 bytes, so even a single one would break
        // this limit; it leaves about 1 KB for each of the 100 inputs.
        QVERIFY2(p.cache->pictureBytes() < 100 * 1024, qPrintable(QString::number(p.cache->pictureBytes())));
        for (int n : {1, 2, 3})
            QCOMPARE(p.cache->solidSize(p.key(n)), QSize(1920, 1080));
        QCOMPARE(qAlpha(p.cache->image(p.key(2)).pixel(1, 1)), 0); // Blank
        QCOMPARE(qAlpha(p.cache->image(p.key(3)).pixel(1, 1)), 0); // no frame yet

        const qint64 before = p.cache->pictureBytes();
        QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::red);
        p.cache->setImage(p.key(3), frame);
        // The frame handed over by setImage() takes its place in the cache here, and the input
        // stops counting as flat.
        p.cache->update();
        QCOMPARE(p.cache->solidSize(p.key(3)), QSize());
        // The frame replaces the small transparent picture instead of adding to it, so that
        // picture's size is taken off. The blank input holds one of the same size and serves as
        // the measure.
        QCOMPARE(p.cache->pictureBytes() - before, frame.sizeInBytes() - p.cache->image(p.key(2)).sizeInBytes());
    }

    // Analyses see a Colour input's colour over the output's shape; a large output gives them a
    // small picture of that shape instead of a full-size expansion.
    void solidInputsExpandWhereAWholePictureIsAskedFor()
    {
        {
            // Sides shrink by the same factor: 3840 / 15 = 256 and 2160 / 15 = 144. The far corner
            // is checked below to show that the colour fills the whole picture.
            Production large({QColor(10, 200, 30)}, QSize(3840, 2160));
            const QImage small = InputPictures::of(large.engine->services(), large.key(1));
            QCOMPARE(small.size(), QSize(256, 144));
            QCOMPARE(small.pixelColor(255, 143), QColor(10, 200, 30));
        }
        Production p({QColor(40, 90, 200, 180)}, QSize(160, 90));
        // An output this small is expanded at its real size, and the translucent colour must match
        // a premultiplied fill exactly.
        const QImage full = InputPictures::of(p.engine->services(), p.key(1));
        QCOMPARE(full.size(), QSize(160, 90));
        QImage expected(160, 90, QImage::Format_ARGB32_Premultiplied);
        expected.fill(QColor(40, 90, 200, 180));
        QCOMPARE(full, expected);

        // Builds the expected thumbnail by hand: 160x90 fitted into 40x40 is 40 wide and 22 high
        // (22.5 cut down), starting at row (40 - 22) / 2 = 9, with the translucent colour blended
        // over black.
        QImage thumbnail(40, 40, QImage::Format_RGB32);
        thumbnail.fill(Qt::black);
        QPainter painter(&thumbnail);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRect(0, 9, 40, 22), expected);
        // The painter has to let go of the image before it is compared.
        painter.end();
        QCOMPARE(p.cache->scaledImage(p.key(1), QSize(40, 40)), thumbnail);
    }

    // Still images are decoded on the thread pool: the pass itself leaves a transparent picture.
    void stillImageIsDecodedOffTheGuiThread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("square.png");
        QImage square(100, 100, QImage::Format_RGB32);
        square.fill(QColor(0, 0, 255));
        QVERIFY(square.save(path));

        Production p({}, QSize(160, 90));
        InputItem image = colourInput("Still", QColor());
        image.type = 2;
        image.file = path;
        p.engine->mutableState().inputs << image;
        QSignalSpy changed(p.cache.get(), &MediaCache::changed);
        p.cache->syncInputs();
        QCOMPARE(p.cache->solidSize(p.key(1)), QSize(160, 90)); // transparent until decoded
        QCOMPARE(qAlpha(p.cache->image(p.key(1)).pixel(1, 1)), 0);
        // wait() runs the event loop and needs a new emission, so a signal already sent during
        // syncInputs() does not satisfy it.
        QVERIFY(changed.wait(5000));
        QCOMPARE(p.cache->solidSize(p.key(1)), QSize());
        const QImage &picture = p.cache->image(p.key(1));
        QVERIFY(pixelNear(picture, 80, 45, QColor(0, 0, 255), 0));
        QCOMPARE(qAlpha(picture.pixel(10, 45)), 0); // pillar-box bars stay transparent
        // The square is fitted to 90x90 and centred, so it starts at (160 - 90) / 2 = 35. The
        // rectangle is given as fractions of the output, and pixel 10 above falls in the left bar.
        QCOMPARE(p.cache->contentRect(p.key(1)), QRectF(35.0 / 160, 0, 90.0 / 160, 1));
        QVERIFY(!p.cache->isImageMissing(p.key(1)));

        // Pointing the input at a file that does not exist must replace the decoded picture, not
        // leave the old one showing.
        p.input(1).file = dir.filePath("absent.png");
        p.cache->syncInputs();
        QVERIFY(changed.wait(5000));
        QVERIFY(p.cache->isImageMissing(p.key(1)));
        QCOMPARE(p.cache->solidSize(p.key(1)), QSize(160, 90)); // a missing file holds no picture
        QCOMPARE(qAlpha(p.cache->image(p.key(1)).pixel(1, 1)), 0);
    }

    // The file is large enough to make it likely that decoding is still running when the
    // production goes out of scope. The directory is declared outside that scope, so the file
    // outlives the job that reads it.
    void destroyingTheCacheWaitsForItsJobs()
    {
        QTemporaryDir dir;
        QImage big(2000, 2000, QImage::Format_RGB32);
        big.fill(Qt::red);
        const QString path = dir.filePath("big.png");
        QVERIFY(big.save(path));
        {
            Production p({}, QSize(320, 180));
            InputItem image = colourInput("Still", QColor());
            image.type = 2;
            image.file = path;
            p.engine->mutableState().inputs << image;
            p.cache->syncInputs();
        } // must neither crash nor apply the result afterwards
        // Delivers whatever was still queued for this thread; a result meant for the destroyed
        // cache would surface here.
        QCoreApplication::processEvents();
    }

    void sourcePicturesAndRegions()
    {
        Production p({Qt::black}, QSize(40, 20));
        const QUuid key = p.key(1);
        QImage first(40, 20, QImage::Format_ARGB32_Premultiplied);
        first.fill(Qt::red);
        QImage second = first.copy();
        second.fill(Qt::green);
        p.cache->setImage(key, first);
        // Two pictures for one key before an update: the later one wins.
        p.cache->setImage(key, second);
        // Read after both calls, so the single step below belongs to update() alone.
        const quint64 before = p.cache->cacheSerial();
        p.cache->update();
        QCOMPARE(p.cache->cacheSerial(), before + 1);
        QVERIFY(pixelNear(p.cache->image(key), 1, 1, Qt::green, 0));
        const quint64 base = p.cache->serial(key);

        // Regions given between two updates are united, and a reader that last saw base gets both
        // squares back.
        p.cache->setImageRegion(key, first, QRegion(0, 0, 4, 4));
        p.cache->setImageRegion(key, first, QRegion(10, 10, 4, 4));
        p.cache->update();
        QCOMPARE(p.cache->dirtyRegion(key, base), QRegion(0, 0, 4, 4).united(QRegion(10, 10, 4, 4)));
        // An empty region means that no partial answer exists, as for a serial older than the
        // recorded changes. A caller has to redraw the whole picture then, not conclude that
        // nothing changed.
        QVERIFY(p.cache->dirtyRegion(key, 0).isEmpty());

        const quint64 again = p.cache->serial(key);
        p.cache->setImage(key, first);
        p.cache->setImageRegion(key, first, QRegion(0, 0, 2, 2)); // after a whole picture: all dirty
        p.cache->update();
        QVERIFY(p.cache->dirtyRegion(key, again).isEmpty());

        const quint64 sized = p.cache->serial(key);
        // The picture takes the new size although only a region was named; its pixels are never
        // looked at, so they stay unset.
        p.cache->setImageRegion(key, QImage(8, 8, QImage::Format_ARGB32_Premultiplied), QRegion(0, 0, 2, 2));
        p.cache->update();
        QVERIFY(p.cache->dirtyRegion(key, sized).isEmpty()); // a new size has no valid region

        // Neither call may disturb the entry, which is why the 8x8 picture from the step before
        // must still be there afterwards.
        p.cache->setImage(QUuid::createUuid(), first); // unknown keys are dropped
        p.cache->setImage(key, QImage());             // null pictures are ignored
        p.cache->update();
        QCOMPARE(p.cache->image(key).size(), QSize(8, 8));
    }

    // Content is given as fractions of the picture: 10 / 40 and 5 / 20 are 0.25, 20 / 40 and 10 /
    // 20 are 0.5. A wholly transparent picture yields the full frame, not an empty rectangle.
    void contentRectScan_data()
    {
        QTest::addColumn<QRect>("opaque");
        QTest::addColumn<QRectF>("content");
        QTest::addRow("centre block") << QRect(10, 5, 20, 10) << QRectF(0.25, 0.25, 0.5, 0.5);
        QTest::addRow("only the last column") << QRect(39, 10, 1, 1) << QRectF(0, 0, 1, 1);
        QTest::addRow("fully transparent") << QRect() << QRectF(0, 0, 1, 1);
    }
    void contentRectScan()
    {
        QFETCH(QRect, opaque);
        QFETCH(QRectF, content);
        QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // The temporary painter is destroyed at the end of the statement, so the drawing is
        // complete before the scan. An empty QRect paints nothing.
        QPainter(&picture).fillRect(opaque, Qt::white);
        QCOMPARE(MediaCache::scanContentRect(picture), content);
    }

    void virtualInputShowsItsSource()
    {
        Production p({QColor(0, 255, 0), QColor(255, 0, 0)}, QSize(16, 9));
        p.input(2).type = 16;
        p.input(2).video.source = p.key(1);
        p.cache->syncInputs();
        QVERIFY(pixelNear(p.cache->image(p.key(2)), 1, 1, QColor(0, 255, 0), 0));
        // Sharing the serial as well as the picture means that readers of the virtual input notice
        // when its source changes.
        QCOMPARE(p.cache->serial(p.key(2)), p.cache->serial(p.key(1)));
        QCOMPARE(p.cache->solidSize(p.key(2)), QSize(16, 9));
        QVERIFY(p.engine->services().find<InputPictures>());
        QVERIFY(pixelNear(InputPictures::of(p.engine->services(), p.key(2)), 12, 7, QColor(0, 255, 0), 0));
    }

    void publishedKeysAndRemovedInputs()
    {
        Production p({Qt::red, Qt::blue}, QSize(16, 9));
        const QUuid layer = QUuid::createUuid();
        QImage rgb(16, 9, QImage::Format_RGB888);
        rgb.fill(Qt::yellow);
        // A graphic goes in at once, without update(), and is converted to the premultiplied
        // format on the way.
        p.cache->setGraphic(layer, rgb);
        QCOMPARE(p.cache->image(layer).format(), QImage::Format_ARGB32_Premultiplied);
        // Saved first, because the input can no longer be found by number once it is removed.
        const QUuid removed = p.key(2);
        p.engine->mutableState().inputs.removeLast();
        // Drops entries whose input is gone but keeps the layer, which never was an input and
        // leaves only through dropGraphic().
        p.cache->syncInputs();
        QVERIFY(p.cache->image(removed).isNull());
        QVERIFY(!p.cache->image(layer).isNull());
        p.cache->dropGraphic(p.key(1)); // an input's entry stays
        QVERIFY(!p.cache->image(p.key(1)).isNull());
        p.cache->dropGraphic(layer);
        QVERIFY(p.cache->image(layer).isNull());
        // An unknown key gives neutral answers, the full frame and serial 0, so callers need no
        // check of their own.
        QCOMPARE(p.cache->contentRect(layer), QRectF(0, 0, 1, 1));
        QCOMPARE(p.cache->serial(layer), quint64(0));
    }

    void thumbnailsAreFittedAndCached()
    {
        Production p({QColor(255, 0, 0)}, QSize(160, 90));
        const QImage thumb = p.cache->scaledImage(p.key(1), QSize(40, 40));
        QCOMPARE(thumb.size(), QSize(40, 40));
        // The fitted picture starts at row 9, so row 2 lies in the bar above it and row 20 inside
        // it.
        QVERIFY(pixelNear(thumb, 20, 2, Qt::black, 0)); // letter box
        QVERIFY(pixelNear(thumb, 20, 20, QColor(255, 0, 0), 0));
        // An equal cacheKey means the same image data, which shows that the thumbnail was kept and
        // not drawn a second time.
        QCOMPARE(p.cache->scaledImage(p.key(1), QSize(40, 40)).cacheKey(), thumb.cacheKey());
        QVERIFY(p.cache->scaledImage(QUuid::createUuid(), QSize(40, 40)).isNull());
    }

    void graphicInputsRenderInTheBackground()
    {
        Production p({}, QSize(96, 54));
        InputItem graphic = colourInput("Backdrop", QColor());
        graphic.type = 28;
        graphic.graphicStyle = QStringLiteral("waves");
        p.engine->mutableState().inputs << graphic;
        QSignalSpy changed(p.cache.get(), &MediaCache::changed);
        p.cache->syncInputs();
        QVERIFY(!p.cache->image(p.key(1)).isNull()); // the quick preview at once
        QVERIFY(changed.wait(5000));
        // Taken after the background picture has arrived, so the rise checked below can only come
        // from the palette change. That rise must show right after syncInputs(), before the new
        // background picture is ready.
        const quint64 serial = p.cache->serial(p.key(1));
        p.input(1).graphicPalette = QStringLiteral("night");
        p.cache->syncInputs();
        QVERIFY(p.cache->serial(p.key(1)) > serial); // a palette change redraws a graphic
        QVERIFY(changed.wait(5000));
    }

    // The full picture of a graphic input is drawn in its colours: its top edge shows the primary.
    void graphicPicturesFollowTheirColours_data()
    {
        // The hues are far apart, about 0, 137 and 229 degrees, so the limit of 10 used below
        // cannot confuse one row with another.
        QTest::addColumn<QColor>("primary");
        QTest::addRow("red") << QColor(200, 20, 20);
        QTest::addRow("green") << QColor(20, 160, 60);
        QTest::addRow("blue") << QColor(30, 60, 200);
    }
    void graphicPicturesFollowTheirColours()
    {
        QFETCH(QColor, primary);
        Production p({}, QSize(96, 54));
        InputItem graphic = colourInput("Backdrop", QColor());
        graphic.type = 28;
        graphic.graphicStyle = QStringLiteral("studio.grid");
        graphic.graphicPrimary = primary;
        graphic.graphicSecondary = QColor(240, 240, 240);
        p.engine->mutableState().inputs << graphic;
        QSignalSpy changed(p.cache.get(), &MediaCache::changed);
        p.cache->syncInputs();
        // The check needs the full picture, which follows the quick preview, so the signal has to
        // arrive first.
        QVERIFY(changed.wait(5000));
        const QColor top = p.cache->image(p.key(1)).pixelColor(2, 1);
        // Hue tells which primary was used, and the bound on red keeps the shade near it; neither
        // is exact, as the style may shade its top edge.
        QVERIFY2(qAbs(top.hsvHue() - primary.hsvHue()) < 10 && qAbs(top.red() - primary.red()) < 40,
                 qPrintable(top.name()));
    }
};

VASK_TEST_CLASS(MediaCacheTest)
#include "tst_mediacache.moc"
