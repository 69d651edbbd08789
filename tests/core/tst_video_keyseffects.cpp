/*
 * Calls the colour key, automatic chroma and input effect functions by name on a VideoRig and
 * reads the stored picture settings back. Each test builds its own rig, so nothing carries over
 * between rows. The rig holds Cam, Guest and Logo as inputs 1 to 3, and an empty input name
 * reaches Cam. Its picture accessors count from 1 while its keys list counts from 0, so Cam is
 * picture(1) and keys[0]. Automatic chroma analyses whatever image a test has put in the rig's
 * pictures under the input's key.
 */
#include "core/controlinterfaces.h"
#include "common/testmain.h"
#include "tst_video_rig.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using videotest::VideoRig;

namespace {

// A picture of one colour with a frame of another along its edges, `band` pixels wide.
QImage framedPicture(QSize size, const QColor &inside, const QColor &frame, int band)
{
    // The premultiplied format has an alpha channel, which the test with a transparent frame
    // needs.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The whole image gets the frame colour first and the middle is painted over it. With 640 x
    // 360 and a band of 30, the inside covers columns 30 to 609 and rows 30 to 329. A band of half
    // the shorter side or more leaves only frame.
    image.fill(frame);
    for (int y = band; y < size.height() - band; ++y) {
        for (int x = band; x < size.width() - band; ++x)
            image.setPixelColor(x, y, inside);
    }
    return image;
}

} // namespace

class VideoKeysEffectsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Bad calls with their exact answers; a bad call leaves the key and the effects as they were.
    void refusals_data()
    {
        // No input is called "Nobody". A row that uses it and still expects a complaint about the
        // value therefore fixes the order of the checks: value first, then input.
        videotest::addRefusalColumns();
        QTest::addRow("key without comma") << "SetColourKey" << "Nobody" << "Tolerance" << "Value must be \"<Property>,<value>\".";
        // The value is well formed here, so the check goes on to the input and fails there.
        QTest::addRow("unknown input") << "SetColourKey" << "Nobody" << "Tolerance,3" << "Input not found: Nobody";
        QTest::addRow("tolerance high") << "SetColourKey" << "" << "Tolerance,300" << "Tolerance must be 0 to 255.";
        QTest::addRow("tolerance negative") << "SetColourKey" << "" << "ToleranceG,-1" << "ToleranceG must be 0 to 255.";
        // Whole numbers only. The tolerance and chroma messages repeat the property as the caller
        // typed it, here in lower case.
        QTest::addRow("tolerance decimal") << "SetColourKey" << "" << "toleranceb,2.5" << "toleranceb must be 0 to 255.";
        QTest::addRow("chroma") << "SetColourKey" << "" << "Chroma,101" << "Chroma must be 0 to 100.";
        QTest::addRow("filter amount") << "SetColourKey" << "" << "chromafilteramount,x" << "chromafilteramount must be 0 to 100.";
        // Unlike the tolerances, this message, and those for the switches and the level, use a
        // fixed spelling however the property was typed.
        QTest::addRow("luma fixed name") << "SetColourKey" << "" << "lumakey,256" << "LumaKey must be 0 to 255.";
        QTest::addRow("enabled") << "SetColourKey" << "" << "enabled,yes" << "Enabled must be True or False.";
        QTest::addRow("filter switch") << "SetColourKey" << "" << "ChromaFilter,2" << "ChromaFilter must be True or False.";
        QTest::addRow("level") << "SetColourKey" << "" << "AntiAliasingLevel,3" << "AntiAliasingLevel must be Low, Medium or High.";
        QTest::addRow("colour") << "SetColourKey" << "" << "Colour,nope" << "Invalid colour: nope";
        // The empty input name means Cam, so naming Cam as the fill points the key at itself.
        QTest::addRow("own fill") << "SetColourKey" << "" << "KeyFillInput,Cam" << "An input cannot be its own key.";
        // The fill is resolved to an input before the comparison: "0" stands for the preview
        // input, which is Cam, so the self-reference is caught in this form too.
        QTest::addRow("own fill by number") << "SetColourKey" << "1" << "KeyFillInput,0" << "An input cannot be its own key.";
        QTest::addRow("unknown fill") << "SetColourKey" << "" << "KeyFillInput,7" << "Input not found: 7";
        QTest::addRow("unknown property") << "SetColourKey" << "" << "Sparkle,1" << "Unknown colour key property: Sparkle";
        QTest::addRow("auto zero") << "ColourKeyAutoChroma" << "Nobody" << "0" << "Value must be 1, 2 or 3.";
        QTest::addRow("auto four") << "ColourKeyAutoChroma" << "Nobody" << "4" << "Value must be 1, 2 or 3.";
        // The rig has no image for Guest unless a test inserts one.
        QTest::addRow("auto no picture") << "ColourKeyAutoChroma" << "2" << "1" << "No picture to analyse for input 2.";
        QTest::addRow("effect name first") << "AddInputEffect" << "Nobody" << "Sharpen" << "Effect must be GaussianBlur, LUT or AlphaMask.";
        // Cam is given two effects below, so 3 is the first number past the end. Guest has none,
        // which is why even effect 1 is missing there.
        QTest::addRow("effect number") << "Effect3On" << "" << "" << "Input has no effect 3.";
        QTest::addRow("effect toggle") << "Effect1" << "Guest" << "" << "Input has no effect 1.";
        QTest::addRow("strength first") << "SetEffect2Strength" << "Nobody" << "1.5" << "Strength must be 0 to 1.";
        // "0,5" is read as 0.5 with a decimal comma, so the strength passes and the missing effect
        // is what gets refused.
        QTest::addRow("strength no effect") << "SetEffect4Strength" << "" << "0,5" << "Input has no effect 4.";
        QTest::addRow("remove format") << "RemoveInputEffect" << "Nobody" << "top" << "Value must be the effect number (1 = top of the list).";
        // A number that can be read but is out of range gets the "no effect" answer, while text
        // such as "top" gets the format answer.
        QTest::addRow("remove zero") << "RemoveInputEffect" << "" << "0" << "Input has no effect 0.";
        QTest::addRow("remove past") << "RemoveInputEffect" << "" << " 3 " << "Input has no effect 3.";
        QTest::addRow("move format") << "MoveInputEffect" << "Nobody" << "1" << "Value must be \"<n>,Up|Down|<position>\".";
        QTest::addRow("move no effect") << "MoveInputEffect" << "" << "5,Up" << "Input has no effect 5.";
        // Effect 1 exists, so this reaches the check of the target, which must be Up, Down or a
        // position.
        QTest::addRow("move target") << "MoveInputEffect" << "" << "1,Sideways" << "Value must be \"<n>,Up|Down|<position>\".";
        QTest::addRow("set format") << "SetInputEffect" << "Nobody" << "1,Name" << "Value must be \"<n>,<Property>,<value>\".";
        QTest::addRow("set number") << "SetInputEffect" << "Nobody" << "x,Name,a" << "Value must be \"<n>,<Property>,<value>\".";
        QTest::addRow("set no effect") << "SetInputEffect" << "" << "9,Name,a" << "Input has no effect 9.";
        // The name is trimmed before the check, so a single space counts as empty.
        QTest::addRow("set empty name") << "SetInputEffect" << "" << "1,Name, " << "Name must not be empty.";
        QTest::addRow("set enabled") << "SetInputEffect" << "" << "1,Enabled,maybe" << "Enabled must be True or False.";
        QTest::addRow("set strength") << "SetInputEffect" << "" << "2,Strength,-0.1" << "Strength must be 0 to 1.";
        // Setting a file on an existing effect demands that the file exists, whereas
        // AddInputEffect accepts the same missing name in a later test.
        QTest::addRow("set file") << "SetInputEffect" << "" << "1,File,missing.cube" << "File not found: missing.cube";
        QTest::addRow("set crop") << "SetInputEffect" << "" << "1,cropy2,2" << "cropy2 must be 0 to 1.";
        QTest::addRow("set unknown") << "SetInputEffect" << "" << "1,Colour,red" << "Unknown effect property: Colour";
    }
    void refusals()
    {
        VideoRig rig;
        // Two effects let the rows tell existing numbers from missing ones, and the tolerance of 9
        // gives the key a value that a stray write or reset would disturb.
        rig.pictureForWrite(1).effects = {VideoEffect(), VideoEffect()};
        rig.pictureForWrite(1).key.toleranceR = 9;
        videotest::checkRefusal(rig);
    }

    void keyProperties_data()
    {
        // Each row names the field to read back and its value as an int; switches compare as 0 or
        // 1.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("expected");
        QTest::addRow("all tolerances") << "Tolerance, 12 " << "tolerance" << 12;
        QTest::addRow("one tolerance") << "ToleranceG,255" << "toleranceG" << 255;
        QTest::addRow("chroma") << "chroma,100" << "chroma" << 100;
        // The level can be given as a word or a digit, and medium is stored as 1.
        QTest::addRow("level word") << "AntiAliasingLevel,medium" << "level" << 1;
        QTest::addRow("level digit") << "AntiAliasingLevel,2" << "level" << 2;
        QTest::addRow("luma") << "LumaKey,0" << "luma" << 0;
        QTest::addRow("enabled on") << "Enabled,On" << "enabled" << 1;
        QTest::addRow("filter digit") << "ChromaFilter,1" << "filter" << 1;
        QTest::addRow("anti-aliasing") << "antialiasing,TRUE" << "aa" << 1;
    }
    void keyProperties()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(int, expected);
        VideoRig rig;
        // Starting from 40 makes the row "LumaKey,0" prove a real write of 0.
        rig.pictureForWrite(1).key.lumaKey = 40;
        const FunctionResult r = rig.call("SetColourKey", "", value);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.message, QString("Function completed successfully."));
        const ColourKey &k = rig.picture(1).key;
        // The plain "Tolerance" property sets all three channels at once. After 12 the sum is 36 =
        // 3 x 12 and the entry is 12; when the sum does not fit the red value it is -1, which no
        // row expects.
        const QHash<QString, int> fields{{"tolerance", k.toleranceR + k.toleranceG + k.toleranceB == 3 * k.toleranceR ? k.toleranceR : -1},
                                         {"toleranceG", k.toleranceG}, {"chroma", k.chroma},
                                         {"level", k.antiAliasingLevel}, {"luma", k.lumaKey},
                                         {"enabled", k.enabled}, {"filter", k.chromaFilter}, {"aa", k.antiAliasing}};
        // QHash gives 0 for a name it does not hold, so a row with a new field name needs an entry
        // above.
        QCOMPARE(fields.value(field), expected);
    }

    void keyColourIsOpaqueAndFillInputClears()
    {
        VideoRig rig;
        // Qt reads eight hex digits as alpha first, so this is half-transparent red. The key drops
        // the alpha and stores the colour fully opaque.
        QVERIFY(rig.call("SetColourKey", "Cam", "Colour,#80ff0000").ok);
        QCOMPARE(rig.picture(1).key.colour, QColor(255, 0, 0, 255));
        // The American spelling of the property and a hex colour without its # are both accepted.
        QVERIFY(rig.call("SetColourKey", "Cam", "Color,00ff00").ok);
        QCOMPARE(rig.picture(1).key.colour, QColor(0, 255, 0));

        QVERIFY(rig.call("SetColourKey", "Cam", "KeyFillInput,Logo").ok);
        QCOMPARE(rig.picture(1).key.keyFillInput, rig.keys[2]);
        QVERIFY(rig.call("SetColourKey", "Cam", "KeyFillInput,none").ok);
        QVERIFY(rig.picture(1).key.keyFillInput.isNull());
        // Sets a fill again, this time by number, so that the empty value in the next call has
        // something to clear.
        QVERIFY(rig.call("SetColourKey", "Cam", "KeyFillInput,3").ok);
        QVERIFY(rig.call("SetColourKey", "Cam", "KeyFillInput,").ok);
        QVERIFY(rig.picture(1).key.keyFillInput.isNull());
    }

    // The automatic key takes the median colour of the picture's edge band; a reset afterwards
    // keeps the key on with its colour.
    void autoChromaKeysTheEdgeColourAndResetKeepsIt()
    {
        VideoRig rig;
        // The frame and the middle differ clearly in colour, so sampling the middle by mistake
        // would give a reddish key.
        rig.pictures.insert(rig.keys[0], framedPicture(QSize(640, 360), QColor(200, 30, 30), QColor(10, 180, 40), 30));
        // Neither automatic chroma nor the reset may touch the luma key, and 17 is there to show
        // it.
        rig.pictureForWrite(1).key.lumaKey = 17;
        // The value picks one of three strengths and may have spaces around it. Strength 3 sets
        // the highest numbers checked in this class: chroma 55, filter amount 70, tolerance 80 and
        // level 2.
        QVERIFY(rig.call("ColourKeyAutoChroma", "Cam", " 3 ").ok);
        // A copy, not a reference, which is filled again after the reset.
        ColourKey k = rig.picture(1).key;
        QVERIFY(k.enabled);
        QCOMPARE(k.colour, QColor(10, 180, 40));
        QCOMPARE(k.chroma, 55);
        QCOMPARE(k.chromaFilterAmount, 70);
        QCOMPARE(k.toleranceB, 80);
        QCOMPARE(k.antiAliasingLevel, 2);
        QCOMPARE(k.lumaKey, 17);

        QVERIFY(rig.call("ColourKeyReset", "Cam").ok);
        k = rig.picture(1).key;
        QVERIFY(k.enabled);
        QCOMPARE(k.colour, QColor(10, 180, 40));
        // None of these settings can be negative, so a sum of 0 means that each of them is 0.
        QCOMPARE(k.toleranceR + k.toleranceG + k.toleranceB + k.chroma + k.chromaFilterAmount + k.antiAliasingLevel, 0);
        QVERIFY(!k.chromaFilter && !k.antiAliasing);
        QCOMPARE(k.lumaKey, 17);
    }

    // Pictures of other formats are read row by row as premultiplied ARGB: the same key colour.
    void autoChromaReadsEveryPictureFormat_data()
    {
        // The format travels as an int because that needs no metatype of its own, and is cast back
        // when the picture is converted.
        QTest::addColumn<int>("format");
        QTest::addRow("rgb888") << int(QImage::Format_RGB888);
        QTest::addRow("indexed") << int(QImage::Format_Indexed8);
        QTest::addRow("argb straight") << int(QImage::Format_ARGB32);
        QTest::addRow("rgba64") << int(QImage::Format_RGBA64);
    }
    void autoChromaReadsEveryPictureFormat()
    {
        QFETCH(int, format);
        VideoRig rig;
        const QImage framed = framedPicture(QSize(400, 300), QColor(250, 250, 250), QColor(20, 90, 200), 40);
        // A colour table with exactly the two colours in use keeps the indexed picture free of
        // approximated colours, so the exact comparison at the end holds for it too.
        const QList<QRgb> table{QColor(250, 250, 250).rgb(), QColor(20, 90, 200).rgb()};
        rig.pictures.insert(rig.keys[0], format == QImage::Format_Indexed8
                                             ? framed.convertToFormat(QImage::Format_Indexed8, table)
                                             : framed.convertToFormat(QImage::Format(format)));
        QVERIFY(rig.call("ColourKeyAutoChroma", "Cam", "1").ok);
        QCOMPARE(rig.picture(1).key.colour, QColor(20, 90, 200));
    }

    void autoChromaOnTransparentEdgesIsGreen()
    {
        VideoRig rig;
        // A fully transparent edge has no colour to offer, so the key falls back to pure green,
        // and not to the red in the middle.
        rig.pictures.insert(rig.keys[0], framedPicture(QSize(320, 180), Qt::red, Qt::transparent, 20));
        QVERIFY(rig.call("ColourKeyAutoChroma", "", "2").ok);
        const ColourKey &k = rig.picture(1).key;
        QCOMPARE(k.colour, QColor(0, 255, 0));
        // The settings of strength 2, which are lower than those of strength 3: tolerance 60
        // against 80, and level 1 against 2.
        QCOMPARE(k.chroma, 40);
        QCOMPARE(k.chromaFilterAmount, 50);
        QCOMPARE(k.toleranceG, 60);
        QCOMPARE(k.antiAliasingLevel, 1);
    }

    // An empty picture, the stand-in of a file not found, or no picture lookup at all, is no picture.
    void autoChromaRefusesMissingPictures()
    {
        VideoRig rig;
        // A lookup that succeeds but returns an image without pixels must be treated like no
        // picture.
        rig.pictures.insert(rig.keys[2], QImage(QSize(0, 0), QImage::Format_ARGB32));
        QCOMPARE(rig.call("ColourKeyAutoChroma", "Logo", "1").message, QString("No picture to analyse for input 3."));
        // This image has a proper size, so only the fileMissing flag set next can make the
        // function refuse it.
        rig.pictures.insert(rig.keys[1], QImage(QSize(64, 36), QImage::Format_ARGB32_Premultiplied));
        rig.input(2).fileMissing = true; // the cache holds a transparent stand-in for it
        QCOMPARE(rig.call("ColourKeyAutoChroma", "Guest", "1").message, QString("No picture to analyse for input 2."));
        // Takes the picture lookup itself away from the engine; the function must give its normal
        // refusal without a service to ask.
        rig.engine->services().withdraw<InputPictures>();
        QCOMPARE(rig.call("ColourKeyAutoChroma", "Logo", "1").message, QString("No picture to analyse for input 3."));
        // None of the refusals may have switched the key on.
        QVERIFY(!rig.picture(3).key.enabled);
    }

    void addedEffectsTakeTheirDefaults_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("strength");
        QTest::addColumn<QString>("file");
        // Type codes here are 0 for blur, 1 for LUT and 2 for mask. The word is matched without
        // regard to case or inner spaces, and the short forms "blur" and "mask" lead to the same
        // full default name.
        QTest::addRow("spaced blur") << "gaussian blur" << 0 << "Gaussian Blur" << 0.1 << "";
        QTest::addRow("blur") << " BLUR " << 0 << "Gaussian Blur" << 0.1 << "";
        // The file is stored without checking that it exists, trimmed of the space around it.
        QTest::addRow("lut with file") << "LUT, missing.cube " << 1 << "LUT" << 1.0 << "missing.cube";
        // Only the first comma separates the type from the file, so a file name may contain commas
        // itself.
        QTest::addRow("mask") << "Alpha Mask,a,b.png" << 2 << "Alpha Mask" << 1.0 << "a,b.png";
        QTest::addRow("short mask") << "mask" << 2 << "Alpha Mask" << 1.0 << "";
    }
    void addedEffectsTakeTheirDefaults()
    {
        QFETCH(QString, value);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(double, strength);
        QFETCH(QString, file);
        VideoRig rig;
        QVERIFY(rig.call("AddInputEffect", "Guest", value).ok);
        QCOMPARE(rig.picture(2).effects.size(), 1);
        const VideoEffect &e = rig.picture(2).effects.first();
        QCOMPARE(e.type, type);
        QCOMPARE(e.name, name);
        QCOMPARE(e.strength, strength);
        QCOMPARE(e.file, file);
        QVERIFY(e.enabled);
        // QRectF merely carries four numbers for one comparison: its width and height hold the
        // edges X2 and Y2. The default is the whole picture, 0 to 1 both ways.
        QCOMPARE(QRectF(e.cropX1, e.cropY1, e.cropX2, e.cropY2), QRectF(0, 0, 1, 1));
    }

    void thirtyThreeEffectsAreTooMany()
    {
        VideoRig rig;
        // An input holds at most 32 effects. These fill the list, and the next call must be
        // refused without adding or dropping an entry.
        for (int i = 0; i < 32; ++i)
            QVERIFY(rig.call("AddInputEffect", "", "LUT").ok);
        const FunctionResult r = rig.call("AddInputEffect", "", "LUT");
        QCOMPARE(r.message, QString("Too many effects on one input."));
        QCOMPARE(rig.picture(1).effects.size(), 32);
    }

    // Entries named by their strength: 0.1 is entry 1 ... 0.4 entry 4.
    void moveInputEffect_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<double>>("order");
        // Moving past either end with Up or Down is a success that changes nothing, not a refusal.
        QTest::addRow("top up") << "1,Up" << QList<double>{0.1, 0.2, 0.3, 0.4};
        QTest::addRow("bottom down") << "4,down" << QList<double>{0.1, 0.2, 0.3, 0.4};
        QTest::addRow("down") << "2,Down" << QList<double>{0.1, 0.3, 0.2, 0.4};
        // Positions count from 1 and are limited to the list, so 99 means last and, in the next
        // row, 0 means first.
        QTest::addRow("to the bottom") << "2,99" << QList<double>{0.1, 0.3, 0.4, 0.2};
        QTest::addRow("to the top") << "3,0" << QList<double>{0.3, 0.1, 0.2, 0.4};
        // The target is the place in the finished list: taking out 0.4 leaves 0.1, 0.2, 0.3, and
        // putting it second gives 0.1, 0.4, 0.2, 0.3.
        QTest::addRow("to the middle") << " 4 , 2 " << QList<double>{0.1, 0.4, 0.2, 0.3};
    }
    void moveInputEffect()
    {
        QFETCH(QString, value);
        QFETCH(QList<double>, order);
        VideoRig rig;
        for (double s : {0.1, 0.2, 0.3, 0.4}) {
            VideoEffect e;
            e.strength = s;
            rig.pictureForWrite(1).effects << e;
        }
        QVERIFY(rig.call("MoveInputEffect", "", value).ok);
        QList<double> got;
        for (const VideoEffect &e : rig.picture(1).effects)
            got << e.strength;
        QCOMPARE(got, order);
    }

    void effectSwitchesStrengthRemovalAndProperties()
    {
        VideoRig rig;
        QTemporaryDir dir;
        const QString lut = dir.filePath("look.cube");
        // SetInputEffect refuses files that do not exist, so a real one is created. It can stay
        // empty, as only its presence is needed here.
        QFile file(lut);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(rig.call("AddInputEffect", "", "Blur").ok);
        QVERIFY(rig.call("AddInputEffect", "", "LUT").ok);

        // The name without On or Off toggles. A new effect starts enabled, so the first call turns
        // it off, and the second, typed in lower case, turns it on again.
        QVERIFY(rig.call("Effect2", "", "").ok);
        QVERIFY(!rig.picture(1).effects[1].enabled);
        QVERIFY(rig.call("effect2", "", "").ok);
        QVERIFY(rig.picture(1).effects[1].enabled);
        QVERIFY(rig.call("Effect1Off", "", "").ok);
        // Repeated on purpose: Off sets a state and does not toggle, so the effect must stay off.
        QVERIFY(rig.call("Effect1Off", "", "").ok);
        QVERIFY(!rig.picture(1).effects[0].enabled);
        QVERIFY(rig.call("Effect1On", "", "").ok);
        QVERIFY(rig.picture(1).effects[0].enabled);
        QVERIFY(rig.call("SetEffect2Strength", "", "0,25").ok);
        QCOMPARE(rig.picture(1).effects[1].strength, 0.25);

        // The value is split at the first two commas only, which keeps the comma inside the name.
        QVERIFY(rig.call("SetInputEffect", "", "1,Name,Blur, soft").ok);
        QCOMPARE(rig.picture(1).effects[0].name, QString("Blur, soft"));
        QVERIFY(rig.call("SetInputEffect", "", "2,file," + lut).ok);
        QCOMPARE(rig.picture(1).effects[1].file, lut);
        // An empty file is allowed and clears the setting, unlike an empty name.
        QVERIFY(rig.call("SetInputEffect", "", "2,File,").ok);
        QVERIFY(rig.picture(1).effects[1].file.isEmpty());
        QVERIFY(rig.call("SetInputEffect", "", "2,CropX1,0.25").ok);
        QVERIFY(rig.call("SetInputEffect", "", "2,Enabled,off").ok);
        QCOMPARE(rig.picture(1).effects[1].cropX1, 0.25);
        QVERIFY(!rig.picture(1).effects[1].enabled);

        // Effects are addressed by their place in the list, so removing the first renumbers the
        // rest: the LUT becomes effect 1 and number 2 no longer exists.
        QVERIFY(rig.call("RemoveInputEffect", "", "1").ok);
        QCOMPARE(rig.picture(1).effects.size(), 1);
        QCOMPARE(rig.picture(1).effects[0].type, 1); // the LUT moved up
        QCOMPARE(rig.call("Effect2On", "", "").message, QString("Input has no effect 2."));
    }
};

VASK_TEST_CLASS(VideoKeysEffectsTest)
#include "tst_video_keyseffects.moc"
