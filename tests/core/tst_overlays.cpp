/*
 * Checks how the engine runs its overlay channels: fading in and out, auto-off, preview-only use,
 * picture-in-picture geometry and the text functions that change settings. A test sets up a
 * channel, starts an overlay directly or by function name, moves a hand-set clock and ticks the
 * engine, then reads the channel state or the program scene. The engine revision serves as the
 * sign of change, so a step that should do nothing is proved by a revision that stays the same.
 * Time moves only when a test moves it, which makes part-way fade levels exact.
 */
#include "common/enginerig.h"
#include "common/testmain.h"

#include <QTest>

using namespace kelm;

namespace {

// Four colour inputs titled "In 1" to "In 4", input 1 on preview.
struct OverlayFixture : testing::EngineRig
{
    // Several tests lean on this setup: "In 3" and key(3) name the same input, "99" matches none,
    // and a call without an input falls back to input 1 on preview.
    OverlayFixture()
    {
        addInputs(4, QStringLiteral("In"));
        engine->mutableState().preview = key(1);
    }
    // Takes the channel number from 1, as the function names do, while overlayIn and overlayOut
    // take an index from 0. In the state, 0 is off, 1 is on the program and 2 is preview only; in
    // the phase, 0 is steady, 1 is fading in and 2 is fading out.
    const OverlayChannel &channel(int n) const { return engine->state().overlays[n - 1]; }
    // Gives direct write access to the engine's settings, past the range checks of the SetOverlay
    // functions. That lets a test store values those functions refuse, such as a zoomX of 5.
    OverlaySettings &settings(int n) { return engine->mutableState().overlaySettings[n - 1]; }
    // True when the tick at ms changed anything (only overlays move in this fixture).
    bool tickOverlaysAt(qint64 ms)
    {
        clock->setNowMs(ms);
        // The revision is read just before the tick, so changes made by earlier calls in a test
        // don't count.
        const qint64 before = engine->revision();
        engine->tick();
        return engine->revision() != before;
    }
    // Overlay n showing input 1 on the program with its fade over: its item of the program scene.
    SceneItem programItem(int n)
    {
        // A channel that already shows something is left alone, so a second call keeps its zoom
        // state and reads the same overlay again.
        if (channel(n).input.isNull())
            engine->overlayIn(n - 1, key(1));
        // Ten seconds outlasts the default 500 ms fade, so the item is read at its full level.
        tickOverlaysAt(clock->nowMs() + 10000);
        for (const SceneItem &item : engine->programScene().items) {
            if (item.number == n)
                return item;
        }
        // A default item means the overlay was not in the scene; callers notice it because its
        // number or rectangles don't match.
        return {};
    }
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds its own OverlayFixture, so no channel, setting or clock time
// carries over to the next.
class OverlaysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fadeIn_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("duration");
        QTest::addColumn<double>("levelAtStart");
        QTest::addColumn<double>("levelAt250");
        // Cut ignores its duration: 500 ms is set, yet the level is full at the start.
        QTest::addRow("cut") << "Cut" << 500 << 1.0 << 1.0;
        QTest::addRow("zero duration fade") << "Fade" << 0 << 1.0 << 1.0;
        QTest::addRow("fade 500") << "Fade" << 500 << 0.0 << 0.5;
        // A wipe moves the level at the same linear rate as a fade: 250 ms of 1000 gives 0.25.
        QTest::addRow("wipe 1000") << "Wipe" << 1000 << 0.0 << 0.25;
    }

    // The overlay goes on at 1000, so the tick at 1250 is 250 ms into the effect. The level has to
    // be right straight after the call, before any tick, and the phase must return to 0 once the
    // effect is over.
    void fadeIn()
    {
        QFETCH(QString, effect);
        QFETCH(int, duration);
        QFETCH(double, levelAtStart);
        QFETCH(double, levelAt250);
        OverlayFixture f;
        f.settings(1).effect = effect;
        f.settings(1).effectDuration = duration;
        f.clock->setNowMs(1000);
        QVERIFY(f.call("OverlayInput1In", "In 2").ok);
        QCOMPARE(f.channel(1).state, 1);
        QCOMPARE(f.channel(1).input, f.key(2));
        QCOMPARE(f.channel(1).level, levelAtStart);
        f.tickOverlaysAt(1250);
        QCOMPARE(f.channel(1).level, levelAt250);
        // This is the exact end of the effect: 1500 for a 500 ms row and 2000 for the wipe. The
        // zero-duration row uses 1001, which is before the tick at 1250, so there the clock steps
        // back with the level already full.
        f.tickOverlaysAt(1000 + std::max(duration, 1));
        QCOMPARE(f.channel(1).level, 1.0);
        QCOMPARE(f.channel(1).phase, 0);
        QVERIFY(!f.tickOverlaysAt(5000)); // steady: nothing moves
    }

