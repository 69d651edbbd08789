/*
 * Checks the summaries of which overlays are on and which one hides the screen below it, and the
 * pixel tests those answers rest on. Every test builds a fresh CoverageRig, which adds the
 * coverage module to an engine and feeds it pictures from a hash. Tests switch overlays on by
 * function call or directly in the engine, move the clock, and read screenCoverage() for the
 * program or the preview. Summaries and pixel scans are both cached, so a test that edits the
 * state directly has to call markChanged() or let time pass before the edit shows.
 */
#include "core/controlinterfaces.h"
#include "common/enginerig.h"
#include "common/modulechangespy.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "common/testmain.h"

#include <QSignalSpy>
#include <functional>
#include <QTest>

using namespace kelm;

namespace {

// Colour inputs "Full 1" to "Full 3" (opaque unless a test changes them) and a picture input
// whose picture the test hands to the engine's picture provider.
struct CoverageRig : testing::EngineRig
{
    // Pictures by input key. A key that is not in here yields a null QImage, which the module
    // treats as a picture that has not arrived yet.
    QHash<QUuid, QImage> pictures;
    InputPictures pictureLookup;

    CoverageRig()
    {
        defaultOrigin = OriginUser;
        for (int n = 1; n <= 3; ++n) {
            addInput(QStringLiteral("Full %1").arg(n));
            input(n).colour = QColor(10, 20, 30);
        }
        addInput(QStringLiteral("Picture"), InputKind::Image);
        // Looks the picture up at the time of the call, so a test can insert or replace pictures
        // after the rig is built. It captures this rig by pointer and is valid only as long as the
        // rig is.
        pictureLookup.picture = [this](const QUuid &key) { return pictures.value(key); };
        engine->services().provide<InputPictures>(&pictureLookup);
        engine->addModule(std::make_unique<OverlayCoverageModule>(*engine));
    }

    // Switches the overlay on and lets its fade finish.
    void overlayOn(int channel, int inputNumber, qint64 atMs)
    {
        QVERIFY(call(QStringLiteral("OverlayInput%1In").arg(channel), QString::number(inputNumber)).ok);
        tickAt(atMs);
    }
};

// A 10 x 10 transparent picture with opaque pixels at the given points.
QImage transparentWith(const QList<QPoint> &opaque)
{
    // At 10 x 10 one pixel is 0.1 of the picture wide and high, which keeps the rectangles in the
    // rows below easy to work out.
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    for (const QPoint &p : opaque)
        picture.setPixel(p, 0xFF336699);
    return picture;
}

using PixelSetup = std::function<void(CoverageRig &, Scene &)>;

} // namespace

// Lets the function type be a test data column. The macro specialises a Qt template and therefore
// has to stand outside any namespace.
Q_DECLARE_METATYPE(PixelSetup)

class ScreenCoverageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingOnGivesEmptySummaries()
    {
        CoverageRig rig;
        for (bool program : {true, false}) {
            const ScreenCoverage &c = screenCoverage(*rig.engine, program);
            QVERIFY(c.overlaysOn.isEmpty() && c.overlaysHeldByYouTube.isEmpty() && c.youTubeKeys.isEmpty());
            // -1 stands for no covering overlay, since channel numbers count from 1; the key is
            // null along with it.
            QCOMPARE(c.topCover, -1);
            QVERIFY(c.topCoverKey.isNull());
        }
    }

    // A colour covers only at alpha 255. One step less already lets the picture below through, so
    // 254 has to give no cover.
    void opaqueFullFrameOverlayCovers_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("expected");
        QTest::addRow("opaque colour") << 255 << 1;
        QTest::addRow("alpha 254") << 254 << -1;
    }

    void opaqueFullFrameOverlayCovers()
    {
        QFETCH(int, alpha);
        QFETCH(int, expected);
        CoverageRig rig;
        rig.input(1).colour.setAlpha(alpha);
        rig.overlayOn(1, 1, 2000);
        const ScreenCoverage &c = screenCoverage(*rig.engine, true);
        // The overlay is listed as on for both alphas; only whether it covers depends on the
        // opacity.
        QCOMPARE(c.overlaysOn, QList<int>{1});
        QCOMPARE(c.topCover, expected);
        QCOMPARE(c.topCoverKey, expected > 0 ? rig.key(1) : QUuid());
        QVERIFY(screenCoverage(*rig.engine, false).overlaysOn.isEmpty());
    }

    // The same opaque input covers only while its overlay is fully faded in and fills the frame.
    void fadingOrPictureInPictureDoesNotCover()
    {
        CoverageRig rig;
        QVERIFY(rig.call(QStringLiteral("OverlayInput1In"), QStringLiteral("1")).ok);
        rig.tickAt(100); // the fade is still running
        QCOMPARE(screenCoverage(*rig.engine, true).topCover, -1);
        rig.tickAt(2000);
        QCOMPARE(screenCoverage(*rig.engine, true).topCover, 1);
        rig.engine->mutableState().overlaySettings[0].type = 1; // picture in picture at half size
        // The type was written straight into the state and the clock has not moved since the last
        // answer. Without the new revision the cached summary would still report channel 1 as
        // covering.
        rig.engine->markChanged();
        QCOMPARE(screenCoverage(*rig.engine, true).topCover, -1);
    }

    void topmostOpaqueOverlayIsReported()
    {
        CoverageRig rig;
        rig.overlayOn(1, 1, 2000);
        // Channels 1 and 3 both cover with opaque colours, and the higher one lies on top. Its key
        // is that of input 2, which shows that the key names the input and not the channel.
        rig.overlayOn(3, 2, 4000);
        const ScreenCoverage c = screenCoverage(*rig.engine, true);
        QCOMPARE(c.overlaysOn, (QList<int>{1, 3}));
        QCOMPARE(c.topCover, 3);
        QCOMPARE(c.topCoverKey, rig.key(2));
    }

    // A format without an alpha channel is opaque as it stands; one with alpha has to be opaque in
    // every pixel. A picture that is not there yet must not count as covering, as nobody knows
    // what it will show.
    void pictureOpacityDecides_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("expected");
        QImage rgb(64, 36, QImage::Format_RGB32);
        rgb.fill(Qt::red);
        QImage argb(64, 36, QImage::Format_ARGB32_Premultiplied);
        argb.fill(Qt::red);
        QImage holed = argb;
        // The hole is the very last pixel of the 64 x 36 picture, so a scan that stops short of
        // the last row or column would miss it.
        holed.setPixel(63, 35, 0);
        QTest::addRow("no alpha channel") << rgb << 1;
        QTest::addRow("every pixel opaque") << argb << 1;
        QTest::addRow("one transparent pixel") << holed << -1;
        QTest::addRow("no picture yet") << QImage() << -1;
    }

    void pictureOpacityDecides()
    {
        QFETCH(QImage, picture);
        QFETCH(int, expected);
        CoverageRig rig;
        rig.pictures.insert(rig.key(4), picture);
        rig.overlayOn(2, 4, 2000);
        QCOMPARE(screenCoverage(*rig.engine, true).topCover, expected == 1 ? 2 : -1);
    }

    void stingerChannelsAreNeverListed()
    {
        CoverageRig rig;
        rig.engine->overlayIn(8, rig.key(1)); // channel 9, the first stinger's
        rig.tickAt(2000);
        // Makes sure the channel really is on; otherwise the empty list below would prove nothing.
        QVERIFY(rig.engine->state().overlays[8].state == 1);
        QVERIFY(screenCoverage(*rig.engine, true).overlaysOn.isEmpty());
    }

    void previewOverlaysCountOnPreviewOnly()
    {
        CoverageRig rig;
        QVERIFY(rig.call(QStringLiteral("PreviewOverlayInput2"), QStringLiteral("1")).ok);
        // No tick is needed here: a preview overlay does not fade in, so it covers the preview as
        // soon as the call returns.
        QCOMPARE(screenCoverage(*rig.engine, false).overlaysOn, QList<int>{2});
        QCOMPARE(screenCoverage(*rig.engine, false).topCover, 2);
        QVERIFY(screenCoverage(*rig.engine, true).overlaysOn.isEmpty());
    }

    // A summary is made anew when the engine's revision changes or when it is 200 ms old. The age
    // limit is there for changes that do not raise the revision, like the direct edits here.
    void summaryFollowsRevisionAndAge()
    {
        CoverageRig rig;
        rig.overlayOn(1, 1, 2000);
        QCOMPARE(screenCoverage(*rig.engine, true).topCover, 1);
        // The picture changes behind the engine's back: the cached answer stands for 200 ms.
        rig.engine->mutableState().inputs[0].colour.setAlpha(100);
        rig.clock->setNowMs(2100);
        QCOMPARE(screenCoverage(*rig.engine, true).topCover, 1);
        // The summary dates from 2000, so at 2100 it is 100 ms old and still used, and at 2200 it
        // has reached the limit. Reading it at 2100 did not extend its life.
        rig.clock->setNowMs(2200);
        QCOMPARE(screenCoverage(*rig.engine, true).topCover, -1);
        // The clock stays at 2200, where the summary was just renewed, so only markChanged() can
        // bring the answer back to 1.
        rig.engine->mutableState().inputs[0].colour.setAlpha(255);
        rig.engine->markChanged(); // a new revision refreshes at once
        QCOMPARE(screenCoverage(*rig.engine, true).topCover, 1);
    }

    // A tick reports a change only if the summary differs from the one before. One overlay
    // therefore gives two reports, for going on and for starting to cover, and none for the ticks
    // in between that alter neither.
    void tickEmitsOverlayStatusOnlyOnChange()
    {
        CoverageRig rig;
        testing::ModuleChangeSpy spy(rig.engine.get(), coveragechange::module, coveragechange::overlayStatus);
        rig.tickAt(10);
        QCOMPARE(spy.count(), 0);
        QVERIFY(rig.call(QStringLiteral("OverlayInput1In"), QStringLiteral("1")).ok);
        rig.tickAt(20);
        QCOMPARE(spy.count(), 1); // channel 1 is on
        rig.tickAt(2000);
        QCOMPARE(spy.count(), 2); // its fade ended: it now covers the program
        rig.tickAt(2500);
        QCOMPARE(spy.count(), 2);
    }

    // Does the picture show anything inside a rectangle of its own? Input 4 is the picture input.
    void visiblePixels_data()
    {
        QTest::addColumn<PixelSetup>("setup");
        QTest::addColumn<int>("input");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<bool>("visible");
        const QRectF whole(0, 0, 1, 1);
        // Captures the image by value, because the setup runs in the test itself, after this
        // function and its local images are gone.
        const auto picture = [](const QImage &image) {
            return PixelSetup([image](CoverageRig &rig, Scene &) { rig.pictures.insert(rig.key(4), image); });
        };
        QTest::addRow("all transparent") << picture(transparentWith({})) << 4 << whole << false;
        // The rectangle is in fractions of the picture: 0.5 to 1 takes in pixels 5 to 9 both ways,
        // so (7, 8) is inside and column 4 in the next row is not.
        QTest::addRow("one pixel inside") << picture(transparentWith({{7, 8}})) << 4 << QRectF(0.5, 0.5, 0.5, 0.5) << true;
        QTest::addRow("one pixel just left of the rectangle") << picture(transparentWith({{4, 8}})) << 4
                                                              << QRectF(0.5, 0.5, 0.5, 0.5) << false;
        QTest::addRow("one pixel in the last row") << picture(transparentWith({{0, 9}})) << 4 << QRectF(0, 0.9, 0.1, 0.1)
                                                   << true;
        // 0.4999999 of 10 pixels is 4.999999. Plain rounding down would take in column 4 and find
        // its opaque pixel, so a small tolerance has to move the edge to column 5.
        QTest::addRow("a hair over a pixel edge does not take the pixel")
            << picture(transparentWith({{4, 0}})) << 4 << QRectF(0.4999999, 0, 0.5, 1) << false;
        QImage rgb(10, 10, QImage::Format_RGB32);
        rgb.fill(Qt::black);
        QTest::addRow("no alpha channel") << picture(rgb) << 4 << whole << true;
        // An unknown picture counts as visible here, while the opacity test counts it as not
        // opaque. Both answers avoid hiding something that may turn out to matter.
        QTest::addRow("no picture yet") << picture(QImage()) << 4 << whole << true;
        // The pixel at (0, 0) is opaque, but a rectangle of width 0 contains no pixels, so the
        // answer is no.
        QTest::addRow("empty rectangle") << picture(transparentWith({{0, 0}})) << 4 << QRectF(0, 0, 0, 1) << false;
        QImage rgba(10, 10, QImage::Format_RGBA8888);
        rgba.fill(Qt::transparent);
        // Alpha 1 of 255 already counts as visible, so the test is for any alpha above 0 and not
        // for a threshold.
        rgba.setPixelColor(2, 2, QColor(0, 0, 0, 1));
        QTest::addRow("another format with alpha") << picture(rgba) << 4 << whole << true;
        // With a position stored in the scene, a rectangle of the frame no longer matches the same
        // rectangle of the picture. The pixels are then not consulted, and even a wholly
        // transparent picture counts as visible.
        QTest::addRow("placed elsewhere: its pixels do not decide") << PixelSetup([](CoverageRig &rig, Scene &scene) {
            rig.pictures.insert(rig.key(4), transparentWith({}));
            SceneInput moved;
            moved.position.zoomX = 0.5;
            scene.inputs.insert(rig.key(4), moved);
        }) << 4 << whole << true;
        QTest::addRow("colour alpha 0") << PixelSetup([](CoverageRig &rig, Scene &) { rig.input(1).colour.setAlpha(0); })
                                        << 1 << whole << false;
        QTest::addRow("colour alpha 1") << PixelSetup([](CoverageRig &rig, Scene &) { rig.input(1).colour.setAlpha(1); })
                                        << 1 << whole << true;
        QTest::addRow("blank") << PixelSetup([](CoverageRig &rig, Scene &) { rig.input(1).type = InputKind::Blank; }) << 1
                               << whole << false;
    }

    void visiblePixels()
    {
        QFETCH(PixelSetup, setup);
        QFETCH(int, input);
        QFETCH(QRectF, rect);
        QFETCH(bool, visible);
        CoverageRig rig;
        Scene scene;
        setup(rig, scene);
        const OverlayCoverageModule &coverage = *rig.engine->module<OverlayCoverageModule>();
        QCOMPARE(coverage.hasVisiblePixels(rig.key(input), rect, scene), visible);
        QCOMPARE(coverage.hasVisiblePixels(rig.key(input), rect, scene), visible); // from the cache alike
    }

    // Each picture and rectangle is scanned once; the 65th distinct result drops the oldest.
    void pixelResultsAreCachedUpTo64()
    {
        CoverageRig rig;
        rig.pictures.insert(rig.key(4), transparentWith({{0, 0}}));
        const OverlayCoverageModule &coverage = *rig.engine->module<OverlayCoverageModule>();
        OverlayCoverageModule::PixelCache &cache = coverage.pixelCache();
        const Scene scene;
        // At 100 pixels wide, each rectangle 0.01 wide below is exactly one pixel column, which
        // gives 65 different cache entries.
        QImage large(100, 100, QImage::Format_ARGB32_Premultiplied);
        large.fill(Qt::transparent);
        rig.pictures.insert(rig.key(4), large);
        for (int i = 0; i < 65; ++i)
            QVERIFY(!coverage.hasVisiblePixels(rig.key(4), QRectF(i / 100.0, 0, 0.01, 1), scene));
        QCOMPARE(cache.size(), 64);
        bool result = true;
        // An entry is found by input, image cache key and pixel rectangle. The image in the hash
        // shares its data with this one, so both have the same cacheKey(); painting into either
        // would change its key and make the lookup miss.
        QVERIFY(!cache.find(rig.key(4), large.cacheKey(), QRect(0, 0, 1, 100), &result)); // the first went
        QVERIFY(cache.find(rig.key(4), large.cacheKey(), QRect(64, 0, 1, 100), &result));
        coverage.hasVisiblePixels(rig.key(4), QRectF(0.64, 0, 0.01, 1), scene);
        QCOMPARE(cache.size(), 64); // a hit adds nothing
        QVERIFY(coverage.isFullyOpaque(rig.key(4), scene) == false);
        // Opacity results share the cache with the rectangle scans and are filed under an empty
        // QRect, which no scan of a real area can use.
        QVERIFY(cache.find(rig.key(4), large.cacheKey(), QRect(), &result)); // whole-picture opacity
        QVERIFY(!result);
    }

    void heldBackNeedsAnOnChannel()
    {
        CoverageRig rig;
        // Channels are counted from 1 here, so 0 is none at all, while 1 and 9 are simply off. All
        // three have to answer no.
        for (int channel : {0, 1, 9})
            QVERIFY(!overlayHeldBack(*rig.engine, channel));
        rig.overlayOn(1, 1, 2000);
        QVERIFY(!overlayHeldBack(*rig.engine, 1)); // no YouTube player holds it back
    }
};

VASK_TEST_CLASS(ScreenCoverageTest)
#include "tst_screencoverage.moc"
