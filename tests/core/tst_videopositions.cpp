/*
 * Calls the zoom, pan, crop, rotation, border, paste and picture switch functions by name and
 * checks the position fields, the messages and that refused calls change nothing. A position index
 * of 0 in a call means the input's Main position, and 1 to 10 mean its layers, which are stored
 * from 0. Positions are kept as zoom and pan relative to the output, so pixel values are
 * converted: on 1920 x 1080 a width of 1920 is zoom 1, and a pan of 1 moves the centre by half the
 * output. Pan Y grows upwards while pixel Y grows downwards.
 */
#include "common/testmain.h"
#include "core/videotestrig.h"
#include "core/video/videofunctionsmodule.h"

#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;

namespace {

// Three inputs ("A", "B", "C"), A in preview, on a 1920 x 1080 output.
struct PositionRig : EngineRig
{
    PositionRig()
    {
        addInput(QStringLiteral("A"));
        addInput(QStringLiteral("B"));
        addInput(QStringLiteral("C"));
        // Calls without an input act on the one in preview, so A is the target unless a test names
        // another.
        engine->mutableState().preview = keys[0];
        addModule<VideoFunctionsModule>();
    }
    InputPosition &main(int n = 1) { return input(n).video.position; }
    // `slot` is the number used in calls, 1 to 10. A 0 would wrap round to a huge index, so use
    // main() for the Main position.
    InputPosition &layer(int slot, int n = 1) { return input(n).video.layers[size_t(slot - 1)].position; }
};

using PositionField = double InputPosition::*;

// Holds the fields stored as double. Flags, colours and the source rotation have tests of their
// own. A name missing here gives a null member pointer, which must not be applied.
const QHash<QString, PositionField> &positionFields()
{
    static const QHash<QString, PositionField> fields{
        {"zoomX", &InputPosition::zoomX},
        {"zoomY", &InputPosition::zoomY},
        {"panX", &InputPosition::panX},
        {"panY", &InputPosition::panY},
        {"rotateX", &InputPosition::rotateX},
        {"rotateY", &InputPosition::rotateY},
        {"rotateZ", &InputPosition::rotateZ},
        {"cropX1", &InputPosition::cropX1},
        {"cropY1", &InputPosition::cropY1},
        {"cropX2", &InputPosition::cropX2},
        {"cropY2", &InputPosition::cropY2},
        {"borderThickness", &InputPosition::borderThickness},
        {"borderRadius", &InputPosition::borderRadius},
    };
    return fields;
}

} // namespace

class VideoPositionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One position field after one call on a fresh production; `index` 0 is Main, 1-10 a layer.
    void goodCalls_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        QTest::addRow("zoom") << "SetZoom" << "2" << 0 << "zoomY" << 2.0;
        // SetZoom takes 0 to mean full size and stores 1 on both axes. Setting ZoomX to 0 through
        // SetInputPosition stores a real 0, as the "zoomx 0 stays" row shows.
        QTest::addRow("zoom 0 is 1") << "SetZoom" << "0" << 0 << "zoomX" << 1.0;
        QTest::addRow("zoom 0 is 1 in y") << "SetZoom" << "0" << 0 << "zoomY" << 1.0;
        QTest::addRow("zoom top") << "setzoom" << "5" << 0 << "zoomX" << 5.0;
        QTest::addRow("pan x comma") << "SetPanX" << "0,5" << 0 << "panX" << 0.5;
        QTest::addRow("pan y") << "SetPanY" << " -2 " << 0 << "panY" << -2.0;
        QTest::addRow("crop x1") << "SetCropX1" << "0.1" << 0 << "cropX1" << 0.1;
        QTest::addRow("crop y1") << "SetCropY1" << "0.2" << 0 << "cropY1" << 0.2;
        QTest::addRow("crop x2") << "SetCropX2" << "0.9" << 0 << "cropX2" << 0.9;
        QTest::addRow("crop y2") << "SetCropY2" << "1" << 0 << "cropY2" << 1.0;
        // The commas separate the four edges here, so the decimals need a point. Spaces around the
        // parts are dropped.
        QTest::addRow("crop four") << "SetCrop" << "0.1, 0.2 ,0.3,0.4" << 0 << "cropY2" << 0.4;
        QTest::addRow("zoomx 0 stays") << "SetInputPosition" << "0,ZoomX,0" << 0 << "zoomX" << 0.0;
        QTest::addRow("zoomy layer") << "SetInputPosition" << "10,zoomy,0.25" << 10 << "zoomY" << 0.25;
        QTest::addRow("rotate is z") << "SetInputPosition" << "0,Rotate,-360" << 0 << "rotateZ" << -360.0;
        QTest::addRow("rotate x") << "SetInputPosition" << "2,RotateX,45" << 2 << "rotateX" << 45.0;
        QTest::addRow("rotate y") << "SetInputPosition" << "0,RotateY,360" << 0 << "rotateY" << 360.0;
        QTest::addRow("layer crop") << "SetInputPosition" << " 3 , CropX1 , 0.1" << 3 << "cropX1" << 0.1;
        QTest::addRow("thickness") << "SetInputPosition" << "1,BorderThickness,1000" << 1 << "borderThickness" << 1000.0;
        // Just the first two commas split the value. What follows is one number, so "4,5" is read
        // with a decimal comma as 4.5.
        QTest::addRow("radius") << "SetInputPosition" << "1,BorderRadius,4,5" << 1 << "borderRadius" << 4.5;
        QTest::addRow("width full") << "SetInputPosition" << "0,Width,1920" << 0 << "zoomX" << 1.0;
        QTest::addRow("height half") << "SetInputPosition" << "0,Height,540" << 0 << "zoomY" << 0.5;
        // Height keeps the top edge: a half-height picture from the top has its centre at +0.5.
        QTest::addRow("height keeps top") << "SetInputPosition" << "0,Height,540" << 0 << "panY" << 0.5;
        // The picture stays 1920 wide, so with its left edge at 960 its centre is at 1920. That is
        // 960 right of the output's centre, which is half the output width and so a pan of 1.
        QTest::addRow("x moves") << "SetInputPosition" << "0,X,960" << 0 << "panX" << 1.0;
        // With the top edge at -1080 the centre lies 1080 above the output's centre, or two half
        // heights. Upwards is positive, so the pan is 2, which is just within the limit.
        QTest::addRow("y moves") << "SetInputPosition" << "0,Y,-1080" << 0 << "panY" << 2.0;
    }
    void goodCalls()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(double, expected);
        PositionRig rig;
        const qint64 revision = rig.engine->revision();
        const FunctionResult result = rig.call(function, {}, value);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.message, QStringLiteral("Function completed successfully."));
        // A change has to raise the revision. It is read after the rig is set up, so the setup
        // does not count.
        QVERIFY(rig.engine->revision() > revision);
        const InputPosition &p = index == 0 ? rig.main() : rig.layer(index);
        QCOMPARE(p.*(positionFields().value(field)), expected);
    }

    // Every refused call answers its own message and leaves the production as it was.
    void badCalls_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // The property is filled in as the caller typed it, which is why the "width text" row
        // expects a lower-case name.
        const QString pixels = QStringLiteral("%1 must be -4096 to 4096 pixels.");
        const QString format = QStringLiteral("Value must be \"<0-10>,<Property>,<value>\" (0 = Main).");
        const QString paste = QStringLiteral("Value must be \"<target 0-10>,<source input>,<source 0-10>\".");
        const QString crop = QStringLiteral("Value must be X1,Y1,X2,Y2 (each 0 to 1).");
        QTest::addRow("zoom high") << "SetZoom" << "" << "5.01" << "Zoom must be 0 to 5.";
        QTest::addRow("zoom negative") << "SetZoom" << "" << "-1" << "Zoom must be 0 to 5.";
        QTest::addRow("zoom text") << "SetZoom" << "" << "big" << "Zoom must be 0 to 5.";
        // This row and the next two give texts that may parse to something other than a finite
        // number. NaN fails any comparison with a limit, so it needs to be refused as such.
        QTest::addRow("zoom inf") << "SetZoom" << "" << "inf" << "Zoom must be 0 to 5.";
        QTest::addRow("zoom nan") << "SetZoom" << "" << "nan" << "Zoom must be 0 to 5.";
        QTest::addRow("zoom huge") << "SetZoom" << "" << "1e400" << "Zoom must be 0 to 5.";
        // One comma may stand for the decimal point, but not two.
        QTest::addRow("pan two commas") << "SetPanX" << "" << "1,5,2" << "PanX must be -2 to 2.";
        QTest::addRow("pan y") << "SetPanY" << "" << "2.5" << "PanY must be -2 to 2.";
        QTest::addRow("crop edge") << "SetCropY2" << "" << "1.1" << "CropY2 must be 0 to 1.";
        QTest::addRow("crop three") << "SetCrop" << "" << "0,0,1" << crop;
        QTest::addRow("crop over") << "SetCrop" << "" << "0,0,1,1.2" << crop;
        // Meant as 0.5 at the end, but read as five parts. SetCrop has no way to tell a decimal
        // comma from a separator, so it refuses.
        QTest::addRow("crop decimal comma") << "SetCrop" << "" << "0,0,1,0,5" << crop;
        QTest::addRow("crop empty part") << "SetCrop" << "" << "0,,1,1" << crop;
        QTest::addRow("index 11") << "SetInputPosition" << "" << "11,Zoom,1" << format;
        QTest::addRow("index -1") << "SetInputPosition" << "" << "-1,Zoom,1" << format;
        QTest::addRow("no index") << "SetInputPosition" << "" << "Zoom,1" << format;
        QTest::addRow("no comma") << "SetInputPosition" << "" << "0" << format;
        // SetInputPosition checks the shape of the value before the input, and the input before
        // the number.
        QTest::addRow("format first") << "SetInputPosition" << "Nobody" << "Zoom,1" << format;
        QTest::addRow("input after format") << "SetInputPosition" << "Nobody" << "0,Zoom,1" << "Input not found: Nobody";
        // SetZoom looks the input up first: 99 is far out of range, yet the answer is about the
        // input.
        QTest::addRow("input before value") << "SetZoom" << "Nobody" << "99" << "Input not found: Nobody";
        QTest::addRow("unknown property") << "SetInputPosition" << "" << "0,Colour,1" << "Unknown position property: Colour";
        QTest::addRow("zoomx as written") << "SetInputPosition" << "" << "0,zOOmX,6" << "zOOmX must be 0 to 5.";
        QTest::addRow("rotate") << "SetInputPosition" << "" << "0,RotateZ,361" << "RotateZ must be -360 to 360 degrees.";
        QTest::addRow("layer crop") << "SetInputPosition" << "" << "4,CropX2,2" << "CropX2 must be 0 to 1.";
        QTest::addRow("crop switch") << "SetInputPosition" << "" << "0,Crop,maybe" << "Crop must be True or False.";
        QTest::addRow("main border") << "SetInputPosition" << "" << "0,Border,True" << "Borders belong to layers 1-10.";
        QTest::addRow("border yes") << "SetInputPosition" << "" << "2,Border,yes" << "Border must be True or False.";
        QTest::addRow("layer rotation") << "SetInputPosition" << "" << "2,SourceRotation,90"
                                        << "Source rotation belongs to the Main position.";
        // Rotate90 has no value part, so two parts are enough for it. The refusal is about the
        // layer and not about the format.
        QTest::addRow("layer rotate90") << "SetInputPosition" << "" << "2,Rotate90"
                                        << "Source rotation belongs to the Main position.";
        // A whole turn too many is refused and not reduced to 90.
        QTest::addRow("rotation 450") << "SetInputPosition" << "" << "0,SourceRotation,450"
                                      << "SourceRotation must be 0, 90, 180 or 270.";
        QTest::addRow("rotation 45") << "SetInputPosition" << "" << "0,SourceRotation,45"
                                     << "SourceRotation must be 0, 90, 180 or 270.";
        QTest::addRow("rotation -90") << "SetInputPosition" << "" << "0,SourceRotation,-90"
                                      << "SourceRotation must be 0, 90, 180 or 270.";
        QTest::addRow("colour") << "SetInputPosition" << "" << "1,BorderColour,nope" << "Invalid colour: nope";
        QTest::addRow("thickness") << "SetInputPosition" << "" << "1,BorderThickness,1001"
                                   << "BorderThickness must be 0 to 1000 pixels.";
        QTest::addRow("x far") << "SetInputPosition" << "" << "0,X,4097" << pixels.arg("X");
        QTest::addRow("width text") << "SetInputPosition" << "" << "0,width,wide" << pixels.arg("width");
        // 4000 is an allowed pixel value, but it would need a pan of 4000 / 960, about 4.17, where
        // 2 is the limit. Pixel values are thus checked twice, as typed and after conversion.
        QTest::addRow("x past pan") << "SetInputPosition" << "" << "0,X,4000"
                                    << "X would put the picture past the position limits (zoom 0 to 5, pan -2 to 2).";
        // A negative width would become a negative zoom.
        QTest::addRow("width negative") << "SetInputPosition" << "" << "0,Width,-10"
                                        << "Width would put the picture past the position limits (zoom 0 to 5, pan -2 to 2).";
        QTest::addRow("paste two parts") << "PasteInputPosition" << "" << "0,2" << paste;
        QTest::addRow("paste target 11") << "PasteInputPosition" << "" << "11,2,0" << paste;
        QTest::addRow("paste source text") << "PasteInputPosition" << "Nobody" << "0,2,x" << paste;
        // The source input is resolved before the target. Here and in the next row both are wrong
        // and the answer is about the source; the row after has a good source and so gets as far
        // as the target.
        QTest::addRow("paste no source") << "PasteInputPosition" << "Nobody" << "0,,0" << "Input parameter is required.";
        QTest::addRow("paste unknown source") << "PasteInputPosition" << "Nobody" << "0,Z,0" << "Input not found: Z";
        QTest::addRow("paste unknown target") << "PasteInputPosition" << "Nobody" << "0,B,0" << "Input not found: Nobody";
        QTest::addRow("mirror unknown") << "MirrorOn" << "7" << "" << "Input not found: 7";
    }
    void badCalls()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        PositionRig rig;
        const kelm::testing::ProductionBefore before(rig);
        const FunctionResult result = rig.call(function, input, value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(before.unchanged(rig));
    }

    void inputIsResolvedLikeEveryCall()
    {
        PositionRig rig;
        rig.engine->mutableState().output = rig.keys[2];
        QVERIFY(rig.call("SetZoom", "2", "0.5").ok);       // by number
        // The three zooms differ, so each result below can be traced to the call that made it.
        QVERIFY(rig.call("SetZoom", "-1", "0.25").ok);     // the program input
        QVERIFY(rig.call("SetZoom", "A", "0.75").ok);      // by title
        QCOMPARE(rig.main(2).zoomX, 0.5);
        QCOMPARE(rig.main(3).zoomX, 0.25);
        QCOMPARE(rig.main(1).zoomX, 0.75);
        // With no preview, a call that names no input has nothing to act on and must say so.
        rig.engine->mutableState().preview = QUuid();
        QCOMPARE(rig.call("MirrorOn").message, QStringLiteral("No input in Preview."));
    }

    void cropFlag()
    {
        PositionRig rig;
        // Switched off first, because Main has its crop on by default and the test could not
        // otherwise tell whether an edge switches it on.
        rig.main().crop = false;
        QVERIFY(rig.call("SetCropX1", {}, "0.1").ok);
        QVERIFY(!rig.main().crop); // the Main crop flag stays as it was
        QVERIFY(rig.call("SetCrop", {}, "0.1,0.1,0.9,0.9").ok);
        QVERIFY(!rig.main().crop);
        // Layers start with their crop off, which makes the automatic switch-on below visible.
        QVERIFY(!rig.layer(3).crop);
        QVERIFY(rig.call("SetInputPosition", {}, "3,CropX1,0.1").ok);
        QVERIFY(rig.layer(3).crop); // a crop edge of a layer switches its crop on
        QVERIFY(rig.call("SetInputPosition", {}, "0,Crop,On").ok);
        QVERIFY(rig.main().crop);
        QVERIFY(rig.call("SetInputPosition", {}, "3,crop,0").ok);
        QVERIFY(!rig.layer(3).crop);
    }

    void sourceRotation()
    {
        PositionRig rig;
        for (int turn = 1; turn <= 4; ++turn) {
            QVERIFY(rig.call("SetInputPosition", {}, "0,Rotate90").ok);
            // Each call adds a quarter turn to what is there: 90, 180, 270 and then 0 again, since
            // 360 is not a value that is stored.
            QCOMPARE(rig.main().sourceRotation, (turn * 90) % 360);
        }
        QVERIFY(rig.call("SetInputPosition", {}, "0,SourceRotation, 270 ").ok);
        QCOMPARE(rig.main().sourceRotation, 270);
    }

    void resetPositions()
    {
        PositionRig rig;
        // The values follow the order in which InputPosition declares its fields, so a field
        // inserted among them would shift the ones after it.
        rig.main() = InputPosition{0.5, 0.5, 1, 1, 10, 10, 10, 0.5, 0.5, 0.1, 0.1, 0.9, 0.9, false, 90};
        QVERIFY(rig.call("SetInputPosition", {}, "0,Reset").ok);
        QCOMPARE(rig.main(), InputPosition());
        QVERIFY(rig.main().crop);

        rig.layer(4).zoomX = 0.3;
        rig.layer(4).crop = true;
        QVERIFY(rig.call("SetInputPosition", {}, "4,Reset").ok);
        QCOMPARE(rig.layer(4), defaultLayerPosition());
        // Main and layers have different defaults: a reset switches the crop on for Main and off
        // for a layer without a template.
        QVERIFY(!rig.layer(4).crop);

        // Index 4 is layer 5 in the calls below.
        VideoLayer &slot = rig.input(1).video.layers[4];
        slot.hasTemplate = true;
        slot.templatePosition.zoomX = 0.25;
        slot.templatePosition.panX = -0.5;
        slot.position.zoomX = 0.9;
        QVERIFY(rig.call("SetInputPosition", {}, "5,reset").ok);
        // A layer that has a template goes back to the template's position and not to the layer
        // default. Its zoom was set to 0.9 first, so a reset that did nothing would fail.
        QCOMPARE(rig.layer(5), slot.templatePosition);
    }

    void borderSettings()
    {
        PositionRig rig;
        QVERIFY(rig.call("SetInputPosition", {}, "2,Border,True").ok);
        QVERIFY(rig.layer(2).border);
        // Main accepts a border colour even though it refuses the border switch itself. Six hex
        // digits are accepted without the leading #.
        QVERIFY(rig.call("SetInputPosition", {}, "0,BorderColour,00ff00").ok);
        QCOMPARE(rig.main().borderColour, QColor(0, 255, 0));
        QVERIFY(rig.call("SetInputPosition", {}, "2,BorderColor,blue").ok);
        QCOMPARE(rig.layer(2).borderColour, QColor(Qt::blue));
        // With eight digits the alpha comes first: 80 in hex is 128.
        QVERIFY(rig.call("SetInputPosition", {}, "2,BorderColour,#80ff0000").ok);
        QCOMPARE(rig.layer(2).borderColour, QColor(255, 0, 0, 128));
    }

    // Pixel values keep the other edges: X and Y keep the size, Width and Height the top-left corner.
    void pixelRectangles()
    {
        PositionRig rig;
        QVERIFY(rig.call("SetZoom", {}, "0.5").ok);
        QVERIFY(rig.call("SetInputPosition", {}, "0,X,0").ok);
        // At half size the picture is 960 wide. With its left edge at 0 its centre is at 480,
        // which is 480 left of the output's centre: -480 / 960 = -0.5.
        QCOMPARE(rig.main().panX, -0.5); // the left half
        QCOMPARE(rig.main().zoomX, 0.5);
        QVERIFY(rig.call("SetInputPosition", {}, "0,Y,0").ok);
        QCOMPARE(rig.main().panY, 0.5); // the top half
        QVERIFY(rig.call("SetInputPosition", {}, "0,Width,480").ok);
        QCOMPARE(rig.main().zoomX, 0.25);
        // The width of 480 puts the centre at 240, so the pan is (240 - 960) / 960 = -0.75.
        // Keeping the old pan would have shrunk the picture around its centre and moved the left
        // edge.
        QCOMPARE(rig.main().panX, -0.75); // still from the left edge
        QVERIFY(rig.call("SetInputPosition", {}, "6,Width,960").ok);
        QCOMPARE(rig.layer(6).zoomX, 0.5);
        QCOMPARE(rig.layer(6).panX, -0.5); // centre moved with the kept left edge

        // Without an output size the position stays and the call still succeeds.
        Settings settings = rig.engine->settings();
        settings.displayOutputSize = QSize(0, 0);
        rig.engine->applySettings(settings);
        // Taken after the settings are applied, so it is the call alone that is checked for
        // changes. With an output size, an X of 100 would have moved the picture.
        const InputPosition before = rig.main();
        QVERIFY(rig.call("SetInputPosition", {}, "0,X,100").ok);
        QCOMPARE(rig.main(), before);
    }

    void pastePositions()
    {
        PositionRig rig;
        InputPosition source = defaultLayerPosition();
        source.zoomX = 0.3;
        source.panY = 0.4;
        source.border = true;
        source.sourceRotation = 180; // not a real layer value: shows the rule
        rig.layer(1, 2) = source;
        // Each possible source of the rotation gets its own value (180 in the layer, 90 in B, 270
        // in A), so the results below show where it came from.
        rig.main(2).sourceRotation = 90;
        rig.main(1).sourceRotation = 270;

        // The value reads: target position, source input, source position. This copies layer 1 of
        // B to the Main position of A.
        QVERIFY(rig.call("PasteInputPosition", {}, "0,2,1").ok);
        QCOMPARE(rig.main().zoomX, 0.3);
        QCOMPARE(rig.main().panY, 0.4);
        QCOMPARE(rig.main().sourceRotation, 270); // kept: the source is a layer
        // The source has a border, but borders belong to layers, so a paste to Main leaves it out.
        QVERIFY(!rig.main().border);

        QVERIFY(rig.call("PasteInputPosition", {}, "0, B ,0").ok);
        QCOMPARE(rig.main().sourceRotation, 90); // taken from the source's Main
        QCOMPARE(rig.main().zoomX, 1.0);

        // The Input names where to paste and the value names where to copy from, so this goes to
        // layer 7 of C.
        QVERIFY(rig.call("PasteInputPosition", "C", "7,2,0").ok);
        // B's Main is turned by 90, but a layer has no source rotation of its own, so it is stored
        // as 0.
        QCOMPARE(rig.layer(7, 3).sourceRotation, 0);
        QCOMPARE(rig.layer(7, 3).crop, true); // the whole position, crop flag included

        // Source and target are the same position here, and that is accepted as a success.
        QVERIFY(rig.call("PasteInputPosition", {}, "3,1,3").ok); // same input, same slot
    }

    void pictureFlags_data()
    {
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::addColumn<int>("which");
        QTest::addRow("mirror") << "MirrorOn" << "MirrorOff" << 0;
        QTest::addRow("sharpen") << "SharpenOn" << "SharpenOff" << 1;
        QTest::addRow("deinterlace") << "DeinterlaceOn" << "DeinterlaceOff" << 2;
    }
    void pictureFlags()
    {
        QFETCH(QString, on);
        QFETCH(QString, off);
        QFETCH(int, which);
        PositionRig rig;
        // Fetches the input again each time it is called, so it reads the flag as the latest call
        // left it.
        const auto flag = [&rig, which] {
            const InputItem &in = rig.input(2);
            return which == 0 ? in.mirror : which == 1 ? in.sharpen : in.deinterlaceBlend;
        };
        // These switches take no value, and one that is passed does not lead to a refusal.
        QVERIFY(rig.call(on, "2", "ignored").ok);
        QVERIFY(flag());
        QVERIFY(rig.call(off.toUpper(), "2").ok);
        QVERIFY(!flag());
    }
};

VASK_TEST_CLASS(VideoPositionsTest)
#include "tst_videopositions.moc"