    // A fade out starts from the level reached so far and falls at the full fade's rate, so it
    // takes less time. From 0.3 at 150 ms, 75 ms of a 500 ms fade takes off 0.15, and zero is
    // reached at 300 rather than 650.
    void fadeOutFromPartLevelThenOff()
    {
        OverlayFixture f;
        f.settings(2).effectDuration = 500;
        f.clock->setNowMs(0);
        f.engine->overlayIn(1, f.key(3));
        f.tickOverlaysAt(150); // level 0.3
        QCOMPARE(f.channel(2).level, 0.3);
        QVERIFY(f.call("OverlayInput2Out").ok);
        QCOMPARE(f.channel(2).phase, 2);
        QVERIFY(f.tickOverlaysAt(225));
        QCOMPARE(f.channel(2).level, 0.15);
        // Read after the tick at 225, so the rise checked below belongs to the tick that turns the
        // channel off.
        const qint64 revision = f.engine->revision();
        f.tickOverlaysAt(300);
        QCOMPARE(f.channel(2).state, 0);
        QVERIFY(f.channel(2).input.isNull());
        // The input is cleared when the channel goes off but stays here, which is what the Last
        // function uses to bring it back.
        QCOMPARE(f.channel(2).lastInput, f.key(3));
        QVERIFY(f.engine->revision() > revision);
    }

    // Bringing in the same input during a fade out turns the fade round at its present level, with
    // no jump. Out at 500 gives 1 - 200/500 = 0.6 at 700, and in again gives 0.6 + 100/500 = 0.8
    // at 800.
    void overlayInReversesFadeOutAndIgnoresRepeat()
    {
        OverlayFixture f;
        f.engine->overlayIn(0, f.key(1));
        f.tickOverlaysAt(500);
        QCOMPARE(f.channel(1).level, 1.0);

        const qint64 revision = f.engine->revision();
        f.engine->overlayIn(0, f.key(1)); // already on: nothing
        QCOMPARE(f.engine->revision(), revision);

        f.engine->overlayOut(0);
        f.tickOverlaysAt(700); // 0.6
        f.engine->overlayIn(0, f.key(1));
        QCOMPARE(f.channel(1).phase, 1);
        QCOMPARE(f.channel(1).level, 0.6);
        f.tickOverlaysAt(800);
        QCOMPARE(f.channel(1).level, 0.8);

        f.engine->overlayIn(0, f.key(2)); // another input starts from nothing
        QCOMPARE(f.channel(1).level, 0.0);
        QCOMPARE(f.channel(1).input, f.key(2));
    }

    // The limit is inclusive: on air at 1000 with 5000 ms allowed, the overlay is still on at 5999
    // and off at 6000. Cut is set so that the channel clears on that same tick instead of starting
    // a fade.
    void autoOff()
    {
        OverlayFixture f;
        f.settings(1).autoOff = 5000;
        f.settings(1).effect = QStringLiteral("Cut");
        f.settings(3).autoOff = 5000;
        f.clock->setNowMs(1000);
        f.engine->overlayIn(0, f.key(1));
        QVERIFY(f.call("PreviewOverlayInput3", "In 2").ok);
        f.tickOverlaysAt(5999);
        QCOMPARE(f.channel(1).state, 1);
        f.tickOverlaysAt(6000);
        QCOMPARE(f.channel(1).state, 0);
        f.tickOverlaysAt(60000);
        QCOMPARE(f.channel(3).state, 2); // preview-only channels are never taken out
        // -1 means the channel has not gone on air, so auto-off has no start time to count from.
        QCOMPARE(f.channel(3).onAirSince, -1);
    }

