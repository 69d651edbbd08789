/*
 * Checks what the engine puts into a Scene for the program and for the preview: the input and
 * transition target, overlay items, stored input geometry, sub mixes and the layers of a merge.
 * Apart from the layer geometry lookup, the tests build a fresh SceneFixture, edit the engine's
 * mutable state or call its functions, and then ask for programScene() or previewScene(). A scene
 * is a value built from the state at the time of the call, so a test has to fetch it again after a
 * change. Several overlay tests set the effect to Cut so that the item is there at once, without
 * moving the clock.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/layergeometry.h"

#include <QTest>

using namespace kelm;

namespace {

// Colour inputs titled "In 1" to "In <inputs>", input 1 on preview and input 2 on the program.
struct SceneFixture : testing::EngineRig
{
    // Inputs 1 and 2 have to exist for the two assignments below. The tests use 3 and 4 as inputs
    // that are on neither screen, so a smaller count would take those away.
    explicit SceneFixture(int inputs = 4)
    {
        addInputs(inputs, QStringLiteral("In"));
        engine->mutableState().preview = key(1);
        engine->mutableState().output = key(2);
    }
    // Takes the channel number counted from 1, as in "OverlayInput2In", while engine->overlayIn()
    // takes an index counted from 0. So channel(2) is overlays[1]. The reference leads into the
    // live state, and a write through it shows in the next scene.
    OverlayChannel &channel(int n) { return engine->mutableState().overlays[n - 1]; }
    OverlaySettings &settings(int n) { return engine->mutableState().overlaySettings[n - 1]; }
    // Writes the running transition straight into the state, so the position is exactly the number
    // the test asks for and no clock is involved. The two ends repeat the output and preview set
    // in the constructor.
    void startTransition(const QString &effect, double position)
    {
        TransitionState &t = engine->mutableState().transition;
        t.running = true;
        t.effect = effect;
        t.from = key(2);
        t.to = key(1);
        t.position = position;
    }
};

} // namespace

class ScenesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programInputAndTransition()
    {
        // Without a transition the target is null and the position 0, which is how a reader of the
        // scene tells that only the program input is to be drawn.
        SceneFixture f;
        Scene program = f.engine->programScene();
        QCOMPARE(program.input, f.key(2));
        QVERIFY(program.target.isNull());
        QCOMPARE(program.position, 0.0);
        QVERIFY(program.items.isEmpty());
        QVERIFY(program.inputs.isEmpty()); // plain inputs are not stored

        f.startTransition(QStringLiteral("Fade"), 0.25);
        f.engine->mutableState().fadeToBlackLevel = 0.5;
        program = f.engine->programScene();
        QCOMPARE(program.input, f.key(2));
        QCOMPARE(program.target, f.key(1));
        QCOMPARE(program.position, 0.25);
        QCOMPARE(program.effect, QStringLiteral("Fade"));
        QCOMPARE(program.fadeToBlackLevel, 0.5);

        // The transition and the fade to black are still set here, yet the preview shows its own
        // input at fade level 0: fading to black belongs to the program only.
        const Scene preview = f.engine->previewScene();
        QCOMPARE(preview.input, f.key(1));
        QCOMPARE(preview.fadeToBlackLevel, 0.0);
    }

    // Follows one program overlay and one preview overlay through three states: just switched on,
    // half faded in, and during a transition. Channel 1 runs its own fade, while channel 3 is on
    // in the preview only.
    void overlayItemsPerScene()
    {
        SceneFixture f;
        f.settings(1).effect = QStringLiteral("Wipe");
        f.engine->overlayIn(0, f.key(3)); // level 0: fading in, nothing drawn yet
        f.call("PreviewOverlayInput3", "In 4");
        QVERIFY(f.engine->programScene().items.isEmpty());

        // Moving the clock alone is not enough; the tick works out the new level. After 250 ms the
        // fade is half way, so the level is 0.5.
        f.clock->setNowMs(250);
        f.engine->tick();
        Scene program = f.engine->programScene();
        QCOMPARE(program.items.size(), 1);
        QCOMPARE(program.items.at(0).number, 1);
        QCOMPARE(program.items.at(0).level, 0.5);
        QCOMPARE(program.items.at(0).effect, QStringLiteral("Wipe"));

        // A preview overlay has no fade of its own: it is listed at level 1 with the effect Cut,
        // and the program's channel 1 does not appear here.
        const Scene preview = f.engine->previewScene();
        QCOMPARE(preview.items.size(), 1);
        QCOMPARE(preview.items.at(0).number, 3);
        QCOMPARE(preview.items.at(0).input, f.key(4));
        QCOMPARE(preview.items.at(0).level, 1.0);
        QCOMPARE(preview.items.at(0).effect, QStringLiteral("Cut"));

        // During the transition the preview overlay joins the program items and takes both its
        // level and its effect from the transition: position 0.4 gives level 0.4 with Fade, not
        // its own settings.
        f.startTransition(QStringLiteral("Fade"), 0.4); // the preview overlay comes along
        program = f.engine->programScene();
        QCOMPARE(program.items.size(), 2);
        QCOMPARE(program.items.at(1).number, 3);
        QCOMPARE(program.items.at(1).level, 0.4);
        QCOMPARE(program.items.at(1).effect, QStringLiteral("Fade"));
    }

    void pictureInPictureLandsWhereComputed()
    {
        SceneFixture f;
        OverlaySettings &s = f.settings(2);
        s.type = 1;
        s.zoomX = s.zoomY = 0.5;
        // A pan of 1 moves the box by half a frame, and a positive panY moves it up. The centre is
        // therefore 0.5 + 0.4 / 2 = 0.7 across and 0.5 - 0.4 / 2 = 0.3 down; taking off half the
        // size, 0.25, gives the corner (0.45, 0.05).
        s.panX = s.panY = 0.4;
        s.effect = QStringLiteral("Cut");
        QVERIFY(f.call("OverlayInput2In", "In 3").ok);
        Scene program = f.engine->programScene();
        QCOMPARE(program.items.size(), 1);
        QCOMPARE(program.items.at(0).destination, QRectF(0.45, 0.05, 0.5, 0.5));

        // The zoom is limited to 4 when the scene is built, so the stored 5 comes out as a width
        // of 4 frames. The zoomed flag then overrides both zoom and pan with the full frame.
        s.zoomX = 5; // a stored value out of range
        QCOMPARE(f.engine->programScene().items.at(0).destination.width(), 4.0);
        f.channel(2).zoomed = true;
        QCOMPARE(f.engine->programScene().items.at(0).destination, QRectF(0, 0, 1, 1));
    }

    // A plain destination rectangle cannot express a rotation, so the item shows a generated input
    // over the full frame, and the box, crop, border and angle move to that input's first layer.
    void rotatedPictureInPictureBecomesVirtualInput()
    {
        SceneFixture f;
        OverlaySettings &s = f.settings(1);
        s.type = 1;
        s.zoomX = s.zoomY = 0.5;
        s.panX = s.panY = 0.4;
        s.cropLeft = 0.5;
        s.rotateZ = 10;
        s.borderThickness = 4;
        s.borderColour = Qt::red;
        s.effect = QStringLiteral("Cut");
        f.engine->overlayIn(0, f.key(3));
        const Scene a = f.engine->programScene();
        const Scene b = f.engine->programScene();
        QCOMPARE(a.items.size(), 1);
        const SceneItem &item = a.items.at(0);
        QVERIFY(item.input != f.key(3));
        // The generated key has to be stable between builds; otherwise two scenes of an unchanged
        // state would seem to show different inputs.
        QCOMPARE(item.input, b.items.at(0).input); // the same on every build
        QCOMPARE(item.destination, QRectF(0, 0, 1, 1));
        // Crop and border are neutral on the item because the layer already carries them; keeping
        // them here as well would apply them twice.
        QCOMPARE(item.crop, QRectF(0, 0, 1, 1));
        QCOMPARE(item.borderThickness, 0.0);
        QVERIFY(a.inputs.contains(item.input));
        const VideoLayer layer = a.inputs.value(item.input).layers[0];
        QCOMPARE(layer.input, f.key(3));
        // visible = (0.5, 0, 0.5, 1); sx = 1, sy = 0.5
        QCOMPARE(layer.position.zoomX, 1.0);
        QCOMPARE(layer.position.zoomY, 0.5);
        // The cropped half has to fill the same box as before, (0.45, 0.05, 0.5, 0.5). At zoom 1 a
        // panX of -0.1 puts the layer's left edge at -0.05, and the visible part starts 0.5
        // further on, at 0.45. Vertically, panY 0.4 centres the layer at 0.3, so it runs from 0.05
        // to 0.55.
        QCOMPARE(layer.position.panX, (0.45 - 0.5 + 0.5 - 0.5) * 2);
        QCOMPARE(layer.position.panY, (0.5 - (0.25 + 0.05)) * 2);
        QCOMPARE(layer.position.rotateZ, 10.0);
        QCOMPARE(layer.position.cropX1, 0.5);
        QCOMPARE(layer.position.cropX2, 1.0);
        QVERIFY(layer.position.border);
        QCOMPARE(layer.position.borderThickness, 4.0);
        QCOMPARE(layer.position.borderColour, QColor(Qt::red));
    }

    // Items are listed from the bottom up. The channels go on in the order 1, 10, 2, 12, so the
    // expected list can only come from the channel numbers and the flag, which puts 10 and 12
    // first.
    void stingersUnderOverlays()
    {
        SceneFixture f;
        for (int n : {1, 10, 2, 12})
            f.settings(n).effect = QStringLiteral("Cut");
        f.settings(12).stingerUnderOverlays = true;
        f.settings(10).stingerUnderOverlays = true;
        f.engine->overlayIn(0, f.key(1));
        f.engine->overlayIn(9, f.key(2));
        f.engine->overlayIn(1, f.key(3));
        f.engine->overlayIn(11, f.key(4));
        QList<int> order;
        for (const SceneItem &item : f.engine->programScene().items)
            order << item.number;
        QCOMPARE(order, (QList<int>{10, 12, 1, 2}));
    }

    // A row names a change to input 3, whether that makes the scene store the input, and the
    // aspect mode then expected. An input is stored only when the change affects its picture: a
    // crop or correction that is switched off does not count, nor does a reference to an unknown
    // input. Aspect names are case sensitive, so "normal" counts as no change.
    void storedInputs_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("aspectMode");
        QTest::addRow("plain") << "" << false << 0;
        QTest::addRow("aspect Normal") << "Normal" << true << 1;
        QTest::addRow("aspect normal lower case") << "normal" << false << 0;
        QTest::addRow("aspect Anamorphic") << "Anamorphic" << true << 3;
        QTest::addRow("zoomed") << "zoom" << true << 0;
        QTest::addRow("crop switched off") << "crop off" << false << 0;
        QTest::addRow("sharpen") << "sharpen" << true << 0;
        QTest::addRow("colour key") << "key" << true << 0;
        QTest::addRow("disabled correction") << "cc off" << false << 0;
        QTest::addRow("layer of a missing input") << "missing layer" << false << 0;
        QTest::addRow("layer of an input") << "layer" << true << 0;
        QTest::addRow("source of a missing input") << "missing source" << false << 0;
    }

    void storedInputs()
    {
        QFETCH(QString, change);
        QFETCH(bool, stored);
        QFETCH(int, aspectMode);
        SceneFixture f;
        // Input 3 is on neither screen, so being stored depends on its own settings and not on
        // whether it is shown.
        InputItem &in = f.input(3);
        if (change == "Normal" || change == "normal" || change == "Anamorphic")
            in.aspectRatio = change;
        else if (change == "zoom")
            in.video.position.zoomX = 0.5;
        else if (change == "crop off") {
            in.video.position.crop = false;
            in.video.position.cropX1 = 0.3;
        } else if (change == "sharpen")
            in.sharpen = true;
        else if (change == "key")
            in.video.key.enabled = true;
        else if (change == "cc off") {
            in.video.cc.enabled = false;
            in.video.cc.gainR = 2;
        } else if (change == "missing layer")
            in.video.layers[4].input = QUuid::createUuid();
        else if (change == "layer")
            in.video.layers[4].input = f.key(1);
        else if (change == "missing source")
            in.video.source = QUuid::createUuid();

        for (const Scene &scene : {f.engine->programScene(), f.engine->previewScene()}) {
            QCOMPARE(scene.inputs.contains(f.key(3)), stored);
            // The other three inputs are plain, so the one changed input is the only entry there
            // can be.
            QCOMPARE(scene.inputs.size(), stored ? 1 : 0);
            if (stored) {
                QCOMPARE(scene.inputs.value(f.key(3)).aspectMode, aspectMode);
                QCOMPARE(scene.inputs.value(f.key(3)).sharpen, change == "sharpen");
            }
        }
    }

    // A layer whose input is gone is emptied in place. Layer 1 keeps its index instead of moving
    // down to 0, so the remaining layers stay in their order.
    void missingLayersAreDroppedFromStoredInputs()
    {
        SceneFixture f;
        InputItem &in = f.input(2);
        in.video.position.panX = 0.5;
        in.video.layers[0].input = QUuid::createUuid();
        in.video.layers[1].input = f.key(4);
        const SceneInput si = f.engine->programScene().inputs.value(f.key(2));
        QVERIFY(si.layers[0].input.isNull());
        QCOMPARE(si.layers[1].input, f.key(4));
    }

    // Both lists follow the order of the inputs and are the same in the program and the preview
    // scene. A sub mix whose active input is gone stays in the list with a null input.
    void mirroredAndSubMixes()
    {
        SceneFixture f(5);
        f.input(2).mirror = true;
        f.input(4).mirror = true;
        f.input(5).type = 17;
        f.input(5).video.active = f.key(3);
        // Taken as a copy with a key of its own, so the second mix differs from input 5 only in
        // its key and its active input.
        InputItem mix2 = f.input(5);
        mix2.key = QUuid::createUuid();
        mix2.video.active = QUuid::createUuid(); // gone
        f.engine->mutableState().inputs << mix2;

        for (const Scene &scene : {f.engine->programScene(), f.engine->previewScene()}) {
            QCOMPARE(scene.mirroredInputs, (QList<QUuid>{f.key(2), f.key(4)}));
            QCOMPARE(scene.subMixes.size(), 2);
            QCOMPARE(scene.subMixes.at(0).mix, f.key(5));
            QCOMPARE(scene.subMixes.at(0).input, f.key(3));
            QVERIFY(scene.subMixes.at(1).input.isNull());
            QVERIFY(scene.subMixes.at(1).target.isNull());
        }
    }

    // When the incoming input already shows the outgoing one on a layer, Merge moves the outgoing
    // picture from full frame to that layer's box. The scene does this with an extra item for the
    // moving picture and a generated target that leaves the box out.
    void mergeGlidesOutgoingIntoItsBox()
    {
        SceneFixture f;
        // The incoming input 1 shows the outgoing input 2 in a box on its first layer.
        InputPosition box;
        box.zoomX = box.zoomY = 0.5;
        box.panX = 0.5;
        f.input(1).video.layers[0].input = f.key(2);
        f.input(1).video.layers[0].position = box;
        f.input(1).video.layers[1].input = f.key(3); // a layer only the incoming input has
        f.startTransition(QStringLiteral("Merge"), 0.5);

        const Scene program = f.engine->programScene();
        QCOMPARE(program.items.size(), 1);
        const SceneItem &morphItem = program.items.at(0);
        // Number 0 is no overlay channel, since those count from 1; it marks the item as the
        // moving picture. Its effect is Cut because the movement is already in the layer's
        // position.
        QCOMPARE(morphItem.number, 0);
        QCOMPARE(morphItem.effect, QStringLiteral("Cut"));
        QCOMPARE(morphItem.destination, QRectF(0, 0, 1, 1));
        const SceneInput morph = program.inputs.value(morphItem.input);
        QCOMPARE(morph.layers[0].input, f.key(2));
        // At position 0.5 the zoom is half way from 1 to 0.5, which is 0.75, and the pan half way
        // from 0 to 0.5, which is 0.25.
        QCOMPARE(morph.layers[0].position.zoomX, 0.75); // half way from full frame to its box
        QCOMPARE(morph.layers[0].position.panX, 0.25);
        QVERIFY(morph.layers[1].input.isNull());

        const QUuid nothing = detail::mergeMorphKey(QStringLiteral("nothing"));
        QCOMPARE(program.input, nothing); // the outgoing picture now moves in the morph layer
        QVERIFY(program.target != f.key(1));
        const SceneInput target = program.inputs.value(program.target);
        QCOMPARE(target.pictureSource, f.key(1));
        QVERIFY(target.layers[0].input.isNull()); // its box of the outgoing input is the morph's
        QCOMPARE(target.layers[1].input, f.key(3));

        // The same layers with another effect give the real incoming input as the target, so the
        // replacement depends on the effect being Merge.
        f.engine->mutableState().transition.effect = QStringLiteral("Fade");
        QCOMPARE(f.engine->programScene().target, f.key(1));
    }

    void layerGeometryLookup()
    {
        LayerGeometryMap map;
        const QUuid a = QUuid::createUuid();
        LayerPosition p;
        p.layer = 3;
        p.position.zoomX = 0.3;
        map.insert(a, p);
        QCOMPARE(layerGeometryOf(map, a), p);
        // An unknown key gives a default LayerPosition, whose right crop edge is 1. A zeroed one
        // would leave nothing of the picture visible.
        QCOMPARE(layerGeometryOf(map, QUuid::createUuid()), LayerPosition());
        QCOMPARE(layerGeometryOf(map, QUuid::createUuid()).position.cropX2, 1.0);
    }
};

VASK_TEST_CLASS(ScenesTest)
#include "tst_scenes.moc"
