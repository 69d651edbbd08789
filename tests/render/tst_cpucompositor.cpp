/*
 * Drives CpuCompositor with small scenes and checks the painted pixels, either at chosen points or
 * against a reference picture. Some tests stage a Production's switcher state and take the scenes
 * from its engine, others fill a Scene by hand. render() paints program and preview and hands the
 * program to the frame callback, while paintScene() paints one scene into an image the test owns.
 * Pictures come from a Production's cache or from OnePicture, whose serial a test raises after
 * changing its pixels. The last two tests compare buffer addresses and call counts to pin down
 * what a sink receives.
 */
#include "common/testmain.h"
#include "render/cpucompositor.h"
#include "renderfixture.h"

#include <QPainter>
#include <QTest>

using namespace kelm;
using namespace rendertest;

namespace {

// Program red fading half way to blue, a green picture in picture on overlay 1.
void stageFadeWithPip(Production &p)
{
    // Writes the engine's state directly, so a test has to call this before it asks for
    // programScene() or previewScene(). The Production needs at least three inputs, as keys 1 to 3
    // are used here.
    SwitcherState &s = p.engine->mutableState();
    s.output = p.key(1);
    s.preview = p.key(2);
    s.transition.running = true;
    s.transition.effect = QStringLiteral("Fade");
    s.transition.from = p.key(1);
    s.transition.to = p.key(2);
    s.transition.position = 0.5;
    // Pan counts in half frames from the centre: 0.4 puts the middle of the picture at 0.5 + 0.4 /
    // 2 = 0.7 across, and half a frame of width then spans 0.45 to 0.95.
    s.overlaySettings[0].type = 1; // picture in picture: zoom 0.5, pan 0.4 by default
    s.overlays[0].input = p.key(3);
    s.overlays[0].state = 1;
    s.overlays[0].level = 1.0;
}

// One picture under one key, handed out as it is.
struct OnePicture : FrameSource
{
    QUuid key = QUuid::createUuid();
    QImage picture;
    // Goes up whenever a test alters the picture, because the key stays the same. It starts at 1
    // since serial() answers 0 for keys it does not know.
    quint64 serialNumber = 1;

    // Returns a reference, so the answer for an unknown key has to be a member that outlives the
    // call, not a temporary.
    const QImage &image(const QUuid &input) const override { return input == key ? picture : empty; }
    quint64 serial(const QUuid &input) const override { return input == key ? serialNumber : 0; }
    QList<QUuid> keys() const override { return {key}; }
    QRectF contentRect(const QUuid &) const override { return QRectF(0, 0, 1, 1); }
    QRegion dirtyRegion(const QUuid &, quint64) const override { return QRegion(); }

    // Stays a null image; it is what image() answers for any key but the one held here.
    QImage empty;
};

} // namespace

// Lets a scene-making function travel through the QTest data table. The macro has to stand at
// global scope, ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(rendertest::SolidScene)

class CpuCompositorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Asks everything before any render(): both pictures must already exist at the output size and
    // be black, so a caller may read them without waiting for a first frame.
    void freshCompositorAnswers()
    {
        Production p({Qt::red});
        CpuCompositor compositor(p.cache.get(), QSize(64, 36));
        QCOMPARE(compositor.continuous(), false);
        QCOMPARE(compositor.name(), QStringLiteral("CPU (QPainter)"));
        QVERIFY(compositor.createMonitorWindow(0) == nullptr);
        QVERIFY(compositor.inputPicture(p.key(1)).isNull());
        QCOMPARE(compositor.thumbnailCounter(), quint64(0));
        QCOMPARE(compositor.stats().gpuMs, -1.0);
        for (bool preview : {false, true}) {
            const QImage *image = compositor.cpuImage(preview);
            QCOMPARE(image->size(), QSize(64, 36));
            QVERIFY(pixelNear(*image, 10, 10, Qt::black, 0));
        }
        // Program and preview are two separate images, not one handed out twice.
        QVERIFY(compositor.cpuImage(true) != compositor.cpuImage(false));
    }

    // A Colour input fading half way to another, a PiP overlay at its place, at 1920x1080.
    void drawsFadeAndPictureInPicture()
    {
        Production p({QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0)});
        stageFadeWithPip(p);
        CpuCompositor compositor(p.cache.get(), QSize(1920, 1080));
        CpuFrame received;
        int calls = 0;
        // The callback writes to locals by reference, which works because the compositor was
        // declared after them and is destroyed first. Copying the frame keeps its image readable
        // once the callback has returned.
        compositor.setFrameCallback([&](const CpuFrame &frame) {
            received = frame;
            ++calls;
        });
        // The frame number and time are arbitrary values that must come out of the callback
        // unchanged, and the delivery must have happened by the time render() returns.
        compositor.render(p.engine->programScene(), p.engine->previewScene(), 7, 1234);
        QCOMPARE(calls, 1);
        QCOMPARE(received.frame, quint64(7));
        QCOMPARE(received.timeNs, qint64(1234));
        QCOMPARE(received.image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(received.image.size(), QSize(1920, 1080));

        const QImage &program = received.image;
        // Outside the PiP the fade is the mean of red and blue.
        QVERIFY2(pixelNear(program, 100, 900, QColor(128, 0, 128)), qPrintable(describePixel(program, 100, 900)));
        // The PiP covers (0.45, 0.05)-(0.95, 0.55) of the frame.
        QVERIFY2(pixelNear(program, 1344, 324, QColor(0, 255, 0)), qPrintable(describePixel(program, 1344, 324)));
        // These three points sit close to the edges. At 1920x1080 the left edge is 0.45 * 1920 =
        // 864, the top 54 and the bottom 594, so (870, 60) is just inside the corner, x = 855 just
        // left of it and y = 600 just below.
        QVERIFY(pixelNear(program, 870, 60, QColor(0, 255, 0)));
        QVERIFY(pixelNear(program, 855, 324, QColor(128, 0, 128)));
        QVERIFY(pixelNear(program, 1344, 600, QColor(128, 0, 128)));
        // The preview shows the preview input alone.
        QVERIFY(pixelNear(*compositor.cpuImage(true), 960, 540, QColor(0, 0, 255)));
    }

    void fadeToBlackCoversOverlays()
    {
        Production p({QColor(255, 255, 255), QColor(0, 0, 255), QColor(0, 255, 0)});
        stageFadeWithPip(p);
        // Clears the staged transition so that the program is plain white under the overlay,
        // leaving fade to black as the only thing that darkens it.
        p.engine->mutableState().transition = TransitionState();
        p.engine->mutableState().fadeToBlackLevel = 0.5;
        CpuCompositor compositor(p.cache.get(), QSize(192, 108));
        compositor.render(p.engine->programScene(), p.engine->previewScene(), 1, 0);
        const QImage &program = *compositor.cpuImage(false);
        QVERIFY2(pixelNear(program, 10, 90, QColor(128, 128, 128)), qPrintable(describePixel(program, 10, 90)));
        // At 192x108 the overlay spans about x 86 to 182 and y 5 to 59, so this point lies in it.
        // Green at half strength shows that the fade is applied over the overlay and not just to
        // the input beneath.
        QVERIFY2(pixelNear(program, 134, 32, QColor(0, 128, 0)), qPrintable(describePixel(program, 134, 32)));
    }

    void additiveOpacityScalesThePicture_data()
    {
        QTest::addColumn<double>("level");
        QTest::addRow("half") << 0.5;
        QTest::addRow("quarter") << 0.25;
        QTest::addRow("full") << 1.0;
    }
    void additiveOpacityScalesThePicture()
    {
        QFETCH(double, level);
        Production p({QColor(100, 0, 0), QColor(200, 0, 0)});
        Scene scene;
        scene.input = p.key(1);
        scene.target = p.key(2);
        scene.effect = QStringLiteral("Fade");
        // For a fade the scene's position plays the part of the level: 0 would be the input alone
        // and 1 is the target alone.
        scene.position = level;
        CpuCompositor compositor(p.cache.get(), QSize(32, 18));
        // A QImage made this way has undefined contents, so the expected colour only comes out if
        // paintScene() covers what was there before.
        QImage target(32, 18, QImage::Format_ARGB32_Premultiplied);
        compositor.paintScene(scene, target);
        // From at 1 - level over black, plus the target added at level.
        const int expected = std::min(255, int(std::lround(100 * (1 - level) + 200 * level)));
        // The expected reds are 150 at 0.5, 125 at 0.25 and 200 at 1. The tolerance of 2 leaves
        // room for each of the two scaled parts to round on its own.
        QVERIFY2(pixelNear(target, 5, 5, QColor(expected, 0, 0), 2), qPrintable(describePixel(target, 5, 5)));
    }

    void mainInputWithoutPictureIsBlackUnderOverlays()
    {
        Production p({QColor(0, 255, 0)});
        Scene scene;
        scene.input = QUuid::createUuid(); // nothing cached
        SceneItem item;
        item.number = 1;
        item.input = p.key(1);
        item.effect = QStringLiteral("Cut");
        // The lower right quarter, from (20, 20) in the 40x40 target. The point (5, 5) is thus
        // bare background, which has to be painted black and not left undefined, while (35, 35) is
        // on the overlay.
        item.destination = QRectF(0.5, 0.5, 0.5, 0.5);
        scene.items << item;
        CpuCompositor compositor(p.cache.get(), QSize(40, 40));
        QImage target(40, 40, QImage::Format_ARGB32_Premultiplied);
        compositor.paintScene(scene, target);
        QVERIFY(pixelNear(target, 5, 5, Qt::black, 0));
        QVERIFY(pixelNear(target, 35, 35, QColor(0, 255, 0), 0));
    }

    void mirroredInputIsFlipped()
    {
        Production p({Qt::black});
        QImage half(40, 20, QImage::Format_ARGB32_Premultiplied);
        half.fill(Qt::black);
        // White on the left half only, so that a flip from left to right shows: the test expects
        // white at x = 35 and black at x = 5.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                half.setPixelColor(x, y, Qt::white);
        p.cache->setImage(p.key(1), half);
        p.cache->update();
        Scene scene;
        scene.input = p.key(1);
        scene.mirroredInputs << p.key(1);
        CpuCompositor compositor(p.cache.get(), QSize(40, 20));
        QImage target(40, 20, QImage::Format_ARGB32_Premultiplied);
        compositor.paintScene(scene, target);
        QVERIFY(pixelNear(target, 35, 10, Qt::white));
        QVERIFY(pixelNear(target, 5, 10, Qt::black));
    }

    void positionedInputIsPlaced()
    {
        Production p({QColor(255, 0, 0)});
        SceneInput si;
        si.position.zoomX = 0.5;
        si.position.zoomY = 0.5;
        // On the 80x40 target the picture is 40x20 and its centre moves from x = 40 to 40 - 0.5 *
        // 40 = 20. It covers x 0 to 40 and y 10 to 30, so the points checked are one inside, one
        // to its right and one above.
        si.position.panX = -0.5; // centred on the left half of the output
        Scene scene;
        scene.input = p.key(1);
        scene.inputs.insert(p.key(1), si);
        CpuCompositor compositor(p.cache.get(), QSize(80, 40));
        QImage target(80, 40, QImage::Format_ARGB32_Premultiplied);
        compositor.paintScene(scene, target);
        QVERIFY2(pixelNear(target, 20, 20, QColor(255, 0, 0)), qPrintable(describePixel(target, 20, 20)));
        QVERIFY(pixelNear(target, 60, 20, Qt::black));
        QVERIFY(pixelNear(target, 20, 3, Qt::black));
    }

    void secondaryMixLeavesWithTheScene()
    {
        Production p({QColor(0, 0, 255)});
        const QUuid mixKey = QUuid::createUuid();
        Scene program;
        program.input = mixKey;
        // The mix shows input 1 with no target and no effect, and the program then uses the mix's
        // key as if it were an ordinary input.
        program.subMixes << SceneSubMix{mixKey, p.key(1), QUuid(), 0.0, QString()};
        CpuCompositor compositor(p.cache.get(), QSize(32, 18));
        compositor.render(program, Scene(), 1, 0);
        QVERIFY(pixelNear(*compositor.cpuImage(false), 16, 9, QColor(0, 0, 255)));
        // A mix's picture carries a serial above 2 to the power 57 while it exists; the check
        // after the next render expects 0 once the mix is gone.
        QVERIFY(compositor.mixFrames().serial(mixKey) > (quint64(1) << 57));
        QCOMPARE(compositor.mixFrames().contentRect(mixKey), QRectF(0, 0, 1, 1));

        // The program still names the mix as its input, but nothing makes its picture any more.
        // The compositor must drop the old one, or the blue of the last frame would stay on air
        // instead of black.
        program.subMixes.clear();
        compositor.render(program, Scene(), 2, 0);
        QVERIFY(compositor.mixFrames().image(mixKey).isNull());
        QCOMPARE(compositor.mixFrames().serial(mixKey), quint64(0));
        QVERIFY(pixelNear(*compositor.cpuImage(false), 16, 9, Qt::black));
    }

    // Colour and Blank inputs hold a 2x2 stand-in: every way of drawing one gives the pixels
    // of the full picture, at the cache's size and scaled down.
    void solidInputsDrawLikeTheirFullPictures_data()
    {
        // The column holds a function and not a finished scene, because the input keys belong to
        // the SolidInputs that each run creates for itself.
        QTest::addColumn<SolidScene>("makeScene");
        QTest::addColumn<QSize>("size");
        for (const auto &[name, make] : solidInputScenes()) {
            for (const QSize size : {SolidInputs::kCacheSize, QSize(250, 141)})
                QTest::addRow("%s at %dx%d", name, size.width(), size.height()) << make << size;
        }
    }
    void solidInputsDrawLikeTheirFullPictures()
    {
        QFETCH(SolidScene, makeScene);
        QFETCH(QSize, size);
        SolidInputs in;
        QCOMPARE(in.p.cache->solidSize(in.key(2)), SolidInputs::kCacheSize);
        FullPictures full(*in.p.cache);
        const Scene scene = makeScene(in);
        CpuCompositor fromFull(&full, size);
        CpuCompositor fromStandIns(in.p.cache.get(), size);
        fromFull.render(scene, scene, 1, 0);
        fromStandIns.render(scene, scene, 1, 0);
        const QString difference = pictureDifference(*fromFull.cpuImage(false), *fromStandIns.cpuImage(false));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Pictures drawn at their own size at whole-pixel places are copied or blended straight:
    // the pixels are those of plain unscaled drawing, to the last bit.
    void unscaledPicturesLandOnTheirPixels_data()
    {
        // A null rectangle means that there is no overlay, and the level and effect of that row go
        // unused.
        QTest::addColumn<QRectF>("destination");
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("effect");
        QTest::addRow("opaque picture alone") << QRectF() << 1.0 << QString();
        QTest::addRow("translucent overlay over it") << QRectF(0, 0, 1, 1) << 1.0 << QStringLiteral("Cut");
        // On 64x36 this is an offset of exactly 16 and 18 pixels, which leaves 48x18 pixels of the
        // overlay inside the frame.
        QTest::addRow("overlay moved by whole pixels, cut off by the frame")
            << QRectF(0.25, 0.5, 1, 1) << 1.0 << QStringLiteral("Cut");
        QTest::addRow("overlay half faded in") << QRectF(0, 0, 1, 1) << 0.5 << QStringLiteral("Fade");
    }
    void unscaledPicturesLandOnTheirPixels()
    {
        QFETCH(QRectF, destination);
        QFETCH(double, level);
        QFETCH(QString, effect);
        const QSize size(64, 36);
        Production p({QColor(), QColor()}, size);
        // The types change before syncInputs() and the pictures are set after it, so the cache
        // meets these inputs as video when the images arrive.
        p.input(1).type = InputKind::Video;
        p.input(2).type = InputKind::Video;
        p.cache->syncInputs();
        QImage opaque(size, QImage::Format_RGB32), translucent(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // The factors keep each channel within a byte at the last pixel: 63 * 4 = 252 and
                // 35 * 7 = 245. Neighbouring pixels differ, so a shift by one pixel would show.
                opaque.setPixel(x, y, qRgb(x * 4, y * 7, (x * y) % 256));
                // setPixel() stores the value as given in this format, so it has to be
                // premultiplied first; a colour above its alpha would not be a valid pixel.
                translucent.setPixel(x, y, qPremultiply(qRgba(255 - x * 3, x * y % 256, y * 5, (x * 11 + y * 3) % 256)));
            }
        }
        p.cache->setImage(p.key(1), opaque);
        p.cache->setImage(p.key(2), translucent);
        p.cache->update();

        Scene scene;
        scene.input = p.key(1);
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        // The reference is painted step by step beside the scene: black, the opaque picture, then
        // the overlay if the row has one.
        QPainter reference(&expected);
        reference.drawImage(0, 0, opaque);
        if (!destination.isNull()) {
            SceneItem item = overlayItem(p.key(2), destination);
            item.effect = effect;
            item.level = level;
            scene.items << item;
            // Set only after the opaque picture is drawn, so the level fades the overlay alone.
            reference.setOpacity(level);
            reference.drawImage(QPointF(destination.x() * size.width(), destination.y() * size.height()), translucent);
        }
        reference.end();
        CpuCompositor compositor(p.cache.get(), size);
        QImage target(size, QImage::Format_ARGB32_Premultiplied);
        compositor.paintScene(scene, target);
        const QString difference = pictureDifference(expected, target);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A premultiplied picture at full frame is copied only when every pixel is opaque; one
    // see-through pixel anywhere, or one made so in place later, lets the black under it show.
    void seeThroughPixelsShowTheBlackUnderThem_data()
    {
        // A negative position marks the row without a hole, which ends after the first render.
        QTest::addColumn<QPoint>("hole");
        QTest::addColumn<int>("alpha");
        QTest::addRow("opaque everywhere") << QPoint(-1, -1) << 255;
        // The holes sit at the last, first and a middle pixel of the 16x9 picture, so a check for
        // opacity that skips either end or only samples would be caught. Alpha 254 catches one
        // that settles for nearly opaque.
        QTest::addRow("last pixel clear") << QPoint(15, 8) << 0;
        QTest::addRow("first pixel half") << QPoint(0, 0) << 128;
        QTest::addRow("middle pixel nearly opaque") << QPoint(7, 4) << 254;
    }
    void seeThroughPixelsShowTheBlackUnderThem()
    {
        QFETCH(QPoint, hole);
        QFETCH(int, alpha);
        OnePicture source;
        source.picture = QImage(16, 9, QImage::Format_ARGB32_Premultiplied);
        source.picture.fill(QColor(20, 200, 40));
        CpuCompositor compositor(&source, QSize(16, 9));
        Scene scene;
        scene.input = source.key;
        compositor.render(scene, Scene(), 1, 0);
        QVERIFY(pixelNear(*compositor.cpuImage(false), 3, 3, QColor(20, 200, 40), 0));
        if (hole.x() < 0)
            return;
        // The same picture changed in place: a new look, not the last one's answer.
        source.picture.setPixel(hole, qPremultiply(qRgba(20, 200, 40, alpha)));
        ++source.serialNumber;
        compositor.render(scene, Scene(), 2, 0);
        const QImage &program = *compositor.cpuImage(false);
        // Over black a premultiplied pixel keeps its colour values and becomes opaque. With alpha
        // 128 the colour (20, 200, 40) turns into (10, 100, 20), and with alpha 0 into plain
        // black.
        const QColor under = QColor::fromRgb(qPremultiply(qRgba(20, 200, 40, alpha)) | 0xff000000u);
        QVERIFY2(pixelNear(program, hole.x(), hole.y(), under, 1), qPrintable(describePixel(program, hole.x(), hole.y())));
        QCOMPARE(qAlpha(program.pixel(hole)), 255);
        // A point half the width away, in a row that holds none of the holes, must still have the
        // full colour.
        QVERIFY(pixelNear(program, (hole.x() + 8) % 16, 2, QColor(20, 200, 40), 0));
    }

    // Sinks share the program picture itself; a frame a sink still holds is never written
    // over by the next render, one it let go may be.
    void deliveredFramesKeepTheirPixels()
    {
        Production p({QColor(250, 20, 5), QColor(5, 30, 240)}, QSize(16, 9));
        CpuCompositor compositor(p.cache.get(), QSize(16, 9));
        QList<CpuFrame> held;
        // Appending the frame shares its pixels instead of copying them, so the list keeps each
        // picture in use just as a slow sink would.
        compositor.setFrameCallback([&](const CpuFrame &frame) { held << frame; });
        Scene red, blue;
        red.input = p.key(1);
        blue.input = p.key(2);
        compositor.render(red, Scene(), 1, 0);
        compositor.render(blue, Scene(), 2, 0);
        QCOMPARE(held.size(), 2);
        // Kept only to compare addresses. constBits() is needed here, as bits() on a shared image
        // would make a copy and change the address.
        const uchar *first = held.at(0).image.constBits();
        QVERIFY(held.at(1).image.constBits() != first);
        for (int n = 0; n < 2; ++n) {
            const QColor want = n == 0 ? QColor(250, 20, 5) : QColor(5, 30, 240);
            QCOMPARE(held.at(n).image.pixelColor(8, 4), want);
        }
        // Lets go of the red frame, the only one the list gives up, so its buffer becomes free for
        // the next render while the blue one stays held.
        held.removeFirst();
        compositor.render(red, Scene(), 3, 0);
        QCOMPARE(held.last().image.constBits(), first); // the picture let go of is painted again
        QCOMPARE(held.last().image.pixelColor(8, 4), QColor(250, 20, 5));
        QCOMPARE(held.at(0).image.pixelColor(8, 4), QColor(5, 30, 240)); // the blue frame still held
    }

    void emptyCallbackStopsDelivery()
    {
        Production p({Qt::red});
        CpuCompositor compositor(p.cache.get(), QSize(16, 9));
        int first = 0, second = 0;
        compositor.setFrameCallback([&](const CpuFrame &) { ++first; });
        // Replaces the first callback and does not add to it, which is why the first counter must
        // end at 0.
        compositor.setFrameCallback([&](const CpuFrame &) { ++second; });
        compositor.render(Scene(), Scene(), 1, 0);
        // An empty function switches delivery off; the render after it must neither call the old
        // callback nor try to call the empty one.
        compositor.setFrameCallback({});
        compositor.render(Scene(), Scene(), 2, 0);
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
    }
};

VASK_TEST_CLASS(CpuCompositorTest)
#include "tst_cpucompositor.moc"
