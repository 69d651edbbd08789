/*
 * Calls the layer functions on a VideoRig and checks what they leave in an input's ten layer
 * slots, then calls the Merge copy and the JSON positions reader directly. Functions and test rows
 * number layers from 1 while the arrays start at 0; slot() converts between them. Cam, Guest and
 * Logo are inputs 1 to 3, with Cam on preview and Guest on program, and an empty input name means
 * Cam. The animation tests set the rig's clock themselves, so positions part-way through a move
 * have exact values.
 */
#include "common/testmain.h"
#include "core/layergeometry.h"
#include "core/video/layerpositionsjson.h"
#include "tst_video_rig.h"

#include <QTest>

using namespace kelm;
using videotest::VideoRig;

namespace {

Settings fullHd()
{
    // Pixel values are converted against this output size, and with 1920 x 1080 the expected zoom
    // and pan come out as round numbers.
    Settings settings;
    settings.displayOutputSize = QSize(1920, 1080);
    return settings;
}

// The layer must be 1 to 10. Nothing checks it, and 0 would wrap to a huge index. The result
// refers into the rig's own settings, so it shows later changes.
const VideoLayer &slot(const VideoRig &rig, int input, int layer)
{
    return rig.picture(input).layers[size_t(layer - 1)];
}

} // namespace

class VideoLayersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Bad calls with their exact answers; a bad call changes no slot. Input "Nobody" shows the
    // checks made before the input is looked up.
    void refusals_data()
    {
        videotest::addRefusalColumns();
        // Added after the shared columns, so each row ends with the text for DynamicValue1, left
        // empty where the function does not read it.
        QTest::addColumn<QString>("dynamic");
        const QString setFormat = "Value must be \"<layer 1-10>,<input>\".";
        const QString layerNumber = "Value must be a layer number 1-10.";
        const QString dynamic = "DynamicValue1 must hold a layer number 1-10.";
        QTest::addRow("set eleven") << "SetLayer" << "Nobody" << "11,2" << setFormat << "";
        QTest::addRow("set zero") << "SetMultiViewOverlay" << "Nobody" << "0,2" << setFormat << "";
        // This row and the next fix the order of the lookups: the input named in the value is
        // resolved first, and only then the one whose layers are to change.
        QTest::addRow("set unknown input") << "SetLayer" << "Nobody" << "2,Someone" << "Input not found: Someone" << "";
        QTest::addRow("set unknown target") << "SetLayer" << "Nobody" << "2,Guest" << "Input not found: Nobody" << "";
        QTest::addRow("on letters") << "LayerOn" << "Nobody" << "x" << layerNumber << "";
        QTest::addRow("off empty") << "MultiViewOverlayOff" << "Nobody" << "" << layerNumber << "";
        QTest::addRow("toggle eleven") << "MultiViewOverlay" << "" << "11" << layerNumber << "";
        QTest::addRow("move one part") << "MoveLayer" << "Nobody" << "2" << "Value must be \"<from 1-10>,<to 1-10>\"." << "";
        QTest::addRow("move zero") << "MoveMultiViewOverlay" << "" << "0,2" << "Value must be \"<from 1-10>,<to 1-10>\"." << "";
        QTest::addRow("animated negative") << "SetLayerAnimated" << "Nobody" << "2,Guest,-1" << "Value must be \"<layer 1-10>,<input>,<ms>\"." << "";
        QTest::addRow("animated parts") << "SetLayerAnimated" << "Nobody" << "2,Guest" << "Value must be \"<layer 1-10>,<input>,<ms>\"." << "";
        // The animated form needs an input to show, so an empty one is an error, whereas SetLayer
        // takes an empty input as a request to clear the slot.
        QTest::addRow("animated input") << "SetLayerAnimated" << "Nobody" << "2,,10" << "Input parameter is required." << "";
        QTest::addRow("swap layer") << "SwapLayerAnimated" << "Nobody" << "1,12,0" << "Value must be \"<layer 1-10>,<layer 1-10>,<ms>\"." << "";
        // 99999999999 is past the 2147483647 that a 32-bit int can hold, so the duration counts as
        // unreadable.
        QTest::addRow("swap overflow") << "SwapLayerAnimated" << "" << "1,2,99999999999" << "Value must be \"<layer 1-10>,<layer 1-10>,<ms>\"." << "";
        // The layer number in DynamicValue1 is checked even before the input. In "dynamic unknown"
        // it is valid, and the check moves on to the input in the value.
        QTest::addRow("dynamic empty") << "SetLayerDynamicZoom" << "Nobody" << "1" << dynamic << "";
        QTest::addRow("dynamic eleven") << "SetLayerDynamicRectangle" << "Nobody" << "0,0,1,1" << dynamic << "11";
        QTest::addRow("dynamic set") << "SetLayerDynamic" << "Nobody" << "Guest" << dynamic << "x";
        QTest::addRow("dynamic unknown") << "SetLayerDynamic" << "Nobody" << "Someone" << "Input not found: Someone" << "3";
        QTest::addRow("zoom range") << "SetLayer3Zoom" << "" << "6" << "Zoom must be 0 to 5." << "";
        QTest::addRow("pan range") << "SetLayerDynamicPanY" << "" << "-2.5" << "PanY must be -2 to 2." << "4";
        QTest::addRow("width range") << "SetLayer10Width" << "" << "5000" << "Width must be -4096 to 4096 pixels." << "";
        QTest::addRow("crop value") << "SetLayer7Crop" << "" << "0,0,1" << "Value must be X1,Y1,X2,Y2 (each 0 to 1)." << "";
        QTest::addRow("crop edge") << "SetLayer7CropX2" << "" << "1.5" << "CropX2 must be 0 to 1." << "";
        QTest::addRow("rectangle format") << "SetLayer4Rectangle" << "Nobody" << "0,0,960" << "Value must be X,Y,Width,Height in pixels." << "";
        // Qt's number parsing accepts "inf", so infinity has to be turned away separately as not
        // being a pixel value.
        QTest::addRow("rectangle number") << "SetLayer4Rectangle" << "Nobody" << "0,0,960,inf" << "Value must be X,Y,Width,Height in pixels." << "";
        // 1e300 is a finite number and passes the format check. Divided by 1920 it is still far
        // beyond the zoom limit of 5, so the refusal comes from the position limits.
        QTest::addRow("rectangle past limits") << "SetLayer4Rectangle" << "" << "0,0,1e300,540" << "The rectangle would put the picture past the position limits (zoom 0 to 5, pan -2 to 2)." << "";
        // An object is valid JSON, so the parser has no error to report and its own text, quoted
        // in brackets, says just that.
        QTest::addRow("positions json") << "SetLayerPositions" << "Nobody" << "{}" << "Layer positions must be a JSON array (no error occurred)." << "";
        // One bad entry refuses the whole list, although the entry for layer 2 is fine.
        QTest::addRow("positions layer") << "SetLayerPositions" << "Nobody" << "[{\"layer\":2},{\"layer\":11}]" << "Layer numbers must be 1-10." << "";
    }
    void refusals()
    {
        QFETCH(QString, dynamic);
        VideoRig rig(fullHd());
        // DynamicValue1 is the first element of dynamicValues.
        rig.engine->mutableState().dynamicValues[0] = dynamic;
        // Gives Cam a filled layer 2, so that a bad call which set, moved or cleared it would be
        // noticed.
        rig.pictureForWrite(1).layers[1].input = rig.keys[2];
        videotest::checkRefusal(rig);
    }

    void setLayerFillsAndClears_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("shown"); // input number in layer 3, 0 for none
        QTest::addRow("number") << " 3 , 2 " << 2;
        QTest::addRow("title") << "3,Logo" << 3;
        // A layer number alone clears the slot, as do 0, "none" and an empty input in the rows
        // that follow.
        QTest::addRow("layer only") << "3" << 0;
        QTest::addRow("zero") << "3,0" << 0;
        QTest::addRow("none") << "3,NONE" << 0;
        QTest::addRow("empty") << "3," << 0;
        // -1 names the input on program, which in this rig is Guest.
        QTest::addRow("program") << "3,-1" << 2;
    }
    void setLayerFillsAndClears()
    {
        QFETCH(QString, value);
        QFETCH(int, shown);
        VideoRig rig;
        // The slot starts filled and hidden: filled so that clearing it is a visible change, and
        // hidden to show that SetLayer leaves the visibility alone.
        rig.pictureForWrite(1).layers[2].input = rig.keys[0];
        rig.pictureForWrite(1).layers[2].visible = false;
        QVERIFY(rig.call("SetLayer", "", value).ok);
        QCOMPARE(slot(rig, 1, 3).input, shown ? rig.keys[shown - 1] : QUuid());
        QVERIFY(!slot(rig, 1, 3).visible);
    }

    void switchesAndMoves()
    {
        VideoRig rig;
        QVERIFY(rig.call("LayerOnOff", "Guest", "4").ok);
        QVERIFY(!slot(rig, 2, 4).visible);
        // The Layer and MultiViewOverlay names work on the same slots: this toggle shows again
        // what LayerOnOff has just hidden.
        QVERIFY(rig.call("MultiViewOverlay", "Guest", "4").ok);
        QVERIFY(slot(rig, 2, 4).visible);
        QVERIFY(rig.call("LayerOff", "Guest", " 10 ").ok);
        // Off sets a state, so a second call must not show the layer again.
        QVERIFY(rig.call("LayerOff", "Guest", "10").ok);
        QVERIFY(!slot(rig, 2, 10).visible);
        QVERIFY(rig.call("MultiViewOverlayOn", "Guest", "10").ok);
        QVERIFY(slot(rig, 2, 10).visible);

        PictureSettings &p = rig.pictureForWrite(1);
        p.layers[0].input = rig.keys[1];
        p.layers[0].position.zoomX = 0.3;
        p.layers[0].hasTemplate = true;
        p.layers[0].templatePosition.panX = 0.7;
        p.layers[1].visible = false;
        // A full copy taken after the set-up, as the comparisons below need the state before the
        // moves.
        const PictureSettings before = rig.picture(1);
        // Moving a layer onto itself succeeds and leaves the settings as they were.
        QVERIFY(rig.call("MoveLayer", "", "2,2").ok);
        QCOMPARE(rig.picture(1), before);
        QVERIFY(rig.call("MoveMultiViewOverlay", "", "1,2").ok);
        // A move exchanges the two slots whole, including input, position, visibility and saved
        // template, so the hidden state of layer 2 ends up in layer 1.
        QCOMPARE(slot(rig, 1, 2), before.layers[0]);
        QCOMPARE(slot(rig, 1, 1), before.layers[1]);
        QCOMPARE(slot(rig, 1, 2).templatePosition.panX, 0.7);
    }

    // An input already in another layer swaps with the named layer and both slide for the
    // duration; an input in no layer only fills the slot.
    void setLayerAnimatedSwapsAndAnimates()
    {
        VideoRig rig;
        auto &module = *rig.engine->module<VideoFunctionsModule>();
        PictureSettings &p = rig.pictureForWrite(1);
        // Only layer 2 is off centre. Layers 5 and 7 keep pan 0, which makes the two ends of the
        // slide easy to tell apart.
        p.layers[1].position.panX = -0.5; // layer 2
        p.layers[4].input = rig.keys[1];
        p.layers[6].input = rig.keys[1]; // layer 7 holds Guest too: the last one wins
        p.layers[1].input = rig.keys[2];
        rig.clock->setNowMs(1000);
        QVERIFY(rig.call("SetLayerAnimated", "", "2,Guest,500").ok);
        // Guest came from layer 7, so layer 2's Logo went there in exchange, while the other Guest
        // in layer 5 is not touched.
        QCOMPARE(slot(rig, 1, 2).input, rig.keys[1]);
        QCOMPARE(slot(rig, 1, 7).input, rig.keys[2]);
        QCOMPARE(slot(rig, 1, 5).input, rig.keys[1]);
        // A swap runs one animation for each of the two slots.
        QCOMPARE(module.layerAnimations().running().size(), 2);

        // Half way, each input is half way between the other slot's position and its own.
        rig.tickAt(1250);
        const Scene preview = rig.engine->previewScene(); // Cam is on preview
        // Checked first because value() would quietly return a default SceneInput for a key that
        // is not there.
        QVERIFY(preview.inputs.contains(rig.keys[0]));
        // value() returns a temporary, and binding it to a const reference keeps it alive to the
        // end of the test.
        const SceneInput &scene = preview.inputs.value(rig.keys[0]);
        QCOMPARE(scene.layers[1].position.panX, -0.25); // layer 2: from 0 (layer 7) to -0.5
        QCOMPARE(scene.layers[6].position.panX, -0.25); // layer 7: from -0.5 to 0
        QCOMPARE(slot(rig, 1, 2).position.panX, -0.5);  // the slot itself holds its own position
        // 1000 + 500 is the end of the slide, and both animations are dropped on that tick.
        rig.tickAt(1500);
        QVERIFY(module.layerAnimations().running().isEmpty());

        QVERIFY(rig.call("SetLayerAnimated", "", "9,Logo,500").ok); // Logo is now in layer 7
        QCOMPARE(slot(rig, 1, 9).input, rig.keys[2]);
        // Layer 9 was empty, so the exchange leaves layer 7 without an input.
        QVERIFY(slot(rig, 1, 7).input.isNull());
        QVERIFY(rig.call("SetLayerAnimated", "Guest", "3,Cam,500").ok); // Cam in no layer of Guest
        QCOMPARE(slot(rig, 2, 3).input, rig.keys[0]);
        // These two belong to the swap of layers 9 and 7; filling a slot with an input that was in
        // no other layer has added none.
        QCOMPARE(module.layerAnimations().running().size(), 2);
    }

    void swapLayerAnimated()
    {
        VideoRig rig;
        auto &module = *rig.engine->module<VideoFunctionsModule>();
        PictureSettings &p = rig.pictureForWrite(1);
        p.layers[0].input = rig.keys[1];
        p.layers[1].input = rig.keys[2];
        p.layers[1].visible = false;
        // A duration of 0 swaps at once and starts no animation. The hidden flag travels with its
        // input, so layer 1 is the hidden one afterwards.
        QVERIFY(rig.call("SwapLayerAnimated", "", "1,2,0").ok);
        QCOMPARE(slot(rig, 1, 1).input, rig.keys[2]);
        QVERIFY(!slot(rig, 1, 1).visible);
        QCOMPARE(slot(rig, 1, 2).input, rig.keys[1]);
        QVERIFY(module.layerAnimations().running().isEmpty());

        QVERIFY(rig.call("SwapLayerAnimated", "", "1,2,800").ok);
        QCOMPARE(module.layerAnimations().running().size(), 2);
        rig.clock->advanceMs(100);
        QVERIFY(rig.call("SwapLayerAnimated", "", "2,1,800").ok); // drops the running pair
        QCOMPARE(module.layerAnimations().running().size(), 2);
        // The first pair started at 0. A start of 100 shows that it was replaced by the new pair
        // and not kept.
        QCOMPARE(module.layerAnimations().running().first().startMs, qint64(100));
        // Swapping a layer with itself starts nothing and does not stop the pair already running.
        QVERIFY(rig.call("SwapLayerAnimated", "", "3,3,800").ok);
        QCOMPARE(module.layerAnimations().running().size(), 2);
    }

    void setLayerDynamic()
    {
        VideoRig rig;
        // The layer number is trimmed before it is read.
        rig.engine->mutableState().dynamicValues[0] = " 3 ";
        QVERIFY(rig.call("SetLayerDynamic", "Guest", "0").ok); // 0 names the preview input here
        QCOMPARE(slot(rig, 2, 3).input, rig.keys[0]);
        QVERIFY(rig.call("SetLayerDynamic", "Guest", "none").ok);
        QVERIFY(slot(rig, 2, 3).input.isNull());
        // The decimal comma works in layer values too, so this is zoom 0.5.
        QVERIFY(rig.call("SetLayerDynamicZoom", "Guest", "0,5").ok);
        QCOMPARE(slot(rig, 2, 3).position.zoomX, 0.5);
        QVERIFY(rig.call("SetLayerDynamicCrop", "Guest", "0.1,0.1,0.9,0.9").ok);
        // Giving crop edges also switches the crop on.
        QVERIFY(slot(rig, 2, 3).position.crop);
    }

    void rectangleAndCropOnAFullHdOutput()
    {
        VideoRig rig(fullHd());
        QVERIFY(rig.call("SetLayer4Rectangle", "", "0,0,960,540").ok);
        const InputPosition &p = slot(rig, 1, 4).position;
        QCOMPARE(p.zoomX, 0.5);
        QCOMPARE(p.zoomY, 0.5);
        QCOMPARE(p.panX, -0.5);
        QCOMPARE(p.panY, 0.5);
        // X moves the left edge and keeps the size. The picture is 960 wide, so its centre lands
        // at 960 + 480 = 1440, and (1440 - 960) / 960 gives pan 0.5.
        QVERIFY(rig.call("SetLayer4X", "", "960").ok);
        QCOMPARE(slot(rig, 1, 4).position.panX, 0.5);
        QVERIFY(rig.call("SetLayer7Crop", "", "0.1,0.1,0.9,0.9").ok);
        QVERIFY(slot(rig, 1, 7).position.crop);
        QCOMPARE(slot(rig, 1, 7).position.cropX2, 0.9);
        // A single edge is enough to turn the crop on.
        QVERIFY(rig.call("SetLayer2CropY1", "", "0.2").ok);
        QVERIFY(slot(rig, 1, 2).position.crop);

        Settings none = fullHd();
        // With an output of 0 x 0 there is no size to divide pixels by.
        none.displayOutputSize = QSize(0, 0);
        rig.engine->applySettings(none);
        QVERIFY(rig.call("SetLayer5Rectangle", "", "0,0,960,540").ok); // no canvas: nothing moves
        QCOMPARE(slot(rig, 1, 5).position, defaultLayerPosition());
    }

    void setLayerPositionsLoadsAllTen()
    {
        VideoRig rig;
        PictureSettings &p = rig.pictureForWrite(1);
        // Each of the ten slots starts hidden, shrunk, with a template and with Logo in it, so
        // each thing the load resets or keeps can be seen.
        for (VideoLayer &layer : p.layers) {
            layer.visible = false;
            layer.position.zoomX = 0.1;
            layer.hasTemplate = true;
            layer.input = rig.keys[2];
        }
        // Layer 2 is listed once and layer 5 twice, and the other eight not at all. The second
        // entry for layer 5 replaces the first completely.
        const QString json = R"([{"layer":2,"zoomX":0.5,"zoomY":0.5,"panX":-0.5,"crop":true,"cropX1":0.1},
                                 {"layer":5,"zoomX":4,"panX":-1,"cropX2":0.5,"borderColour":"red"},
                                 {"layer":5,"zoomX":0.25,"border":1}])";
        // A value outside what a position keeps is refused, not clipped, and nothing changes.
        QString outside = json;
        outside.replace(QStringLiteral("\"zoomX\":4"), QStringLiteral("\"zoomX\":7"));
        const FunctionResult refused = rig.call("SetLayerPositions", "", outside);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.message, QStringLiteral("Layer 5: \"zoomX\" must be 0 to 5, not 7."));
        // Still the 0.1 from the set-up, so the valid entry for layer 2 before the bad one did not
        // lead to a partial load.
        QCOMPARE(slot(rig, 1, 5).position.zoomX, 0.1);
        QVERIFY(rig.call("SetLayerPositions", "", json).ok);
        for (int n = 1; n <= 10; ++n) {
            const VideoLayer &layer = slot(rig, 1, n);
            // Loading shows all ten layers and keeps their inputs. Slots that the list does not
            // name return to the default position and lose their template flag; the named ones get
            // one.
            QVERIFY(layer.visible);
            QCOMPARE(layer.input, rig.keys[2]);
            QCOMPARE(layer.hasTemplate, n == 2 || n == 5);
            if (n != 2 && n != 5)
                QCOMPARE(layer.position, defaultLayerPosition());
        }
        QCOMPARE(slot(rig, 1, 2).position.panX, -0.5);
        QVERIFY(slot(rig, 1, 2).position.crop);
        // A listed position is saved as the template as well, not just as the current position.
        QCOMPARE(slot(rig, 1, 2).templatePosition, slot(rig, 1, 2).position);
        QCOMPARE(slot(rig, 1, 5).position.zoomX, 0.25); // the later entry wins
        QVERIFY(!slot(rig, 1, 5).position.border);       // a number is no switch
    }

    // One side of a Merge drops the slots both sides show and is stored under the name-based key
    // of "<key with braces>/<side>", kept live when its input is.
    void mergeSideCopy()
    {
        const QUuid a = QUuid::createUuid(), shared = QUuid::createUuid(), own = QUuid::createUuid();
        Scene scene;
        scene.input = QUuid::createUuid();
        scene.mirroredInputs << a;
        SceneInput side;
        side.layers[0].input = shared;
        // A layer that shows the scene's own input is dropped from the copy too, although it is
        // not in the shared list.
        side.layers[1].input = scene.input;
        side.layers[2].input = own;
        const QUuid derived = detail::mergeCopy(scene, side, a, QStringLiteral("merge-a"), {shared});
        // A name-based UUID gives the same key for the same input and side each time, so the copy
        // can be found again under a key that does not change.
        QCOMPARE(derived, QUuid::createUuidV5(QUuid(QStringLiteral("{0b7e9b4c-1d2f-4c9a-8a63-5f0e2d1c7a90}")),
                                              a.toString() + QStringLiteral("/merge-a")));
        const SceneInput &stored = scene.inputs.value(derived);
        QVERIFY(stored.layers[0].input.isNull());
        QVERIFY(stored.layers[1].input.isNull());
        QCOMPARE(stored.layers[2].input, own);
        // The copy has a key of its own, so it has to record the input from which its picture
        // comes.
        QCOMPARE(stored.pictureSource, a);
        QVERIFY(scene.mirroredInputs.contains(derived));
    }

    void layerPositionsReader_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("ok");
        // An empty array is a valid list with nothing in it, whereas an entry without a whole
        // layer number is refused.
        QTest::addRow("empty array") << "[]" << true;
        QTest::addRow("empty object") << "[{}]" << false;
        QTest::addRow("fraction") << "[{\"layer\":2.5}]" << false;
        QTest::addRow("string layer") << "[{\"layer\":\"2\"}]" << false;
        QTest::addRow("cut off") << "[{\"layer\":2}" << false;
        QTest::addRow("not an object") << "[3]" << false;
    }
    void layerPositionsReader()
    {
        QFETCH(QString, json);
        QFETCH(bool, ok);
        // Starts with one entry so that both outcomes show: success replaces the list with the
        // zero entries read, and failure leaves this one in place.
        QList<LayerPosition> entries{LayerPosition{4, defaultLayerPosition()}};
        QString error;
        QCOMPARE(parseLayerPositions(json, &entries, &error), ok);
        QCOMPARE(entries.size(), ok ? 0 : 1); // a failed read leaves the list alone
    }

    void layerPositionsClampAndDefault()
    {
        QList<LayerPosition> entries;
        // The reader itself clips to the limits: zoom 7 becomes 5, pan -3 becomes -2, crop edge
        // 1.5 becomes 1 and thickness -4 becomes 0. SetLayerPositions refuses the same zoom of 7,
        // so callers of the reader that want a refusal cannot rely on its result for that.
        QVERIFY(parseLayerPositions(R"([{"layer":3,"zoomX":7,"panX":-3,"cropX2":1.5,"borderThickness":-4,
                                         "borderRadius":5000,"borderColour":"#12345","crop":1}])", &entries));
        const InputPosition &p = entries.at(0).position;
        QCOMPARE(entries.at(0).layer, 3);
        QCOMPARE(p.zoomX, 5.0);
        // Not in the JSON, so it takes the default of 1.
        QCOMPARE(p.zoomY, 1.0);
        QCOMPARE(p.panX, -2.0);
        QCOMPARE(p.cropX2, 1.0);
        // The JSON holds the number 1 and not true, so the switch keeps its default.
        QVERIFY(!p.crop);
        QCOMPARE(p.borderThickness, 0.0);
        QCOMPARE(p.borderRadius, 5000.0);
        // Five hex digits are no valid colour form, so the border stays at its default white.
        QCOMPARE(p.borderColour, QColor(255, 255, 255));
    }
};

VASK_TEST_CLASS(VideoLayersTest)
#include "tst_video_layers.moc"
