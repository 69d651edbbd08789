/*
 * Checks three things about the video functions: that they register under an agreed list of names,
 * that the picture histogram gives the same result for each tested pixel format, and that settings
 * survive the preset file. The names are tested twice against one text file, first on a bare
 * registry and then on an engine with the module added. The preset test makes its settings through
 * function calls, writes the production to XML in memory, reads it back and compares. Zoom, pan,
 * crop and colour correction values are compared with a small tolerance, because the file rounds
 * them.
 */
#include "common/testmain.h"
#include "core/videotestrig.h"
#include "core/pictureanalysis.h"
#include "core/video/videofunctionsmodule.h"
#include "core/video/videoregistrars.h"
#include "preset/elementtable.h"
#include "preset/presetxml.h"
#include "preset/productiondocument.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;

namespace {

// The names the colour and position functions register, in their order, one a line.
QStringList listedNames()
{
    // The path is joined by the compiler, so the build has to define VASK_TEST_DATA as a quoted
    // string.
    return kelm::testing::readNameList(QStringLiteral(VASK_TEST_DATA "/video_function_names.txt"));
}

// Takes the list by value and sorts that copy, so the caller's list keeps the file's order. The
// registry hands out its names sorted without regard to case, and the comparison needs the same
// order.
QStringList sortedIgnoringCase(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

// A picture of random colours and alphas, in `format`.
QImage noisyPicture(QSize size, QImage::Format format)
{
    // Pixels are set in ARGB32 and converted afterwards. In an indexed or mono image setPixel()
    // takes a colour table index, so random colours could not be written there directly.
    QImage image(size, QImage::Format_ARGB32);
    // A fixed seed gives the same picture on each run, so a failure can be repeated.
    QRandomGenerator random(27);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate());
    }
    return image.convertToFormat(format);
}

// The file keeps twelve significant digits: fields equal within that.
bool sameCorrection(const ColourCorrection &a, const ColourCorrection &b)
{
    // A new number in ColourCorrection has to be added to this list, or a loss of it in the file
    // goes unnoticed: there is no comparison of the whole object at the end.
    const double ColourCorrection::*fields[] = {
        &ColourCorrection::liftR,  &ColourCorrection::liftG,  &ColourCorrection::liftB,  &ColourCorrection::liftY,
        &ColourCorrection::gammaR, &ColourCorrection::gammaG, &ColourCorrection::gammaB, &ColourCorrection::gammaY,
        &ColourCorrection::gainR,  &ColourCorrection::gainG,  &ColourCorrection::gainB,  &ColourCorrection::gainY,
        &ColourCorrection::hue,    &ColourCorrection::saturation};
    for (const auto field : fields) {
        // Twelve significant digits leave an error of at most 5e-12 on a value between 1 and 10,
        // so 1e-11 covers the rounding of gains up to 2 and still catches a real difference.
        if (std::abs(a.*field - b.*field) > 1e-11) {
            qWarning() << "differs:" << a.*field << b.*field;
            return false;
        }
    }
    return a.enabled == b.enabled;
}

// The first position is taken by value because the loop writes to it. Once a field is found close
// enough it is made identical, so the final == can compare what is left exactly: rotations, border
// settings, flags and source rotation.
bool samePosition(InputPosition a, const InputPosition &b)
{
    double InputPosition::*const fields[] = {
        &InputPosition::zoomX,  &InputPosition::zoomY,  &InputPosition::panX,   &InputPosition::panY,
        &InputPosition::cropX1, &InputPosition::cropY1, &InputPosition::cropX2, &InputPosition::cropY2};
    for (const auto field : fields) {
        if (std::abs(a.*field - b.*field) > 1e-11)
            return false;
        a.*field = b.*field;
    }
    return a == b;
}

} // namespace

class VideoNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The two registrars offer exactly the listed names, each once, under the listed spelling.
    void registrarsOfferTheListedNames()
    {
        const QStringList listed = listedNames();
        // Pins the length of the list, so a name added to or dropped from the file has to be
        // confirmed here too.
        QCOMPARE(listed.size(), 43);
        QCOMPARE(QSet<QString>(listed.cbegin(), listed.cend()).size(), listed.size());
        // A plain engine and an empty registry, with no module involved, so the registry holds
        // just what the two registrars put in.
        Engine engine(std::make_shared<ManualClock>());
        FunctionRegistry registry;
        registerColourFunctions(engine, registry);
        registerPositionFunctions(engine, registry);
        QVERIFY2(registry.refused().isEmpty(), qPrintable(registry.refused().join(u' ')));
        // The comparison respects case, so a name registered under another spelling fails even
        // though lookups ignore case.
        QCOMPARE(registry.names(), sortedIgnoringCase(listed));
        // The comparison above has already ended the test if a name were absent, so find() can be
        // dereferenced here.
        for (const QString &name : listed)
            QVERIFY2(!registry.find(name)->transition, qPrintable(name));
    }

    // The module adds them to the engine beside its own functions, without taking any name twice.
    void moduleRegistersThem()
    {
        EngineRig rig;
        rig.addModule<VideoFunctionsModule>();
        QVERIFY(rig.engine->functions().refused().isEmpty());
        // Looking the names up in lower case also shows that callers need not match the registered
        // spelling.
        for (const QString &name : listedNames())
            QVERIFY2(rig.engine->functions().find(name.toLower()), qPrintable(name));
    }

    // The histogram converts only the rows it samples: every pixel format reads as the whole
    // picture converted to premultiplied ARGB would.
    void histogramReadsEveryFormatAlike_data()
    {
        QTest::addColumn<int>("format");
        // The formats differ in channel order, in depth (8 or 16 bits a channel), in having alpha
        // and in using a colour table. A reader that swapped red and blue or took indexes for
        // colours would fail on one of them.
        QTest::addRow("argb32") << int(QImage::Format_ARGB32);
        QTest::addRow("rgb32") << int(QImage::Format_RGB32);
        QTest::addRow("rgb888") << int(QImage::Format_RGB888);
        QTest::addRow("rgba8888") << int(QImage::Format_RGBA8888);
        QTest::addRow("rgbx8888") << int(QImage::Format_RGBX8888);
        QTest::addRow("rgba64") << int(QImage::Format_RGBA64);
        QTest::addRow("grayscale8") << int(QImage::Format_Grayscale8);
        QTest::addRow("indexed8") << int(QImage::Format_Indexed8);
        QTest::addRow("mono") << int(QImage::Format_Mono);
    }
    void histogramReadsEveryFormatAlike()
    {
        QFETCH(int, format);
        // 1000 x 600: a sampling step of 2, so rows and columns are skipped.
        const QImage picture = noisyPicture(QSize(1000, 600), QImage::Format(format));
        const PictureHistogram got = pictureHistogram(picture);
        // The reference takes the slow way and converts the whole picture first, so the two
        // results differ if converting row by row loses or shifts anything.
        const PictureHistogram want =
            pictureHistogram(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Two empty histograms would be equal, so the comparison is worth something only with
        // samples in it.
        QVERIFY(got.samples > 0);
        QCOMPARE(got.samples, want.samples);
        QVERIFY(got.red == want.red);
        QVERIFY(got.green == want.green);
        QVERIFY(got.blue == want.blue);
        QVERIFY(got.luma == want.luma);
        QCOMPARE(got.sumRed, want.sumRed);
        QCOMPARE(got.sumBlue, want.sumBlue);
    }

    // What the functions set survives saving and opening the production.
    void settingsSurviveThePreset()
    {
        EngineRig rig;
        rig.addInput(QStringLiteral("A"));
        rig.engine->mutableState().preview = rig.keys[0];
        rig.addModule<VideoFunctionsModule>();
        // Each entry is a function and its value with a bar between, since the values contain
        // commas. Order counts for the lifts: with red 0.1, green 0.3 and blue 0 the level is
        // 0.15, so setting it to 0.5 adds 0.35 and leaves 0.45, 0.65 and 0.35.
        const QStringList calls{
            "SetCCLiftR|0.1", "SetCCLiftG|0.3", "SetCCLiftY|0.5", "SetCCGammaRGB|-0.7", "SetCCGainB|1.9",
            "SetCCGainY|2", "SetCCHue|0.25", "SetCCSaturation|-0.5", "SetColourCorrection|Enabled,False",
            "SetAlpha|128", "SetColourAdjust|Red,-20", "SetColourAdjust|Saturation,300",
            "SetColourAdjust|Range,16-235", "SetColourAdjust|Premultiplied,True", "SetColourAdjust|Rec601To709,On",
            "MirrorOn|", "SharpenOn|", "DeinterlaceOn|", "SetZoom|0.3", "SetPanX|-1,25", "SetPanY|0.6",
            "SetCrop|0.1,0.2,0.8,0.9", "SetInputPosition|0,RotateX,30", "SetInputPosition|0,Rotate,-45",
            "SetInputPosition|0,SourceRotation,270", "SetInputPosition|0,Crop,False",
            "SetInputPosition|2,Border,True", "SetInputPosition|2,BorderColour,#8000ff00",
            "SetInputPosition|2,BorderThickness,12.5", "SetInputPosition|2,BorderRadius,3",
            "SetInputPosition|2,X,100.25", "SetInputPosition|2,Width,333", "SetInputPosition|9,CropY2,0.5",
        };
        for (const QString &call : calls) {
            // An entry without a value still needs its bar, as in "MirrorOn|", or there is no
            // second part to read.
            const QStringList parts = call.split(u'|');
            const FunctionResult result = rig.call(parts[0], {}, parts[1]);
            QVERIFY2(result.ok, qPrintable(call + QStringLiteral(": ") + result.message));
        }
        const InputItem &before = rig.state().inputs.first();
        preset::PresetDocument read;
        QString error;
        // The same element table goes to the writer and the reader, so both agree on how an input
        // is laid out.
        const preset::InputElements elements = preset::inputElementsOf(*rig.engine);
        const QByteArray written = writePresetXml(elements, preset::toPresetDocument(*rig.engine));
        QVERIFY2(readPresetXml(elements, written, &read, &error), qPrintable(error));
        // Also guards the first() below, which needs a list that is not empty.
        QCOMPARE(read.inputs.size(), 1);
        const InputItem &after = read.inputs.first();
        QVERIFY(sameCorrection(after.video.cc, before.video.cc));
        QCOMPARE(after.video.adjust, before.video.adjust);
        QVERIFY(samePosition(after.video.position, before.video.position));
        // All the layers are compared, not just the two that the calls touch, so a value that came
        // back in the wrong slot is caught as well.
        for (size_t i = 0; i < size_t(kLayerSlotCount); ++i) {
            QVERIFY(samePosition(after.video.layers[i].position, before.video.layers[i].position));
            QCOMPARE(after.video.layers[i].visible, before.video.layers[i].visible);
        }
        // Compared with true and not with the input before saving, so a call that reported success
        // without setting its flag fails too.
        QCOMPARE(after.mirror, true);
        QCOMPARE(after.sharpen, true);
        QCOMPARE(after.deinterlaceBlend, true);
    }
};

VASK_TEST_CLASS(VideoNamesTest)
#include "tst_videonames.moc"
