// The YouTube player in built scenes: overlays and layers that would cover it held back, its own
// picture settings dropped, its size raised to 200 pixels; first on hand-made scenes with small
// test pictures, then through the engine with the coverage module's pixel test.
#include "common/enginerig.h"
#include "common/sceneplacement.h"
#include "common/testmain.h"
#include "core/controlinterfaces.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "core/inputitem.h"
#include "youtube/youtubemodule.h"
#include "youtube/youtubescenepolicy.h"

#include <QImage>
#include <QtTest>
#include <functional>

using namespace kelm;

namespace {

// Scene rectangles are fractions of this size, so the 200-pixel minimum is 200/1920 in width but
// 200/1080 in height.
const QSize kOutput(1920, 1080);

// A production of one YouTube input ("yt"), three plain inputs and their test pictures; the
// cover test answers from the pictures alone, any pixel with alpha above 0 counting.
struct PolicyFixture
{
    QList<InputItem> inputs;
    QHash<QUuid, QImage> pictures;
    QUuid yt, a, b, c;

    // The YouTube input is added first, and sceneWithoutYouTubeInputsIsUnchanged() relies on that
    // order when it removes the first input.
    PolicyFixture()
    {
        yt = add(InputKind::YouTube);
        a = add(InputKind::Image);
        b = add(InputKind::Image);
        c = add(InputKind::Image);
    }
    // Registers an input of the given kind under a fresh random key. Keys differ between fixtures,
    // so a scene only makes sense together with the fixture that supplied its keys.
    QUuid add(int type)
    {
        InputItem item;
        item.key = QUuid::createUuid();
        item.type = type;
        inputs << item;
        return item.key;
    }
    // The returned function holds a pointer to this fixture and reads the pictures when called, so
    // the fixture must outlive it; pictures added later are still seen.
    YouTubeCoverTest coverTest() const
    {
        return [this](const QUuid &key, const QRectF &r) {
            const QImage picture = pictures.value(key);
            // An input without a test picture counts as opaque. Rows that insert no picture
            // therefore get an overlay that covers wherever it reaches.
            if (picture.isNull())
                return true;
            // The area arrives as fractions of the picture. toAlignedRect() rounds outwards, so a
            // partly touched pixel counts, and the intersection keeps pixel() inside the image.
            // For a 30 x 30 picture, the area 0, 0, 0.5, 0.5 becomes columns and rows 0 to 14.
            const QRect px = QRectF(r.x() * picture.width(), r.y() * picture.height(), r.width() * picture.width(),
                                    r.height() * picture.height())
                                 .toAlignedRect()
                                 .intersected(picture.rect());
            // QRect's bottom() and right() are the last row and column inside, hence the inclusive
            // bounds. An empty rectangle runs no iteration and counts as not covering.
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > 0)
                        return true;
            return false;
        };
    }
};

