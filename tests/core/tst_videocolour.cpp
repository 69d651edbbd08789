/*
 * Calls the colour functions by name on a small engine and checks the fields they leave on an
 * input, the messages they refuse with, and the values the picture analyses work out. Table rows
 * name a field as text, and two hash tables turn that text into a member pointer, so one test body
 * serves many fields. The analyses read images from a hash in the rig, which the engine reaches
 * through a lookup service that must be provided before the call. Test bodies build their own rig,
 * so expected numbers count from default settings plus whatever the test sets first.
 */
#include "core/controlinterfaces.h"
#include "common/testmain.h"
#include "core/videotestrig.h"
#include "core/video/colourwheels.h"
#include "core/video/videofunctionsmodule.h"

#include <QPainter>
#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;

namespace {

// Two inputs ("A" in preview, "B"), and a picture per input that the analyses read.
struct ColourRig : EngineRig
{
    // Keyed by the input's key, not its number or title. A key without an entry yields a null
    // QImage, which is how the "no picture" rows come about.
    QHash<QUuid, QImage> pictures;
    // The engine gets the address of this member and its callback captures the rig itself, so a
    // copied or moved rig would leave both pointing at the old object.
    InputPictures pictureLookup;

    ColourRig()
    {
        addInput(QStringLiteral("A"));
        addInput(QStringLiteral("B"));
        // With A in preview, a call that names no input acts on input 1. Most tests rely on this
        // and pass an empty input.
        engine->mutableState().preview = keys[0];
        addModule<VideoFunctionsModule>();
        pictureLookup.picture = [this](const QUuid &key) { return pictures.value(key); };
        engine->services().provide<InputPictures>(&pictureLookup);
    }
    // Inputs count from 1, and the default is the one in preview. The reference goes straight into
    // the live settings, so tests use it to set a starting point as well as to read results.
    // Writing a channel this way does not recompute the level (Y) fields.
    ColourCorrection &cc(int n = 1) { return input(n).video.cc; }
    PictureAdjust &adjust(int n = 1) { return input(n).video.adjust; }
};

// The default format has an alpha channel. Pass RGB32 for a picture that is opaque by format, or
// ARGB32 when a translucent colour should be stored without premultiplying.
QImage filled(QSize size, const QColor &colour, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

using CcField = double ColourCorrection::*;
using AdjustField = int PictureAdjust::*;

// A name that is not in this table gives a null member pointer, and applying that is undefined
// behaviour. A new row that uses another field name needs its entry here first.
const QHash<QString, CcField> &ccFields()
{
    static const QHash<QString, CcField> fields{
        {"liftR", &ColourCorrection::liftR},   {"liftG", &ColourCorrection::liftG},
        {"liftB", &ColourCorrection::liftB},   {"liftY", &ColourCorrection::liftY},
        {"gammaR", &ColourCorrection::gammaR}, {"gammaG", &ColourCorrection::gammaG},
        {"gammaB", &ColourCorrection::gammaB}, {"gammaY", &ColourCorrection::gammaY},
        {"gainR", &ColourCorrection::gainR},   {"gainG", &ColourCorrection::gainG},
        {"gainB", &ColourCorrection::gainB},   {"gainY", &ColourCorrection::gainY},
        {"hue", &ColourCorrection::hue},       {"saturation", &ColourCorrection::saturation},
    };
    return fields;
}

// Holds the whole-number fields. The switches premultiplied and rec601to709 are not reachable
// through this table, so switches() reads them directly.
const QHash<QString, AdjustField> &adjustFields()
{
    static const QHash<QString, AdjustField> fields{
        {"red", &PictureAdjust::red},
        {"green", &PictureAdjust::green},
        {"blue", &PictureAdjust::blue},
        {"saturation", &PictureAdjust::saturation},
        {"blackStretch", &PictureAdjust::blackStretch},
        {"whiteStretch", &PictureAdjust::whiteStretch},
        {"alpha", &PictureAdjust::alpha},
    };
    return fields;
}

} // namespace

class VideoColourTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void correctionCalls_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        QTest::addRow("lift r comma") << "SetCCLiftR" << "-0,25" << "liftR" << -0.25;
        // The level is the midpoint of the lowest and highest channel, not their average. With red
        // at -0.25 and the other two at 0 it is (-0.25 + 0) / 2 = -0.125, where an average would
        // give about -0.083.
        QTest::addRow("lift r level") << "SetCCLiftR" << "-0,25" << "liftY" << -0.125;
        QTest::addRow("gamma g") << "SetCCGammaG" << "1" << "gammaG" << 1.0;
        // Lower case in the function name shows that the lookup ignores case, and 0 is the lowest
        // gain that is accepted.
        QTest::addRow("gain b") << "setccgainb" << "0" << "gainB" << 0.0;
        QTest::addRow("gain rgb") << "SetCCGainRGB" << "2" << "gainG" << 2.0;
        QTest::addRow("gain rgb level") << "SetCCGainRGB" << "2" << "gainY" << 2.0;
        // Setting the level moves the channels as well. They all start at 0, so a level of -1
        // takes blue to -1 too.
        QTest::addRow("lift y") << "SetCCLiftY" << "-1" << "liftB" << -1.0;
        QTest::addRow("gamma y") << "SetCCGammaY" << "0.5" << "gammaR" << 0.5;
        QTest::addRow("hue") << "SetCCHue" << "-1" << "hue" << -1.0;
        QTest::addRow("saturation") << "SetCCSaturation" << " 0.75 " << "saturation" << 0.75;
    }
    void correctionCalls()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(double, expected);
        // A fresh rig for each row matters here: the expected level of -0.125 holds only while
        // green and blue lift are still 0.
        ColourRig rig;
        const FunctionResult result = rig.call(function, {}, value);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(rig.cc().*(ccFields().value(field)), expected);
    }

    void adjustCalls_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("expected");
        QTest::addRow("alpha") << "SetAlpha" << "128" << "alpha" << 128;
        QTest::addRow("alpha property") << "SetColourAdjust" << "Alpha,128" << "alpha" << 128;
        // Spaces around the property and the number are dropped and the property's case is
        // ignored. -255 is the lowest value a colour channel takes.
        QTest::addRow("red") << "SetColourAdjust" << " red , -255" << "red" << -255;
        QTest::addRow("green") << "SetColourAdjust" << "Green,255" << "green" << 255;
        QTest::addRow("blue") << "SetColourAdjust" << "BLUE,7" << "blue" << 7;
        QTest::addRow("saturation") << "SetColourAdjust" << "Saturation,400" << "saturation" << 400;
        QTest::addRow("black") << "SetColourAdjust" << "BlackStretch,0" << "blackStretch" << 0;
        QTest::addRow("white") << "SetColourAdjust" << "WhiteStretch,200" << "whiteStretch" << 200;
        // Range writes both stretch fields in one call. A row can check one field, so 16-235
        // appears twice, once for each end.
        QTest::addRow("range black") << "SetColourAdjust" << "Range,16-235" << "blackStretch" << 16;
        QTest::addRow("range white") << "SetColourAdjust" << "Range,16-235" << "whiteStretch" << 235;
        QTest::addRow("range full") << "SetColourAdjust" << "range, 0-255 " << "whiteStretch" << 255;
    }
    void adjustCalls()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(int, expected);
        ColourRig rig;
        // No row expects 100, so the rows that check whiteStretch pass only if the call really
        // wrote it. Without this, "range full" could pass on a value that was there before.
        rig.adjust().whiteStretch = 100;
        const FunctionResult result = rig.call(function, {}, value);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(rig.adjust().*(adjustFields().value(field)), expected);
    }

    void switches()
    {
        ColourRig rig;
        // Between them these calls cover On, true, off and 1 as accepted switch texts, in mixed
        // case and with spaces around them. The refusal table has the other side: "yes" and "2"
        // are turned down.
        QVERIFY(rig.call("SetColourAdjust", {}, "Premultiplied,On").ok);
        QVERIFY(rig.adjust().premultiplied);
        QVERIFY(rig.call("SetColourAdjust", {}, "rec601to709, true").ok);
        QVERIFY(rig.adjust().rec601to709);
        QVERIFY(rig.call("SetColourCorrection", {}, " enabled , off").ok);
        QVERIFY(!rig.cc().enabled);
        // Switching on comes after switching off, so this call has to change the flag and cannot
        // pass on its earlier value.
        QVERIFY(rig.call("SetColourCorrection", {}, "Enabled,1").ok);
        QVERIFY(rig.cc().enabled);
    }

    // `input` "Nobody" shows which checks run before the input is looked up.
    void badCalls_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString adjustFormat = QStringLiteral("Value must be \"<Property>,<value>\".");
        // The value is out of range and the input does not exist, and the answer is about the
        // range. These wheel functions therefore check the number before they look for the input.
        QTest::addRow("gain rgb first") << "SetCCGainRGB" << "Nobody" << "2.5" << "SetCCGainRGB must be 0 to 2.";
        QTest::addRow("lift r") << "SetCCLiftR" << "" << "-1.01" << "SetCCLiftR must be -1 to 1.";
        QTest::addRow("gamma y text") << "SetCCGammaY" << "" << "x" << "SetCCGammaY must be -1 to 1.";
        // NaN compares false with both limits, so a check written as "below 0 or above 2" would
        // let it through. This row holds the range check to refusing it.
        QTest::addRow("gain nan") << "SetCCGainG" << "" << "nan" << "SetCCGainG must be 0 to 2.";
        // The message uses the registered spelling of the function, whatever case the caller
        // typed.
        QTest::addRow("name as registered") << "setccgainy" << "" << "-0.1" << "SetCCGainY must be 0 to 2.";
        QTest::addRow("hue") << "SetCCHue" << "Nobody" << "1.5" << "SetCCHue must be -1 to 1.";
        QTest::addRow("saturation") << "SetCCSaturation" << "" << "" << "SetCCSaturation must be -1 to 1.";
        QTest::addRow("cc no comma") << "SetColourCorrection" << "Nobody" << "Enabled"
                                     << "Value must be \"Enabled,True|False\".";
        QTest::addRow("cc property") << "SetColourCorrection" << "Nobody" << " Active ,True"
                                     << "Unknown colour correction property: Active";
        QTest::addRow("cc bool") << "SetColourCorrection" << "Nobody" << "Enabled,yes" << "Enabled must be True or False.";
        // The rows above show the earlier checks failing for the same unknown input. The lookup
        // comes last, once the comma, the property and the switch text are all in order.
        QTest::addRow("cc input") << "SetColourCorrection" << "Nobody" << "Enabled,True" << "Input not found: Nobody";
        QTest::addRow("alpha first") << "SetAlpha" << "Nobody" << "256" << "SetAlpha Value must be 0-255.";
        QTest::addRow("alpha decimal") << "SetAlpha" << "" << "12.5" << "SetAlpha Value must be 0-255.";
        QTest::addRow("adjust no comma") << "SetColourAdjust" << "Nobody" << "Saturation" << adjustFormat;
        // SetColourAdjust has another order: the comma first, then the input, then the value. 500
        // is out of range for red, yet the answer is about the input.
        QTest::addRow("adjust input") << "SetColourAdjust" << "Nobody" << "red,500" << "Input not found: Nobody";
        // Red, green, blue and alpha are named in the message as the caller typed them, so "red"
        // stays in lower case. Saturation is answered in its own fixed spelling, as the
        // "saturation,401" row shows.
        QTest::addRow("red") << "SetColourAdjust" << "" << "red,-300" << "red must be -255 to 255.";
        QTest::addRow("green text") << "SetColourAdjust" << "" << "Green,lots" << "Green must be -255 to 255.";
        QTest::addRow("saturation") << "SetColourAdjust" << "" << "saturation,401" << "Saturation must be -100 to 400.";
        QTest::addRow("black") << "SetColourAdjust" << "" << "BlackStretch,-1" << "BlackStretch must be 0 to 255.";
        QTest::addRow("alpha") << "SetColourAdjust" << "" << "alpha,256" << "alpha must be 0 to 255.";
        QTest::addRow("premultiplied") << "SetColourAdjust" << "" << "Premultiplied,2" << "Premultiplied must be True or False.";
        // Spaces inside the range text are refused, although adjustCalls_data shows that spaces
        // around it are accepted.
        QTest::addRow("range spaced") << "SetColourAdjust" << "" << "Range,16 - 235" << "Range must be 0-255 or 16-235.";
        QTest::addRow("range other") << "SetColourAdjust" << "" << "Range,1-254" << "Range must be 0-255 or 16-235.";
        QTest::addRow("unknown") << "SetColourAdjust" << "" << "Gamma,1" << "Unknown colour adjust property: Gamma";
        QTest::addRow("reset input") << "ColourCorrectionReset" << "Nobody" << "" << "Input not found: Nobody";
        // The message gives the input's number even when the caller used a title: the balance row
        // asks for "B" and is told about input 2.
        QTest::addRow("no picture") << "ColourCorrectionAuto" << "2" << "" << "No picture to analyse for input 2.";
        QTest::addRow("no picture adjust") << "ColourAdjustAuto" << "" << "" << "No picture to analyse for input 1.";
        QTest::addRow("no picture balance") << "ColourAdjustAutoWhiteBalance" << "B" << ""
                                            << "No picture to analyse for input 2.";
    }
    void badCalls()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ColourRig rig;
        // A value away from the default, written without updating the levels. A refused call that
        // reset the correction or recomputed its levels would alter it and be caught.
        rig.cc().liftR = 0.3;
        // Has to be taken after the lift is set, or the setup itself would count as a change.
        const kelm::testing::ProductionBefore before(rig);
        const FunctionResult result = rig.call(function, input, value);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(before.unchanged(rig));
    }

    // The level (Y) moves R, G and B together and keeps their balance.
    void wheelLevel()
    {
        ColourRig rig;
        rig.cc().liftR = 0.1;
        rig.cc().liftG = 0.3;
        rig.cc().liftB = 0.1;
        // The direct writes above leave liftY behind. This brings it to the midpoint of 0.1 and
        // 0.3, which is 0.2, so the next call asks for the level the wheel already has and must
        // move nothing.
        updateMasterLevels(rig.cc());
        QVERIFY(rig.call("SetCCLiftY", {}, "0.2").ok);
        QCOMPARE(rig.cc().liftR, 0.1);
        QCOMPARE(rig.cc().liftG, 0.3);
        // From 0.2 to 0.5 is a shift of 0.3, added to each channel: 0.1 becomes 0.4 and 0.3
        // becomes 0.6. Setting all three to 0.5 would lose the balance between them.
        QVERIFY(rig.call("SetCCLiftY", {}, "0.5").ok);
        QVERIFY(qFuzzyCompare(rig.cc().liftR, 0.4));
        QVERIFY(qFuzzyCompare(rig.cc().liftG, 0.6));
        QVERIFY(qFuzzyCompare(rig.cc().liftB, 0.4));
        QVERIFY(qFuzzyCompare(rig.cc().liftY, 0.5));
        // Not clamped: a level past the range on unequal channels goes past it too.
        QVERIFY(rig.call("SetCCLiftY", {}, "1").ok);
        // The shift from 0.5 to 1 is 0.5, so green goes from 0.6 to 1.1 while the level itself
        // stays within its range.
        QVERIFY(qFuzzyCompare(rig.cc().liftG, 1.1));
    }

    void resets()
    {
        ColourRig rig;
        rig.cc().enabled = false;
        rig.cc().gainR = 2;
        rig.cc().hue = 0.5;
        rig.cc().gammaY = 0.4;
        // The American spelling of the name reaches the same reset.
        QVERIFY(rig.call("ColorCorrectionReset").ok);
        ColourCorrection expected;
        expected.enabled = false; // kept
        QCOMPARE(rig.cc(), expected);

        rig.adjust().alpha = 10;
        rig.adjust().red = 40;
        rig.adjust().rec601to709 = true;
        // Unlike the correction reset, which keeps its enabled switch, this one keeps nothing: the
        // switch rec601to709 goes back as well.
        QVERIFY(rig.call("ColourAdjustReset", "A").ok);
        QCOMPARE(rig.adjust(), PictureAdjust());
        // Comparing with a default object would pass whatever the defaults were. This pins the
        // default alpha to fully opaque.
        QCOMPARE(rig.adjust().alpha, 255);
    }

    void analysesOfBlack()
    {
        ColourRig rig;
        rig.pictures[rig.keys[0]] = filled(QSize(320, 180), Qt::black);
        // Gamma is not something the analysis sets, so it must come through unchanged. Writing it
        // directly leaves gammaY out of date, which shows below whether the call recomputes the
        // levels: (0.25 + 0) / 2 = 0.125.
        rig.cc().gammaR = 0.25;
        QVERIFY(rig.call("ColourCorrectionAuto").ok);
        for (const char *lift : {"liftR", "liftG", "liftB", "liftY"})
            QCOMPARE(rig.cc().*(ccFields().value(lift)), 0.0);
        for (const char *gain : {"gainR", "gainG", "gainB", "gainY"})
            QCOMPARE(rig.cc().*(ccFields().value(gain)), 2.0); // 255, clamped
        QCOMPARE(rig.cc().gammaR, 0.25);
        QCOMPARE(rig.cc().gammaY, 0.125); // levels recomputed

        QVERIFY(rig.call("ColourAdjustAuto").ok);
        QCOMPARE(rig.adjust().blackStretch, 0);
        // The darkest and brightest points are both 0 here. The white end is kept one step above
        // the black end, so the stretch does not collapse to zero width.
        QCOMPARE(rig.adjust().whiteStretch, 1);
    }

    void analysesOfWhite()
    {
        ColourRig rig;
        rig.pictures[rig.keys[1]] = filled(QSize(64, 64), Qt::white, QImage::Format_RGB32);
        QVERIFY(rig.call("ColourAdjustAuto", "B").ok);
        // For a white picture both points are 255. White cannot go higher, so the black end gives
        // way and becomes 254.
        QCOMPARE(rig.adjust(2).blackStretch, 254);
        QCOMPARE(rig.adjust(2).whiteStretch, 255);
    }

    // A grey ramp from 40 to 200 across the picture: the 0.5 % and 99.5 % points of each channel.
    void correctionFromARamp()
    {
        ColourRig rig;
        // 161 columns take the values 40 to 200 with one column of 100 pixels for each value, so
        // each level weighs the same.
        QImage ramp(161, 100, QImage::Format_RGB32);
        for (int x = 0; x < ramp.width(); ++x) {
            for (int y = 0; y < ramp.height(); ++y)
                ramp.setPixel(x, y, qRgb(40 + x, 40 + x, 40 + x));
        }
        rig.pictures[rig.keys[0]] = ramp;
        QVERIFY(rig.call("ColourCorrectionAuto").ok);
        // lo = 40/255 (bin 40 holds 100 of 16100 pixels, past 0.5 %), hi = 200/255.
        const double lo = 40 / 255.0, hi = 200 / 255.0;
        // The lift solves v + lift * (1 - v) = 0 at v = lo, which gives -40/215, about -0.186. The
        // gain below then brings the same expression to 1 at v = hi, which gives 1.34375.
        const double lift = -lo / (1 - lo);
        const double gain = 1 / (hi + lift * (1 - hi));
        // The function stores three decimals, so the expected values are rounded the same way:
        // -0.186 for the lift and 1.344 for the gain.
        QCOMPARE(rig.cc().liftR, std::round(lift * 1000) / 1000);
        QCOMPARE(rig.cc().gainB, std::round(gain * 1000) / 1000);
        // A grey picture gives the three channels equal lifts, so their midpoint is the same
        // number.
        QCOMPARE(rig.cc().liftY, rig.cc().liftG);
    }

    void whiteBalance()
    {
        ColourRig rig;
        // A warm picture: means 200, 150, 100 -> offsets -50, 0, 50.
        rig.pictures[rig.keys[0]] = filled(QSize(100, 100), QColor(200, 150, 100));
        // Marks a field the white balance has no business with, to show that the other adjustments
        // are left alone.
        rig.adjust().blackStretch = 7;
        QVERIFY(rig.call("ColourAdjustAutoWhiteBalance").ok);
        QCOMPARE(rig.adjust().red, -50);
        QCOMPARE(rig.adjust().green, 0);
        QCOMPARE(rig.adjust().blue, 50);
        QCOMPARE(rig.adjust().blackStretch, 7);
        // Halves round away from zero: red means 1.5 (half the pixels 1, half 2), so m = 0.5.
        QImage halves = filled(QSize(100, 100), QColor(1, 0, 0));
        QPainter painter(&halves);
        painter.fillRect(QRect(50, 0, 50, 100), QColor(2, 0, 0));
        // The painter must let go of the image before it is copied into the lookup.
        painter.end();
        rig.pictures[rig.keys[0]] = halves;
        QVERIFY(rig.call("ColourAdjustAutoWhiteBalance").ok);
        // The offsets are each channel's distance to the common mean: 0.5 - 1.5 = -1 for red, and
        // 0.5, rounded to 1, for green and blue. The -50 and 50 of the first call are still on the
        // input here, so the result also shows that offsets are replaced and not added up.
        QCOMPARE(rig.adjust().red, -1);
        QCOMPARE(rig.adjust().green, 1);
        QCOMPARE(rig.adjust().blue, 1);
    }

    // Too few opaque pixels: the correction says so, the adjust analyses find no picture.
    void transparentPictures_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("message");
        QTest::addRow("correction") << "ColourCorrectionAuto" << "Input 1 has no opaque picture to analyse.";
        QTest::addRow("correction us") << "ColorCorrectionAuto" << "Input 1 has no opaque picture to analyse.";
        QTest::addRow("levels") << "ColourAdjustAuto" << "No picture to analyse for input 1.";
        QTest::addRow("balance") << "ColourAdjustAutoWhiteBalance" << "No picture to analyse for input 1.";
    }
    void transparentPictures()
    {
        QFETCH(QString, function);
        QFETCH(QString, message);
        ColourRig rig;
        // An alpha of 127, just under half, does not count as opaque, however large the picture
        // is.
        rig.pictures[rig.keys[0]] = filled(QSize(640, 360), QColor(255, 255, 255, 127), QImage::Format_ARGB32);
        QCOMPARE(rig.call(function).message, message);
        // Fifteen opaque pixels are still too few.
        QImage few = filled(QSize(15, 1), Qt::white);
        rig.pictures[rig.keys[0]] = few;
        QCOMPARE(rig.call(function).message, message);
        QVERIFY(rig.call(function, "1").message == message);
        // An input whose file was not found has no picture, whatever the lookup hands out.
        rig.pictures[rig.keys[0]] = filled(QSize(64, 64), Qt::white);
        rig.input(1).fileMissing = true;
        // The picture is now a good one, so the missing file alone causes the refusal. The
        // correction functions switch to this message too, instead of the one about opaque pixels.
        QCOMPARE(rig.call(function).message, QStringLiteral("No picture to analyse for input 1."));
        rig.input(1).fileMissing = false;
        // Without a picture lookup there is no picture at all.
        rig.engine->services().withdraw<InputPictures>();
        // The file counts as present again and the picture is still in the hash, so what fails
        // here is the withdrawn service.
        QCOMPARE(rig.call(function).message, QStringLiteral("No picture to analyse for input 1."));
        // None of the refusals above may have left a partial result behind.
        QCOMPARE(rig.cc(), ColourCorrection());
        QCOMPARE(rig.adjust(), PictureAdjust());
    }
};

VASK_TEST_CLASS(VideoColourTest)
#include "tst_videocolour.moc"