    // Auto-off counts from the moment the overlay is brought in, not from the end of its fade in.
    // In at 0 with a limit of 1000, it starts to fade out at 1000 and stays on the program until
    // the 500 ms fade ends at 1500. The clock isn't set before overlayIn, so these times need a
    // rig that starts at 0.
    void autoOffFadesOut()
    {
        OverlayFixture f;
        f.settings(1).autoOff = 1000;
        f.engine->overlayIn(0, f.key(1));
        f.tickOverlaysAt(500);
        QCOMPARE(f.channel(1).level, 1.0);
        f.tickOverlaysAt(1000);
        QCOMPARE(f.channel(1).phase, 2);
        f.tickOverlaysAt(1499);
        QCOMPARE(f.channel(1).state, 1);
        f.tickOverlaysAt(1500);
        QCOMPARE(f.channel(1).state, 0);
    }

    // The plain function turns the channel off when the given input is already showing and
    // otherwise shows that input, replacing another one without an off step between. Cut makes
    // each result visible without a tick. The lower-case name in the first call shows that
    // function names match in any case.
    void toggleAndReplace()
    {
        OverlayFixture f;
        f.settings(1).effect = QStringLiteral("Cut");
        QVERIFY(f.call("overlayinput1", "In 2").ok);
        QCOMPARE(f.channel(1).input, f.key(2));
        QVERIFY(f.call("OverlayInput1", "In 2").ok);
        QCOMPARE(f.channel(1).state, 0);
        QVERIFY(f.call("OverlayInput1", "In 2").ok);
        QVERIFY(f.call("OverlayInput1", "In 3").ok);
        QCOMPARE(f.channel(1).state, 1);
        QCOMPARE(f.channel(1).input, f.key(3));
        QVERIFY(f.call("OverlayInput1").ok); // empty input: the preview
        QCOMPARE(f.channel(1).input, f.key(1));
    }