// A 30 x 30 picture, transparent but for the rows from `opaqueFrom` (fraction of its height) down.
QImage lowerThird(double opaqueFrom)
{
    QImage picture(30, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // With 2.0 / 3 the opaque part starts at row 20 and ends at row 29.
    for (int y = int(opaqueFrom * 30); y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            picture.setPixel(x, y, 0xFF102030);
    return picture;
}

// The defaults describe the plainest cover: the full frame at full level with an effect that does
// not move the picture. Rows name only what differs.
SceneItem overlay(int number, const QUuid &input, const QRectF &destination = QRectF(0, 0, 1, 1), double level = 1.0,
                  const QString &effect = QStringLiteral("Fade"))
{
    SceneItem item;
    item.number = number;
    item.input = input;
    item.destination = destination;
    item.level = level;
    item.effect = effect;
    return item;
}

using testing::placedAt;

// On the test output this is 960 x 540 pixels, well above the minimum size, so a player placed
// here is not enlarged.
const QRectF kTopLeftQuarter(0, 0, 0.5, 0.5);
const QRectF kRightHalf(0.5, 0, 0.5, 1);

using SceneSetup = std::function<void(PolicyFixture &, Scene &)>;

} // namespace

// Lets the setup functions travel through a QTest data column as QVariant values. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SceneSetup)

class YouTubeScenePolicyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which overlays of the main list the policy leaves out over the program's player.
    void overlaysHeldBack_data()
    {
        QTest::addColumn<SceneSetup>("setup");
        // False passes an empty cover test, and the policy then judges by rectangles alone.
        QTest::addColumn<bool>("withCoverTest");
        QTest::addColumn<QList<int>>("heldBack");
        QTest::addColumn<QList<int>>("kept");

        // Both overlays fill the frame and have no picture, so both would cover the player. Only
        // overlay 1 is held back; number 9 is exempt.
        QTest::addRow("opaque overlay 1 held, 9 kept") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            s.items << overlay(1, f.a) << overlay(9, f.a);
        }) << true << QList<int>{1} << QList<int>{9};
        // The player ends at half the height while the picture is opaque only from two thirds
        // down. The overlay's rectangle covers the player, but the pixels over it are transparent.
        QTest::addRow("transparent lower third kept") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            SceneInput player;
            player.position = placedAt(kTopLeftQuarter);
            s.inputs.insert(f.yt, player);
            f.pictures.insert(f.a, lowerThird(2.0 / 3));
            s.items << overlay(1, f.a);
        }) << true << QList<int>{} << QList<int>{1};
        // Without an entry in the scene's inputs the player fills the frame, so the opaque rows 20
        // to 29 of the same picture now lie over it.
        QTest::addRow("lower third over a full player held") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            f.pictures.insert(f.a, lowerThird(2.0 / 3));
            s.items << overlay(1, f.a);
        }) << true << QList<int>{1} << QList<int>{};
        // At rest the overlay starts at x 0.6, right of the player's edge at 0.5, but its rows 0.1
        // to 0.4 are the player's too. Half way in, a sideways slide has a path across the player,
        // so the whole band counts.
        QTest::addRow("slide beside the player in its rows held") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            SceneInput player;
            player.position = placedAt(kTopLeftQuarter);
            s.inputs.insert(f.yt, player);
            s.items << overlay(2, f.a, QRectF(0.6, 0.1, 0.3, 0.3), 0.5, QStringLiteral("Slide"));
        }) << true << QList<int>{2} << QList<int>{};
        // The same rectangle and level as the slide above; a fade stays in place and never reaches
        // the player.
        QTest::addRow("fade beside the player kept") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            SceneInput player;
            player.position = placedAt(kTopLeftQuarter);
            s.inputs.insert(f.yt, player);
            s.items << overlay(2, f.a, QRectF(0.6, 0.1, 0.3, 0.3), 0.5, QStringLiteral("Fade"));
        }) << true << QList<int>{} << QList<int>{2};
        // The sideways case turned: columns 0.1 to 0.4 are shared with the player, and the
        // movement runs up and down.
        QTest::addRow("vertical slide below the player in its columns held") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            SceneInput player;
            player.position = placedAt(kTopLeftQuarter);
            s.inputs.insert(f.yt, player);
            s.items << overlay(2, f.a, QRectF(0.1, 0.6, 0.3, 0.3), 0.5, QStringLiteral("VerticalSlide"));
        }) << true << QList<int>{2} << QList<int>{};
        // The picture starts at 0.501, not quite 2 pixels right of the player's edge. The border
        // is drawn outside that rectangle and reaches over the gap.
        QTest::addRow("only the border touches the player: held") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            SceneInput player;
            player.position = placedAt(kTopLeftQuarter);
            s.inputs.insert(f.yt, player);
            SceneItem bordered = overlay(3, f.a, QRectF(0.501, 0.1, 0.3, 0.3));
            bordered.borderThickness = 10;
            s.items << bordered;
        }) << true << QList<int>{3} << QList<int>{};
        QTest::addRow("beside the player without a border kept") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            SceneInput player;
            player.position = placedAt(kTopLeftQuarter);
            s.inputs.insert(f.yt, player);
            s.items << overlay(3, f.a, QRectF(0.501, 0.1, 0.3, 0.3));
        }) << true << QList<int>{} << QList<int>{3};
        // A target marks the main input as changing. Overlay 1 would cover the player fully, yet
        // it stays until the change is over.
        QTest::addRow("during a transition of the main input nothing is tested") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            s.target = f.b;
            s.items << overlay(1, f.a);
        }) << true << QList<int>{} << QList<int>{1};
        // An overlay at level 0 shows nothing, so it is kept even without a cover test to clear
        // it.
        QTest::addRow("level 0 never covers") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.yt;
            s.items << overlay(1, f.a, QRectF(0, 0, 1, 1), 0.0);
        }) << false << QList<int>{} << QList<int>{1};
        // The player spans x 960 to 1060 and grows about its centre 1010 to 910 to 1110, past the
        // start of overlay 1 at 1080. The enlargement must therefore happen before the overlays
        // are tested. Those kept stay in list order.
        QTest::addRow("small YouTube overlay grown, then covered by overlay 1") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.b;
            const QRectF px100(960.0 / 1920, 540.0 / 1080, 100.0 / 1920, 100.0 / 1080);
            // Overlay 1 lies 20 pixels right of the 100-pixel player: only the grown one reaches it.
            s.items << overlay(10, f.yt, px100) << overlay(1, f.a, QRectF(1080.0 / 1920, 540.0 / 1080, 0.05, 0.05))
                    << overlay(2, f.a, QRectF(0, 0, 0.1, 0.1));
        }) << false << QList<int>{1} << QList<int>{10, 2};
        // Both have the same rectangle, but overlay 1 stands earlier in the list. Only items after
        // a player are tested against it.
        QTest::addRow("overlays before a YouTube overlay are not tested against it") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.b;
            s.items << overlay(1, f.a, QRectF(0.4, 0.4, 0.2, 0.2)) << overlay(10, f.yt, QRectF(0.4, 0.4, 0.2, 0.2));
        }) << false << QList<int>{} << QList<int>{1, 10};
        // Rectangles multiply down the nesting: the layer 0.5, 0.5, 0.5, 0.5 within the right half
        // gives x 0.75 to 1 and y 0.5 to 1. Overlay 1 at 0.8, 0.8 lies inside, overlay 2 at y 0.1
        // above it.
        QTest::addRow("player inside another overlay's picture") << SceneSetup([](PolicyFixture &f, Scene &s) {
            s.input = f.b;
            SceneInput box;
            box.layers[0].input = f.yt;
            box.layers[0].position = placedAt(QRectF(0.5, 0.5, 0.5, 0.5));
            s.inputs.insert(f.c, box);
            // Overlay 4 shows c in the right half; c's player fills the lower half of that.
            s.items << overlay(4, f.c, kRightHalf) << overlay(1, f.a, QRectF(0.8, 0.8, 0.1, 0.1))
                    << overlay(2, f.a, QRectF(0.8, 0.1, 0.1, 0.1));
        }) << false << QList<int>{1} << QList<int>{4, 2};
    }

    void overlaysHeldBack()
    {
        QFETCH(SceneSetup, setup);
        QFETCH(bool, withCoverTest);
        QFETCH(QList<int>, heldBack);
        QFETCH(QList<int>, kept);
        PolicyFixture f;
        Scene scene;
        // The setup runs here and not when the rows are made, because it needs the keys of this
        // very fixture.
        setup(f, scene);
        applyYouTubeScenePolicy(scene, f.inputs, kOutput, withCoverTest ? f.coverTest() : YouTubeCoverTest());
        QList<int> left;
        // The const view keeps the loop from detaching the shared list.
        for (const SceneItem &item : std::as_const(scene.items))
            left << item.number;
        QCOMPARE(scene.overlaysHeldBack, heldBack);
        QCOMPARE(left, kept);
        // The player is named as blocking only when it really held something back; otherwise the
        // list stays empty.
        QCOMPARE(scene.blockingPlayers, heldBack.isEmpty() ? QList<QUuid>{} : QList<QUuid>{f.yt});
    }

    void smallYouTubeOverlayGrowsAboutItsCentre()
    {
        PolicyFixture f;
        Scene scene;
        scene.input = f.b;
        // 100 x 100 pixels at 900, 500, so the centre is 950, 550. Growing to 200 must move the
        // corner to 850, 450 and leave the centre alone.
        const QRectF px100(900.0 / 1920, 500.0 / 1080, 100.0 / 1920, 100.0 / 1080);
        SceneItem player = overlay(10, f.yt, px100);
        player.crop = QRectF(0.1, 0.1, 0.5, 0.5);
        scene.items << player;
        applyYouTubeScenePolicy(scene, f.inputs, kOutput, {});
        const QRectF d = scene.items.at(0).destination;
        // The fractions are rounded back to whole pixels, as dividing by the output size and
        // multiplying again need not be exact.
        QCOMPARE(qRound(d.width() * 1920), 200);
        QCOMPARE(qRound(d.height() * 1080), 200);
        QCOMPARE(qRound(d.center().x() * 1920), 950);
        QCOMPARE(qRound(d.center().y() * 1080), 550);
        // The crop set above is gone: a player in an overlay is shown whole.
        QCOMPARE(scene.items.at(0).crop, QRectF(0, 0, 1, 1));
    }

    void playerIsShownUnaltered()
    {
        PolicyFixture f;
        Scene scene;
        scene.input = f.yt;
        SceneInput player;
        player.cc.gainR = 1.5;
        player.adjust.alpha = 100;
        player.key.enabled = true;
        // A zoom of 0.05 is 96 x 54 pixels on this output, below the minimum in both directions.
        player.position.zoomX = player.position.zoomY = 0.05;
        player.position.cropX1 = 0.2;
        player.position.border = true;
        player.position.borderThickness = 4;
        player.layers[0].input = f.a;
        player.effects << VideoEffect();
        player.aspectMode = 2;
        player.source = f.b;
        scene.inputs.insert(f.yt, player);
        applyYouTubeScenePolicy(scene, f.inputs, kOutput, {});
        QVERIFY(scene.inputs.contains(f.yt)); // its small size still needs placing
        const SceneInput &shown = scene.inputs.value(f.yt);
        QVERIFY(!shown.hasAdjustments());
        QVERIFY(!shown.hasAssignedLayer());
        QVERIFY(shown.effects.isEmpty() && shown.aspectMode == 0 && shown.source.isNull());
        QCOMPARE(positionCropRect(shown.position), QRectF(0, 0, 1, 1));
        QVERIFY(!shown.position.border);
        // Width and height are raised separately, so both end at 200 pixels and the two zoom
        // values differ.
        QCOMPARE(shown.position.zoomX, 200.0 / 1920);
        QCOMPARE(shown.position.zoomY, 200.0 / 1080);

        // Full size with nothing else left: the entry goes, the picture is drawn plainly.
        Scene plain;
        // The colour correction is the only thing in this entry. Once it is dropped nothing
        // remains to be placed, so the policy removes the entry altogether.
        plain.input = f.yt;
        SceneInput corrected;
        corrected.cc.gainG = 2;
        plain.inputs.insert(f.yt, corrected);
        applyYouTubeScenePolicy(plain, f.inputs, kOutput, {});
        QVERIFY(plain.inputs.isEmpty());
    }

    void layersAboveAPlayerLayerGoOff_data()
    {
        // Slots count from 1 as the layers' numbers do, while the array counts from 0; the test
        // subtracts 1 on each access.
        QTest::addColumn<int>("playerSlot");
        QTest::addColumn<int>("otherSlot");
        QTest::addColumn<QRectF>("otherRect");
        QTest::addColumn<bool>("otherStaysOn");
        // The player in slot 2 covers 0 to 0.5, and the other layer starts at 0.2 in a higher
        // slot. Swapping the slots in the next row leaves it on, so the slot order decides as well
        // as the overlap.
        QTest::addRow("above and overlapping") << 2 << 5 << QRectF(0.2, 0.2, 0.3, 0.3) << false;
        QTest::addRow("below and overlapping") << 5 << 2 << QRectF(0.2, 0.2, 0.3, 0.3) << true;
        QTest::addRow("above and beside") << 2 << 5 << QRectF(0.6, 0.6, 0.3, 0.3) << true;
    }

    void layersAboveAPlayerLayerGoOff()
    {
        QFETCH(int, playerSlot);
        QFETCH(int, otherSlot);
        QFETCH(QRectF, otherRect);
        QFETCH(bool, otherStaysOn);
        PolicyFixture f;
        Scene scene;
        scene.input = f.b;
        SceneInput box;
        box.layers[size_t(playerSlot - 1)].input = f.yt;
        box.layers[size_t(playerSlot - 1)].position = placedAt(kTopLeftQuarter);
        // Cuts the player's layer at half its width, to show that the crop of a layer is undone as
        // well as that of a main input.
        box.layers[size_t(playerSlot - 1)].position.crop = true;
        box.layers[size_t(playerSlot - 1)].position.cropX2 = 0.5;
        box.layers[size_t(otherSlot - 1)].input = f.a;
        box.layers[size_t(otherSlot - 1)].position = placedAt(otherRect);
        scene.inputs.insert(f.b, box);
        applyYouTubeScenePolicy(scene, f.inputs, kOutput, {});
        const SceneInput &after = scene.inputs.value(f.b);
        // A covering layer is switched off through its visible flag, not held back like an
        // overlay.
        QCOMPARE(after.layers[size_t(otherSlot - 1)].visible, otherStaysOn);
        QCOMPARE(positionCropRect(after.layers[size_t(playerSlot - 1)].position), QRectF(0, 0, 1, 1));
    }

    void nestedPlayersAreFoundFourLevelsDown_data()
    {
        QTest::addColumn<int>("levels");
        // With four holders the player sits four layer steps below the main input, the deepest
        // that is searched. With five it goes unnoticed.
        QTest::addColumn<bool>("found");
        QTest::addRow("four levels") << 4 << true;
        QTest::addRow("five levels") << 5 << false;
    }

    // The main input shows a layer of a layer ... whose last layer is the player.
    void nestedPlayersAreFoundFourLevelsDown()
    {
        QFETCH(int, levels);
        QFETCH(bool, found);
        PolicyFixture f;
        QList<QUuid> chain;
        for (int i = 0; i < levels; ++i)
            chain << f.add(InputKind::Image);
        Scene scene;
        scene.input = chain.first();
        for (int i = 0; i < levels; ++i) {
            SceneInput holder;
            // Each holder shows the next one, and the last shows the player. The layers keep their
            // default position, so a player that is found lies beneath overlay 1.
            holder.layers[0].input = i + 1 < levels ? chain.at(i + 1) : f.yt;
            scene.inputs.insert(chain.at(i), holder);
        }
        scene.items << overlay(1, f.a);
        applyYouTubeScenePolicy(scene, f.inputs, kOutput, {});
        // Overlay 1 serves as the probe: it is held back only if the search reached the player.
        QCOMPARE(scene.overlaysHeldBack, found ? QList<int>{1} : QList<int>{});
    }

    // An input shown in many places is searched once, and its players found in each place.
    void sharedHoldersAreSearchedOnceAndFoundEverywhere()
    {
        PolicyFixture f;
        // The holder has one layer with the player in its top left quarter, and the main input
        // shows this holder twice.
        const QUuid holder = f.add(InputKind::Image);
        Scene scene;
        scene.input = f.b;
        SceneInput box;
        box.layers[0].input = f.yt;
        box.layers[0].position = placedAt(QRectF(0, 0, 0.5, 0.5));
        scene.inputs.insert(holder, box);
        SceneInput main;
        main.layers[0].input = holder;
        main.layers[0].position = placedAt(QRectF(0, 0, 0.5, 0.5)); // player at 0,0 .. 0.25
        main.layers[1].input = holder;
        main.layers[1].position = placedAt(QRectF(0.5, 0.5, 0.5, 0.5)); // player at 0.5 .. 0.75
        scene.inputs.insert(f.b, main);
        YouTubePlayerRects players;
        // Calls the search directly, from level 0 with the whole output as the area, and collects
        // into players. Each player is 0.25 of the output, or 480 x 270 pixels, so the minimum
        // size does not alter the rectangles.
        collectYouTubePlayers(scene, YouTubeScenePolicy(f.inputs, kOutput, {}), f.b, QRectF(0, 0, 1, 1), 0, players);
        QCOMPARE(players.size(), 2);
        QCOMPARE(players.at(0).rect, QRectF(0, 0, 0.25, 0.25));
        // The second holder starts at 0.5, 0.5 and halves the player's 0.5 to 0.25. The results
        // follow the layer order.
        QCOMPARE(players.at(1).rect, QRectF(0.5, 0.5, 0.25, 0.25));
    }

    void subMixOverlaysAreTestedAgainstTheMixPlayer()
    {
        PolicyFixture f;
        const QUuid mix = f.add(InputKind::Mix);
        Scene scene;
        scene.input = f.b;
        // The mix shows the YouTube input, while the main input is a plain one.
        scene.subMixes << SceneSubMix{mix, f.yt, QUuid(), 0.0, QString()};
        scene.mixItems.insert(mix, QList<SceneItem>{overlay(1, f.a), overlay(12, f.a)});
        scene.items << overlay(2, f.a);
        applyYouTubeScenePolicy(scene, f.inputs, kOutput, {});
        // Overlays of a mix are reported in the same scene-wide list as those of the main one.
        // Number 12 stays in the mix, as high numbers are exempt there too.
        QCOMPARE(scene.overlaysHeldBack, QList<int>{1});
        QCOMPARE(scene.mixItems.value(mix).size(), 1);
        QCOMPARE(scene.items.size(), 1); // the main input shows no player
    }

    void sceneWithoutYouTubeInputsIsUnchanged()
    {
        PolicyFixture f;
        // Takes out the YouTube input, which the fixture added first, and leaves three plain
        // images.
        f.inputs.removeFirst();
        Scene scene;
        scene.input = f.a;
        SceneInput corrected;
        corrected.cc.gainR = 2;
        scene.inputs.insert(f.a, corrected);
        scene.items << overlay(1, f.b);
        // Compared as a whole afterwards: the colour correction and the full-frame overlay would
        // both be affected on a player, but must stay untouched on a plain input.
        const Scene before = scene;
        applyYouTubeScenePolicy(scene, f.inputs, kOutput, f.coverTest());
        QVERIFY(scene == before);
    }

    void sweepKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        // Kind 0 gathers the effects that keep the picture within its own rectangle. An empty
        // effect name belongs here too; it only gets the row name "empty" so that the row can be
        // told apart.
        for (const char *n : {"", "Fade", "Cut", "AlphaFade", "Wipe", "WipeReverse", "VerticalWipe", "VerticalWipeReverse"})
            QTest::addRow("%s", *n ? n : "empty") << QString::fromLatin1(n) << 0;
        // Kind 1 is movement along the rows and kind 2 along the columns, in either direction,
        // matching the slide rows of overlaysHeldBack().
        QTest::addRow("Slide") << QStringLiteral("Slide") << 1;
        QTest::addRow("SlideReverse") << QStringLiteral("SlideReverse") << 1;
        QTest::addRow("VerticalSlide") << QStringLiteral("VerticalSlide") << 2;
        QTest::addRow("VerticalSlideReverse") << QStringLiteral("VerticalSlideReverse") << 2;
        QTest::addRow("Zoom") << QStringLiteral("Zoom") << 3;
        // Names are matched with their case, so "fade" is not known as Fade and falls into kind 3,
        // as Zoom does.
        QTest::addRow("fade in lower case") << QStringLiteral("fade") << 3;
    }

    void sweepKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(overlaySweepKind(name), kind);
    }

    // Through the engine: the module's scene step with the coverage module's pixel test on the
    // pictures the engine's picture provider hands out.
    void programSceneHoldsBackThroughTheEngine_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QList<int>>("heldBack");
        // RGB32 carries no transparency, so every pixel covers. The second picture has the same
        // size but an alpha of 0 throughout, which leaves the pixel test as the only difference
        // between the first two rows.
        QImage opaque(48, 27, QImage::Format_RGB32);
        opaque.fill(Qt::red);
        QImage clear(48, 27, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        QTest::addRow("opaque on 1") << 1 << opaque << QList<int>{1};
        QTest::addRow("transparent on 1") << 1 << clear << QList<int>{};
        QTest::addRow("opaque stinger 9") << 9 << opaque << QList<int>{};
    }

    void programSceneHoldsBackThroughTheEngine()
    {
        QFETCH(int, channel);
        QFETCH(QImage, picture);
        QFETCH(QList<int>, heldBack);
        testing::EngineRig rig;
        rig.defaultOrigin = OriginUser;
        rig.addInput(QStringLiteral("Player"), InputKind::YouTube);
        rig.addInput(QStringLiteral("Graphic"), InputKind::Image);
        // Inputs are numbered from 1 in the order they were added, so key 1 is the player and key
        // 2 the graphic.
        QHash<QUuid, QImage> pictures{{rig.key(2), picture}};
        InputPictures lookup;
        // The function refers to the local pictures, and the engine is given only a pointer to
        // lookup. Both must stay alive for as long as the service is registered.
        lookup.picture = [&pictures](const QUuid &key) { return pictures.value(key); };
        rig.engine->services().provide<InputPictures>(&lookup);
        rig.addModule<youtube::YouTubeModule>();
        rig.addModule<OverlayCoverageModule>();
        // Puts the player on the output directly, without a transition; during one, no overlay
        // would be held back.
        rig.engine->mutableState().output = rig.key(1);
        // Channels count from 1 in the rows but from 0 in this call and in the state's overlays
        // array.
        rig.engine->overlayIn(channel - 1, rig.key(2));
        rig.tickAt(3000);
        const Scene scene = rig.engine->programScene();
        QCOMPARE(scene.overlaysHeldBack, heldBack);
        QCOMPARE(screenCoverage(*rig.engine, true).overlaysHeldByYouTube, channel <= 8 ? heldBack : QList<int>{});
        // Holding back changes the built scene only. The overlay stays switched on in the state,
        // so it can show again once it no longer covers a player.
        QCOMPARE(rig.engine->state().overlays[channel - 1].input, rig.key(2)); // the production keeps it
        // Locals are destroyed in reverse order, so lookup and pictures go before the rig.
        // Withdrawing the service here keeps the engine from holding a pointer to a dead object
        // while it shuts down.
        rig.engine->services().withdraw<InputPictures>(&lookup);
    }
};

VASK_TEST_CLASS(YouTubeScenePolicyTest)
#include "tst_youtubescenepolicy.moc"
