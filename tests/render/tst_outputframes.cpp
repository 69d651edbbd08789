/*
 * Checks which picture each kind of output route delivers, and how the multiview arranges, numbers
 * and paints its tiles. Sinks are callbacks registered on OutputFrames; a tick of the rig runs
 * them, and the cases inspect the pixels of the frames received. Inputs are plain colours, so a
 * single pixel tells which input was drawn. Routes are written straight into the switcher state
 * and take effect at the next tick, while multiview layouts go through the settings. Tile lookup,
 * layout tables and direct painting are checked without a tick.
 */
#include "common/testmain.h"
#include "render/cpucompositor.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "renderfixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace rendertest;

namespace {

// Members are built in order and each depends on earlier ones: the compositor takes the cache, the
// render engine the compositor, the outputs the render engine. Destruction runs in reverse, so
// nothing outlives what it refers to; keep the order when adding members.
struct OutputRig
{
    Production production;
    CpuCompositor compositor;
    RenderEngine renderEngine;
    OutputFrames outputs;

    explicit OutputRig(const QList<QColor> &colours, QSize size = QSize(192, 108))
        : production(colours, size), compositor(production.cache.get(), size),
          renderEngine(*production.engine, *production.cache, &compositor, 50),
          outputs(*production.engine, *production.cache, renderEngine)
    {
    }
    // Positions count from 1 and must lie within the route list: 1 to 4 are the outputs, and
    // display 2 is position 6. The default mask has all 16 overlay bits set, which lets a program
    // route take the render engine's own frames.
    void setRoute(int position, OutputTargetKind kind, quint32 overlays = 0xffff)
    {
        OutputRoute &route = production.engine->mutableState().outputRoutes[position - 1];
        route.source = int(kind);
        route.overlays = overlays;
    }
    // Here m counts from 0, unlike route positions. The settings are copied, changed and applied
    // as a whole, so the engine goes through its normal settings path.
    void setMultiview(int m, const OutputsConfig::MultiViewLayout &layout)
    {
        Settings settings = production.engine->settings();
        settings.outputs.multiView[m] = layout;
        production.engine->applySettings(settings);
    }
    // One frame tick: what the render engine's tick does for the output frames.
    void tick()
    {
        // The tick must come before the compositor's rendering: during it the outputs draw their
        // own routes and bring direct program sinks up to date. With the order reversed, a route
        // just switched to direct program would miss this frame.
        Q_EMIT renderEngine.frameTick();
        compositor.render(production.engine->programScene(), production.engine->previewScene(), 1, 0);
    }
};

} // namespace

class OutputFramesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Inputs 1, 2 and 3 are red, blue and green; 1 is on program, 2 on preview and 3 is the
    // route's own input. Each expected colour thus names the source used, and black stands for a
    // replay with nothing to show.
    void routesGiveTheirPictures_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QColor>("centre");
        QTest::addRow("output") << int(OutputTargetKind::Output) << QColor(255, 0, 0);
        QTest::addRow("preview") << int(OutputTargetKind::Preview) << QColor(0, 0, 255);
        QTest::addRow("mix shows the program") << int(OutputTargetKind::Mix) << QColor(255, 0, 0);
        QTest::addRow("input") << int(OutputTargetKind::Input) << QColor(0, 255, 0);
        QTest::addRow("replay without source") << int(OutputTargetKind::Replay) << QColor(0, 0, 0);
    }
    void routesGiveTheirPictures()
    {
        QFETCH(int, target);
        QFETCH(QColor, centre);
        OutputRig rig({QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0)});
        rig.production.engine->mutableState().output = rig.production.key(1);
        rig.production.engine->mutableState().preview = rig.production.key(2);
        OutputRoute route;
        route.source = target;
        route.overlays = 0x1; // keeps every route rendered here, the program too
        route.input = rig.production.key(3);
        QImage received;
        rig.outputs.addRouteSink(route, [&](const CpuFrame &frame) { received = frame.image; });
        rig.tick();
        QCOMPARE(received.size(), QSize(192, 108));
        QCOMPARE(received.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(pixelNear(received, 96, 54, centre, 0), qPrintable(describePixel(received, 96, 54)));
    }

    void twoSinksOnOneRouteShareOnePicture()
    {
        OutputRig rig({QColor(255, 0, 0), QColor(0, 0, 255)});
        rig.production.engine->mutableState().preview = rig.production.key(2);
        rig.setRoute(1, OutputTargetKind::Preview);
        rig.setRoute(3, OutputTargetKind::Preview);
        // Keeping the frames, not just their keys, holds the first tick's image alive while the
        // second is made, so the keys can be compared meaningfully.
        QList<CpuFrame> a, b;
        rig.outputs.addProgramSink(1, [&](const CpuFrame &frame) { a << frame; });
        rig.outputs.addProgramSink(3, [&](const CpuFrame &frame) { b << frame; });
        rig.tick();
        rig.tick();
        QCOMPARE(a.size(), 2);
        QCOMPARE(b.size(), 2);
        // Copies of a QImage that share their data have the same cacheKey, so equal keys prove
        // sharing where equal pixels would not. The key has to change on the next tick, since the
        // picture is drawn afresh.
        QCOMPARE(a.at(0).image.cacheKey(), b.at(0).image.cacheKey()); // one rendering per tick
        QVERIFY(a.at(0).image.cacheKey() != a.at(1).image.cacheKey());
        QVERIFY(pixelNear(a.at(0).image, 10, 10, QColor(0, 0, 255), 0));
    }

    // Outputs are limited to 1 to 4 and displays to at most 2. Displays follow the four outputs in
    // the route list, so display 3 becomes display 2 and lands on position 4 + 2 = 6.
    void outputNumbersAreClamped_data()
    {
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("routePosition");
        QTest::addRow("output 0 is output 1") << false << 0 << 1;
        QTest::addRow("output 9 is output 4") << false << 9 << 4;
        QTest::addRow("display 3 is display 2") << true << 3 << 6;
    }
    void outputNumbersAreClamped()
    {
        QFETCH(bool, fullscreen);
        QFETCH(int, requested);
        QFETCH(int, routePosition);
        OutputRig rig({QColor(255, 0, 0), QColor(0, 0, 255)});
        rig.production.engine->mutableState().output = rig.production.key(1);
        rig.production.engine->mutableState().preview = rig.production.key(2);
        rig.setRoute(routePosition, OutputTargetKind::Preview); // only that position shows blue
        QImage received;
        const auto sink = [&](const CpuFrame &frame) { received = frame.image; };
        if (fullscreen)
            rig.outputs.addFullscreenSink(requested, sink);
        else
            rig.outputs.addProgramSink(requested, sink);
        rig.tick();
        QVERIFY(pixelNear(received, 10, 10, QColor(0, 0, 255), 0));
    }

    // A program route with some overlays is drawn here; with all overlays it takes the render
    // engine's own frames, and the registration follows the route at the next tick.
    void overlayMaskAndDirectProgram()
    {
        OutputRig rig({QColor(255, 0, 0), QColor(0, 255, 0)});
        SwitcherState &s = rig.production.engine->mutableState();
        s.output = rig.production.key(1);
        // Index 1 is channel 2, and its bit in the overlay mask is 0x2. The mask 0x1 therefore
        // leaves it out and red remains, while 0xffff lets its green cover the picture.
        s.overlays[1].input = rig.production.key(2); // channel 2, full screen
        s.overlays[1].state = 1;
        s.overlays[1].level = 1.0;
        rig.setRoute(1, OutputTargetKind::Output, 0x1);
        QList<CpuFrame> frames;
        const int id = rig.outputs.addProgramSink(1, [&](const CpuFrame &frame) { frames << frame; });
        rig.tick();
        QCOMPARE(frames.size(), 1);
        QVERIFY(pixelNear(frames.last().image, 10, 10, QColor(255, 0, 0), 0)); // channel 2 left out

        rig.setRoute(1, OutputTargetKind::Output, 0xffff);
        rig.tick(); // registers on the render engine, then the compositor's frame arrives
        // Exactly one more frame: after the switch the sink gets the compositor's frame and not a
        // second one drawn for the route as well.
        QCOMPARE(frames.size(), 2);
        QVERIFY(pixelNear(frames.last().image, 10, 10, QColor(0, 255, 0), 0));

        // The id returned at registration stays valid across the change from a drawn route to a
        // direct one, so one removal call ends delivery in either state.
        rig.outputs.removeProgramSink(id);
        rig.tick();
        QCOMPARE(frames.size(), 2); // the registration went with the last direct sink
    }

    void inputSinkFollowsItsInput()
    {
        OutputRig rig({QColor(255, 0, 0), QColor(0, 255, 0)});
        rig.production.input(2).mirror = true;
        QImage received;
        rig.outputs.addInputSink(rig.production.key(2), [&](const CpuFrame &frame) { received = frame.image; });
        rig.tick();
        QVERIFY(pixelNear(received, 10, 10, QColor(0, 255, 0), 0));
        QImage unknown;
        // An id that matches no input does not silence the sink: it still gets a frame, and that
        // frame is black.
        rig.outputs.addInputSink(QUuid::createUuid(), [&](const CpuFrame &frame) { unknown = frame.image; });
        rig.tick();
        QVERIFY(pixelNear(unknown, 10, 10, Qt::black, 0));
    }

    void tileInputsTakeSlotsAndNextNumbers()
    {
        QList<QColor> colours;
        for (int i = 0; i < 10; ++i)
            colours << QColor(i * 20, 0, 0);
        OutputRig rig(colours);
        OutputsConfig::MultiViewLayout layout;
        layout.viewSlots = {QString(), rig.production.key(7).toString(QUuid::WithoutBraces), QString()};
        rig.setMultiview(0, layout);
        // Empty slots and tiles beyond the slot list draw from one running number, while a filled
        // slot does not advance it. Slot 1 is empty and gives 1, slot 2 holds input 7, slot 3 is
        // empty and gives 2, and the remaining two tiles get 3 and 4.
        QCOMPARE(rig.outputs.tileInputs(0, 5), (QList<int>{1, 7, 2, 3, 4}));
        OutputsConfig::MultiViewLayout second;
        second.layout = 1;
        OutputRig five({Qt::red, Qt::red, Qt::red, Qt::red, Qt::red});
        five.setMultiview(1, second);
        // Once the five inputs are used up, the other nine of the 14 tiles get 0, meaning no
        // input.
        QCOMPARE(five.outputs.tileInputs(1, 14),
                 (QList<int>{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    // Points are fractions of the picture, and the result is an input number, not a tile number.
    // The preview tile at the top left answers 2 because input 2 is on preview. With inputsOnly
    // the same two large tiles carry inputs 1 and 2 instead.
    void inputAtFindsTheTile_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("inputsOnly");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("number");
        QTest::addRow("preview tile") << 0 << false << QPointF(0.1, 0.1) << 2;
        QTest::addRow("program tile") << 0 << false << QPointF(0.9, 0.1) << 1;
        QTest::addRow("first input tile") << 0 << false << QPointF(0.1, 0.6) << 1;
        // This point lies on the edge shared by the preview and program tiles. The first match
        // wins, so the preview's input is returned.
        QTest::addRow("border goes to the first tile") << 0 << false << QPointF(0.5, 0.25) << 2;
        QTest::addRow("beyond the inputs") << 0 << false << QPointF(0.9, 0.9) << 0;
        QTest::addRow("inputs only, top left") << 0 << true << QPointF(0.1, 0.1) << 1;
        QTest::addRow("inputs only, top right") << 0 << true << QPointF(0.9, 0.1) << 2;
        QTest::addRow("one screen, corner") << 3 << false << QPointF(0, 0) << 1;
        // The far edges count as inside, so a click in the last corner still finds an input.
        QTest::addRow("one screen, far corner") << 3 << false << QPointF(1, 1) << 1;
    }
    void inputAtFindsTheTile()
    {
        QFETCH(int, layout);
        QFETCH(bool, inputsOnly);
        QFETCH(QPointF, point);
        QFETCH(int, number);
        OutputRig rig({Qt::red, Qt::green, Qt::blue});
        rig.production.engine->mutableState().output = rig.production.key(1);
        rig.production.engine->mutableState().preview = rig.production.key(2);
        OutputsConfig::MultiViewLayout config;
        config.layout = layout;
        config.inputsOnly = inputsOnly;
        rig.setMultiview(0, config);
        QCOMPARE(rig.outputs.inputAt(0, point), number);
    }

    void layoutTables()
    {
        QCOMPARE(OutputFrames::layoutNames().size(), 5);
        QCOMPARE(OutputFrames::layoutRects(0).size(), 10);
        QCOMPARE(OutputFrames::layoutRects(1).size(), 16);
        // Index 5 is the second tile of the second row when four tiles a row are counted from the
        // top left: 5 = 1 * 4 + 1.
        QCOMPARE(OutputFrames::layoutRects(1).at(5), QRectF(0.25, 0.25, 0.25, 0.25));
        QCOMPARE(OutputFrames::layoutRects(2).size(), 4);
        // The single screen is described by a null rectangle, so code that hit-tests or draws
        // tiles has to treat it as the whole picture.
        QVERIFY(OutputFrames::layoutRects(3).at(0).isNull());
        QCOMPARE(OutputFrames::layoutRects(4), OutputFrames::layoutRects(0));
        // A layout number outside the table falls back to layout 0 instead of reading past its
        // end.
        QCOMPARE(OutputFrames::layoutRects(17), OutputFrames::layoutRects(0));
    }

    // The multiview as a PNG: program and preview tiles, input tiles with tally borders and
    // labels, grey borders on empty tiles, meters and the alert badge.
    void multiviewDrawsTilesBordersAndLabels()
    {
        QTemporaryDir dir;
        OutputRig rig({QColor(200, 0, 0), QColor(0, 0, 200), QColor(0, 200, 0)}, QSize(1920, 1080));
        SwitcherState &s = rig.production.engine->mutableState();
        s.output = rig.production.key(1);
        s.preview = rig.production.key(2);
        // One level at full scale and one that is tiny but not zero; the second must still show as
        // an empty bar.
        s.masterMeterF1 = 1.0f;
        s.masterMeterF2 = 0.000001f;
        rig.production.engine->onAirAlert = 3;
        OutputsConfig::MultiViewLayout config; // layout 0, labels at the bottom, meters on
        rig.setMultiview(0, config);
        rig.setRoute(1, OutputTargetKind::MultiView);
        QImage received;
        rig.outputs.addProgramSink(1, [&](const CpuFrame &frame) { received = frame.image; });
        rig.tick();
        const QString path = dir.filePath(QStringLiteral("multiview.png"));
        QVERIFY(received.save(path));
        // The checks read the decoded file rather than the received frame, so they also cover the
        // conversion on saving.
        const QImage png(path);
        QCOMPARE(png.size(), QSize(1920, 1080));
        const Settings &settings = rig.production.engine->settings();
        // d = 4: tiles are inset by 2 pixels, borders 4 pixels wide centred on the edge.
        QVERIFY2(pixelNear(png, 300, 200, QColor(0, 0, 200)), qPrintable(describePixel(png, 300, 200)));
        QVERIFY2(pixelNear(png, 1300, 300, QColor(200, 0, 0)), qPrintable(describePixel(png, 1300, 300)));
        QVERIFY2(pixelNear(png, 2, 200, settings.displayPreviewColour), qPrintable(describePixel(png, 2, 200)));
        // The program tile starts at x = 960 and is inset to 962. A border 4 wide centred there
        // covers 960 to 964, so x = 962 hits its middle; 2, 482 and 1442 do the same for tiles
        // starting at 0, 480 and 1440.
        QVERIFY2(pixelNear(png, 962, 300, settings.displayOutputColour), qPrintable(describePixel(png, 962, 300)));
        // Input tiles: 1 is on program (program tally), 2 on preview, 3 plain grey, 4 empty.
        QVERIFY(pixelNear(png, 240, 640, QColor(200, 0, 0)));
        QVERIFY2(pixelNear(png, 2, 640, settings.displayOutputColour), qPrintable(describePixel(png, 2, 640)));
        QVERIFY(pixelNear(png, 720, 640, QColor(0, 0, 200)));
        QVERIFY(pixelNear(png, 482, 640, settings.displayPreviewColour));
        QVERIFY(pixelNear(png, 1200, 640, QColor(0, 200, 0)));
        QVERIFY2(pixelNear(png, 1442, 640, QColor(70, 70, 70)), qPrintable(describePixel(png, 1442, 640)));
        QVERIFY(pixelNear(png, 1680, 640, Qt::black));
        // Label strip at the bottom of input tile 1 (dark over red), with white text in it.
        QVERIFY2(pixelNear(png, 400, 800, QColor(67, 0, 0), 2), qPrintable(describePixel(png, 400, 800)));
        bool whiteText = false;
        // Where the strokes fall depends on the font, so an area of the strip is searched for one
        // near-white pixel. The wide tolerance allows for smoothed edges, and both loops stop at
        // the first hit.
        for (int x = 8; x < 120 && !whiteText; ++x)
            for (int y = 770; y < 806 && !whiteText; ++y)
                whiteText = pixelNear(png, x, y, Qt::white, 40);
        QVERIFY(whiteText);
        // Meters: left level 1.0 is a full red bar, right one empty.
        const int e = 16;
        // Counted back from the tile's right edge at 1918. Each meter takes e + 2 = 18 pixels and
        // e / 2 moves to the middle of the bar: 1918 - 36 - 2 + 8 = 1888 for the left one and 1918
        // - 18 - 2 + 8 = 1906 for the right.
        const int leftMeterX = 1918 - 2 * (e + 2) - 2 + e / 2;
        QVERIFY2(pixelNear(png, leftMeterX, 300, QColor(220, 50, 40)), qPrintable(describePixel(png, leftMeterX, 300)));
        const int rightMeterX = 1918 - (e + 2) - 2 + e / 2;
        QVERIFY2(pixelNear(png, rightMeterX, 300, QColor(80, 0, 0), 8), qPrintable(describePixel(png, rightMeterX, 300)));
        // The alert badge near the top centre of the program tile.
        const int s14 = 538 / 14;
        QVERIFY2(pixelNear(png, 1440, int(2 + 0.8 * s14 + s14), QColor(176, 30, 30), 40) ||
                     pixelNear(png, 1440, int(2 + 0.8 * s14 + s14), Qt::white, 60),
                 qPrintable(describePixel(png, 1440, int(2 + 0.8 * s14 + s14))));
    }

    // Layout 4 has the same rectangles as layout 0, so the pixel tested is the one that lies in
    // the label strip there; here it must keep the input's full red.
    void legacyLayoutHasNoLabels()
    {
        OutputRig rig({QColor(200, 0, 0)}, QSize(1920, 1080));
        OutputsConfig::MultiViewLayout config;
        config.layout = 4;
        rig.setMultiview(0, config);
        // A new QImage has undefined pixels, so the red found afterwards has to come from
        // paintMultiview(), which draws into the caller's image without a sink or a tick.
        QImage image(1920, 1080, QImage::Format_RGBA8888_Premultiplied);
        rig.outputs.paintMultiview(0, image);
        QVERIFY(pixelNear(image, 400, 800, QColor(200, 0, 0))); // no label strip
    }
};

VASK_TEST_CLASS(OutputFramesTest)
#include "tst_outputframes.moc"