    void unresolvedInputChangesNothing_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addRow("toggle") << "OverlayInput4";
        QTest::addRow("in") << "OverlayInput4In";
        QTest::addRow("preview") << "PreviewOverlayInput4";
    }

    // An input that can't be found must be refused before anything is touched, or a wrong name
    // could take down or disturb a channel. The unchanged revision covers the whole engine, not
    // just channel 4.
    void unresolvedInputChangesNothing()
    {
        QFETCH(QString, function);
        OverlayFixture f;
        const qint64 revision = f.engine->revision();
        const FunctionResult r = f.call(function, "99");
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("Input not found: 99"));
        QCOMPARE(f.channel(4).state, 0);
        QCOMPARE(f.engine->revision(), revision);
    }

    // Last works as a toggle around the remembered input: it takes out an overlay that is on and
    // brings back the last one when the channel is off. With nothing to bring back it still
    // reports success and leaves the channel off.
    void lastBringsBackOrTakesOut()
    {
        OverlayFixture f;
        f.settings(5).effect = QStringLiteral("Cut");
        QVERIFY(f.call("OverlayInput5Last").ok); // nothing shown yet: no change
        QCOMPARE(f.channel(5).state, 0);
        QVERIFY(f.call("OverlayInput5In", "In 3").ok);
        QVERIFY(f.call("OverlayInput5Last").ok);
        QCOMPARE(f.channel(5).state, 0);
        QVERIFY(f.call("OverlayInput5Last").ok);
        QCOMPARE(f.channel(5).input, f.key(3));
        QVERIFY(f.call("OverlayInput5Off").ok);
        // Index 2 is "In 3". It is removed straight from the list, so the channel still remembers
        // a key that no longer leads to an input.
        f.engine->mutableState().inputs.removeAt(2);
        QVERIFY(f.call("OverlayInput5Last").ok); // the last input is gone
        QCOMPARE(f.channel(5).state, 0);
    }

    // Sending an input to preview on a channel that is on the program takes the channel off the
    // program: state 2, level 0. A preview also counts as the last input, and repeating it with
    // the same input clears the channel.
    void previewOnlyToggleAndReplace()
    {
        OverlayFixture f;
        f.settings(2).effect = QStringLiteral("Cut");
        QVERIFY(f.call("OverlayInput2In", "In 3").ok);
        QVERIFY(f.call("PreviewOverlayInput2", "In 4").ok);
        QCOMPARE(f.channel(2).state, 2);
        QCOMPARE(f.channel(2).input, f.key(4));
        QCOMPARE(f.channel(2).level, 0.0);
        QCOMPARE(f.channel(2).lastInput, f.key(4));
        QVERIFY(f.call("PreviewOverlayInput2", "In 4").ok);
        QCOMPARE(f.channel(2).state, 0);

        QVERIFY(f.call("PreviewOverlayInput2", "In 4").ok);
        QVERIFY(f.call("OverlayInput2Out").ok); // preview only: cleared at once
        QCOMPARE(f.channel(2).state, 0);
    }

    // Off clears a channel at once even though its effect is the default fade; the test never
    // ticks, so a fade out would leave the state at 1. AllOff reaches channel 8 but must leave the
    // stinger slots alone, shown here by channel 12.
    void offAndAllOff()
    {
        OverlayFixture f;
        f.engine->overlayIn(0, f.key(1));
        f.engine->overlayIn(7, f.key(2));
        f.engine->overlayIn(11, f.key(3)); // a stinger slot
        QVERIFY(f.call("OverlayInput1Off").ok);
        QCOMPARE(f.channel(1).state, 0);
        QCOMPARE(f.channel(1).level, 0.0);
        QVERIFY(f.call("OverlayInputAllOff").ok);
        QCOMPARE(f.channel(8).state, 0);
        QCOMPARE(f.channel(12).state, 1);
    }

    // Zoom has a meaning only for a channel that is on and has type 1, picture-in-picture. In the
    // other cases the call succeeds and does nothing, so callers can't tell from the result
    // whether the zoom changed.
    void zoomOnlyOnPictureInPicture()
    {
        OverlayFixture f;
        f.engine->overlayIn(0, f.key(1));
        const qint64 revision = f.engine->revision();
        QVERIFY(f.call("OverlayInput1Zoom").ok);
        QVERIFY(!f.channel(1).zoomed);
        QCOMPARE(f.engine->revision(), revision);
        f.settings(1).type = 1;
        QVERIFY(f.call("OverlayInput1Zoom").ok);
        QVERIFY(f.channel(1).zoomed);
        QVERIFY(f.call("OverlayInput2Zoom").ok); // off channel
        QVERIFY(!f.channel(2).zoomed);
    }

    // There are 16 channels with settings, but the numbered functions stop at 8, so OverlayInput9
    // fails as an unknown function rather than as a bad channel. A lookup in lower case returns
    // the entry with its proper spelling.
    void onlyEightChannelsHaveFunctions()
    {
        OverlayFixture f;
        QVERIFY(f.call("OverlayInput8Last").ok);
        const FunctionResult r = f.call("OverlayInput9", "In 1");
        QCOMPARE(r.message, QStringLiteral("No suitable Function could be found."));
        QCOMPARE(f.engine->lookupFunctionEntry("previewoverlayinput8").name, QStringLiteral("PreviewOverlayInput8"));
        QVERIFY(!f.engine->lookupFunctionEntry("overlayinput1in").transition);
    }

    // Rectangles are fractions of the frame with y growing downwards. Zoom gives the size, and a
    // pan of 1 moves the centre by half a frame, with positive panY moving up. For the corner row,
    // x = 0.5 + 0.4/2 - 0.5/2 = 0.45 and y = 0.5 - 0.4/2 - 0.5/2 = 0.05.
    void pictureInPictureItem_data()
    {
        QTest::addColumn<double>("zoomX");
        QTest::addColumn<double>("zoomY");
        QTest::addColumn<double>("panX");
        QTest::addColumn<double>("panY");
        QTest::addColumn<QRectF>("destination");
        QTest::addRow("corner") << 0.5 << 0.5 << 0.4 << 0.4 << QRectF(0.45, 0.05, 0.5, 0.5);
        QTest::addRow("centre") << 0.25 << 0.5 << 0.0 << 0.0 << QRectF(0.375, 0.25, 0.25, 0.5);
        QTest::addRow("down left") << 0.5 << 0.5 << -1.0 << -1.0 << QRectF(-0.25, 0.75, 0.5, 0.5);
        // Zoom is held to 0-4 when the scene is built, whatever is stored: 5 becomes 4 and x = 0.5
        // - 2 = -1.5, while -1 becomes 0 and leaves a height of zero at the centre line.
        QTest::addRow("clamped to 4") << 5.0 << -1.0 << 0.0 << 0.0 << QRectF(-1.5, 0.5, 4.0, 0.0);
    }

    void pictureInPictureItem()
    {
        QFETCH(double, zoomX);
        QFETCH(double, zoomY);
        QFETCH(double, panX);
        QFETCH(double, panY);
        QFETCH(QRectF, destination);
        OverlayFixture f;
        OverlaySettings &s = f.settings(3);
        s.type = 1;
        s.zoomX = zoomX;
        s.zoomY = zoomY;
        s.panX = panX;
        s.panY = panY;
        const SceneItem item = f.programItem(3);
        QCOMPARE(item.number, 3);
        QCOMPARE(item.input, f.key(1));
        QCOMPARE(item.level, 1.0);
        QCOMPARE(item.destination, destination);
        QCOMPARE(item.crop, QRectF(0, 0, 1, 1));
        QVERIFY(!item.borderColour.isValid());
    }

    // Crop values are cut from each edge, so the width is 1 - 0.1 - 0.2 = 0.7. Top and bottom
    // together exceed the frame, 1 - 0.7 - 0.5 = -0.2, and the height stops at 0 instead of going
    // negative. While zoomed, the overlay fills the frame with no crop and no border, although the
    // settings keep their values.
    void pictureInPictureCropBorderAndZoom()
    {
        OverlayFixture f;
        OverlaySettings &s = f.settings(1);
        s.type = 1;
        s.cropLeft = 0.1;
        s.cropRight = 0.2;
        s.cropTop = 0.7;
        s.cropBottom = 0.5;
        s.borderThickness = 3;
        s.borderColour = Qt::red;
        SceneItem item = f.programItem(1);
        QCOMPARE(item.crop, QRectF(0.1, 0.7, 0.7, 0.0));
        QCOMPARE(item.borderColour, QColor(Qt::red));
        QCOMPARE(item.borderThickness, 3.0);

        QVERIFY(f.call("OverlayInput1Zoom").ok);
        // The item is a snapshot, so it has to be fetched again after the zoom.
        item = f.programItem(1);
        QCOMPARE(item.destination, QRectF(0, 0, 1, 1));
        QCOMPARE(item.crop, QRectF(0, 0, 1, 1));
        QCOMPARE(item.borderThickness, 0.0);

        f.settings(2).type = 0; // full frame ignores the picture-in-picture fields
        QCOMPARE(f.programItem(2).destination, QRectF(0, 0, 1, 1));
    }

    // The rows pin the exact message texts. A bad channel number or a missing part gives the
    // format message, and a well-formed value with a bad name or range gives its own message.
    void settingsFunctions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("message"); // empty: success

        const QString typeFormat = "Value must be \"<1-16>,Fullscreen|PictureInPicture\".";
        QTest::addRow("type 17") << "SetOverlayType" << "17,PiP" << "" << typeFormat;
        QTest::addRow("type no comma") << "SetOverlayType" << "3" << "" << typeFormat;
        QTest::addRow("type channel text") << "SetOverlayType" << "x,PiP" << "" << typeFormat;
        QTest::addRow("type unknown") << "SetOverlayType" << "3, Box " << "" << "Unknown overlay type: Box";
        // Spaces around the channel are trimmed and "pip" in lower case is accepted as a short
        // form.
        QTest::addRow("type pip") << "SetOverlayType" << " 3 ,pip" << "" << "";

        const QString effectFormat = "Value must be \"<1-16>,<Effect>\".";
        QTest::addRow("effect 0") << "SetOverlayEffect" << "0,Fade" << "" << effectFormat;
        // Stinger1 is refused like an effect that doesn't exist, so a channel can't take a stinger
        // as its own effect.
        QTest::addRow("effect stinger") << "SetOverlayEffect" << "2,Stinger1" << "" << "Unknown overlay effect: Stinger1";
        QTest::addRow("effect unknown") << "SetOverlayEffect" << "2,Sparkle" << "" << "Unknown overlay effect: Sparkle";
        QTest::addRow("effect fraction duration") << "SetOverlayEffect" << "2,Fade" << "1.5"
                                                  << "Duration must be a number of milliseconds.";
        QTest::addRow("effect negative duration") << "SetOverlayEffect" << "2,Fade" << "-1"
                                                  << "Duration must be a number of milliseconds.";
        QTest::addRow("effect cut") << "SetOverlayEffect" << "16,cut" << "" << "";

        const QString propertyFormat = "Value must be \"<1-16>,<Property>,<value>\".";
        QTest::addRow("property no value") << "SetOverlayProperty" << "1,Zoom" << "" << propertyFormat;
        QTest::addRow("property channel 17") << "SetOverlayProperty" << "17,Zoom,1" << "" << propertyFormat;
        QTest::addRow("zoom high") << "SetOverlayProperty" << "1,Zoom,4.5" << "" << "Zoom must be 0-4.";
        QTest::addRow("zoom inf") << "SetOverlayProperty" << "1,Zoom,inf" << "" << "Zoom must be 0-4.";
        // NaN compares false with every bound, so a check that only looks for values below 0 or
        // above 4 would let it through.
        QTest::addRow("zoomx nan") << "SetOverlayProperty" << "1,ZoomX,nan" << "" << "ZoomX must be 0-4.";
        QTest::addRow("zoomy neg") << "SetOverlayProperty" << "1,ZoomY,-0.1" << "" << "ZoomY must be 0-4.";
        QTest::addRow("panx text") << "SetOverlayProperty" << "1,PanX,abc" << "" << "PanX must be -2..2.";
        QTest::addRow("pany high") << "SetOverlayProperty" << "1,PanY,2.5" << "" << "PanY must be -2..2.";
        QTest::addRow("crop") << "SetOverlayProperty" << "1,CropBottom,1.1" << "" << "Crop must be 0-1.";
        QTest::addRow("border colour") << "SetOverlayProperty" << "1,BorderColour,notacolour" << ""
                                       << "Invalid colour: notacolour";
        QTest::addRow("border thickness") << "SetOverlayProperty" << "1,BorderThickness,501" << ""
                                          << "BorderThickness must be 0-500.";
        QTest::addRow("border radius") << "SetOverlayProperty" << "1,BorderRadius,-1" << ""
                                       << "BorderRadius must be 0-500.";
        // This message repeats the property name as it was typed, while the crop row above reports
        // plain "Crop" for CropBottom.
        QTest::addRow("rotate as given") << "SetOverlayProperty" << "1,rotatez,400" << ""
                                         << "rotatez must be -360 to 360 degrees.";
        QTest::addRow("auto off") << "SetOverlayProperty" << "1,AutoOff,-5" << ""
                                  << "AutoOff must be milliseconds (0 = off).";
        QTest::addRow("alpha") << "SetOverlayProperty" << "1,Alpha,256" << "" << "Alpha must be 0-255.";
        QTest::addRow("stinger on slot 4") << "SetOverlayProperty" << "4,StingerCutPoint,100" << ""
                                           << "Stinger settings belong to slots 9-16 (Stinger 1-8).";
        QTest::addRow("stinger cut point") << "SetOverlayProperty" << "12,StingerCutPoint,700000" << ""
                                           << "StingerCutPoint must be milliseconds.";
        QTest::addRow("stinger input unknown") << "SetOverlayProperty" << "12,StingerInput,Nope" << ""
                                               << "Input not found: Nope";
        // An unknown name is reported as unknown even on a slot below 9, so the stinger slot
        // message is kept for real stinger properties.
        QTest::addRow("unknown before slot") << "SetOverlayProperty" << "4,Volume,1" << ""
                                             << "Unknown overlay property: Volume";
    }

    // A refused call must leave the settings as they were. Zoom, effect and type are compared on
    // every channel, not just the addressed one, so a write to the wrong slot shows up too; other
    // fields are not compared here.
    void settingsFunctions()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, duration);
        QFETCH(QString, message);
        OverlayFixture f;
        const auto before = f.engine->state().overlaySettings;
        const FunctionResult r = f.call(function, {}, value, duration);
        QCOMPARE(r.ok, message.isEmpty());
        if (!r.ok) {
            QCOMPARE(r.message, message);
            for (int i = 0; i < overlayChannelCount; ++i) {
                QCOMPARE(f.engine->state().overlaySettings[i].zoom, before[i].zoom);
                QCOMPARE(f.engine->state().overlaySettings[i].effect, before[i].effect);
                QCOMPARE(f.engine->state().overlaySettings[i].type, before[i].type);
            }
        }
    }

    // Follows accepted values into the settings: names are stored in their proper spelling,
    // numbers in the unit the engine uses.
    void settingsStored()
    {
        OverlayFixture f;
        f.engine->overlayIn(2, f.key(1));
        f.settings(3).type = 1;
        f.call("OverlayInput3Zoom");
        QVERIFY(f.engine->state().overlays[2].zoomed);
        // The type is already 1, yet setting it again still ends the zoom.
        QVERIFY(f.call("SetOverlayType", {}, "3,pip").ok);
        QCOMPARE(f.settings(3).type, 1);
        QVERIFY(!f.engine->state().overlays[2].zoomed);

        QVERIFY(f.call("SetOverlayEffect", {}, "2,fade").ok);
        QCOMPARE(f.settings(2).effect, QStringLiteral("Fade"));
        QCOMPARE(f.settings(2).effectDuration, 500);
        QVERIFY(f.call("SetOverlayEffect", {}, "2,cubezoom", " 750 ").ok);
        QCOMPARE(f.settings(2).effect, QStringLiteral("CubeZoom"));
        QCOMPARE(f.settings(2).effectDuration, 750);

        QVERIFY(f.call("SetOverlayProperty", {}, "1,zoom,2").ok);
        QCOMPARE(f.settings(1).zoom, 2.0);
        // Zoom is a shorthand that also writes both axes, and the axes are what the
        // picture-in-picture rectangle is made from.
        QCOMPARE(f.settings(1).zoomX, 2.0);
        QCOMPARE(f.settings(1).zoomY, 2.0);
        QVERIFY(f.call("SetOverlayProperty", {}, "1,BorderColour,ff0000").ok);
        QCOMPARE(f.settings(1).borderColour, QColor(Qt::red));
        QVERIFY(f.call("SetOverlayProperty", {}, "1,BorderColor,yellow").ok); // a name, not hex
        QCOMPARE(f.settings(1).borderColour, QColor(Qt::yellow));
        // Yellow has six letters like ff0000, and darkblue has eight like a hex colour with alpha,
        // so length alone can't decide whether the text is hex.
        QVERIFY(f.call("SetOverlayProperty", {}, "1,BorderColour,darkblue").ok);
        QCOMPARE(f.settings(1).borderColour, QColor(QStringLiteral("darkblue")));
        QVERIFY(f.call("SetOverlayProperty", {}, "1,Alpha,128").ok);
        // Alpha is given as 0-255 but stored as a fraction, so 128 becomes about 0.502.
        QCOMPARE(f.settings(1).alpha, 128.0 / 255.0);
        QVERIFY(f.call("SetOverlayProperty", {}, "1,AutoOff,1500.9").ok);
        // Fractions of a millisecond are dropped, not rounded: 1500.9 becomes 1500, and the cut
        // point 1200.7 below becomes 1200.
        QCOMPARE(f.settings(1).autoOff, 1500);
        QVERIFY(f.call("SetOverlayProperty", {}, "1,RotateY,-90").ok);
        QCOMPARE(f.settings(1).rotateY, -90.0);

        QVERIFY(f.call("SetOverlayProperty", {}, "9,StingerInput,In 2").ok);
        QCOMPARE(f.settings(9).stingerInput, f.key(2));
        // An empty value after the last comma is valid here and clears the stinger input, unlike a
        // missing comma, which is a format error.
        QVERIFY(f.call("SetOverlayProperty", {}, "9,StingerInput,").ok);
        QVERIFY(f.settings(9).stingerInput.isNull());
        QVERIFY(f.call("SetOverlayProperty", {}, "10,StingerCutPoint,1200.7").ok);
        QCOMPARE(f.settings(10).stingerCutPoint, 1200);
        QVERIFY(f.call("SetOverlayProperty", {}, "11,StingerUnderOverlays,TRUE").ok);
        QVERIFY(f.settings(11).stingerUnderOverlays);
        // Text other than "true" is not an error: "yes" is accepted and switches the setting off.
        QVERIFY(f.call("SetOverlayProperty", {}, "11,StingerUnderOverlays,yes").ok);
        QVERIFY(!f.settings(11).stingerUnderOverlays);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output must be included here, after the
// class, for its slots to be linked in.
VASK_TEST_CLASS(OverlaysTest)
#include "tst_overlays.moc"
