/*
 * Operates the mixer panel with synthetic mouse and wheel events on top of a real engine. A test
 * builds a MixerPanelRig, asks it where a row's controls lie and clicks there; the panel turns
 * that into engine function calls, which the rig records. Results are read from the engine state,
 * from the recorded calls, from painted pixels or from the mixed sound. Rows and layouts are
 * copies of the current arrangement, so they must be fetched again after a row collapses, appears
 * or moves.
 */
#include "audio/busmixrig.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/aiaudio/aiaudiomodule.h"
#include "core/audiofn/audiofunctionsmodule.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "ui/audio/audiomixerpanel.h"
#include "ui/audio/mixerrows.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// Three inputs with sound ("Mic 1" on program, "Mic 2", "Mic 3") and a picture without; buses A
// and B have devices. The panel is shown at the given size; every call it makes is recorded.
struct MixerPanelRig : testing::EngineRig
{
    std::unique_ptr<AudioMixerPanel> panel;
    QList<FunctionCall> calls;

    // The entries are separated by a bar, one for each bus from A on. It is static because it
    // supplies the argument of the base class, before this object's own members exist.
    static Settings mixerSettings()
    {
        Settings s;
        s.audioBusDevices = QStringLiteral("default|enabled");
        return s;
    }

    explicit MixerPanelRig(QSize size = QSize(800, 500))
        : EngineRig(mixerSettings())
    {
        defaultOrigin = OriginUser;
        addModule<MediaFunctionsModule>();
        addModule<AudioFunctionsModule>();
        addModule<AiAudioModule>();
        addInputs(3, QStringLiteral("Mic"), InputKind::Audio);
        addInput(QStringLiteral("Card"));
        // Automatic mixing starts switched off, so a test that clicks its button can expect it to
        // be on afterwards. The card added above stays without sound.
        for (int n = 1; n <= 3; ++n) {
            input(n).hasAudio = true;
            input(n).audioAuto = false;
        }
        engine->mutableState().output = key(1);
        // Connected before the panel is created, so a call made during its construction would be
        // recorded too. The lambda holds this rig's address, so the rig must stay where it was
        // built.
        QObject::connect(engine.get(), &Engine::functionExecuted,
                         [this](const FunctionCall &call, const FunctionResult &) { calls << call; });
        panel = std::make_unique<AudioMixerPanel>(*engine);
        panel->resize(size);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }
    // Destroys the panel explicitly, because members go in reverse order and the call list would
    // otherwise disappear while the panel still exists.
    ~MixerPanelRig() { panel.reset(); }

    // Returns a copy of the first matching row. Without an input id, Bus therefore yields bus A,
    // the first one. When nothing matches the result is a default row, which callers recognise by
    // isStrip() being false.
    MixerRow row(MixerRowKind kind, const QUuid &input = {}) const
    {
        for (const MixerRow &r : panel->rows()) {
            if (r.kind == kind && r.input == input)
                return r;
        }
        return {};
    }
    MixerRowLayout layoutOf(int n) const { return panel->rowLayout(row(MixerRowKind::Input, key(n))); }
    MixerRowLayout masterLayout() const { return panel->rowLayout(row(MixerRowKind::Master)); }
    void click(const QPoint &point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(panel.get(), button, {}, point);
    }
    // The calls of one function, as "input:value".
    QStringList sent(const QString &function) const
    {
        // Keeps the order of the calls. One without an input starts with the colon, such as ":60"
        // for a bus volume.
        QStringList out;
        for (const FunctionCall &call : calls) {
            if (call.function == function)
                out << call.input + QLatin1Char(':') + call.value;
        }
        return out;
    }
    // The form without braces is the one in which the recorded calls carry an input's id.
    QString id(int n) const { return key(n).toString(QUuid::WithoutBraces); }
};

// Records the regions of the paint events a widget gets.
struct MixerPaintRecorder : QObject
{
    QList<QRegion> regions;
    // Returning false lets the event go on to the widget, so watching does not change the
    // painting.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// The first x on the track that the fader reads as the volume.
int mixerXAtVolume(const QRect &track, int volume)
{
    // Walks the track pixel by pixel and so inverts volumeAtX without repeating its formula. It
    // stops at the right end if the volume is not reached. On a track with fewer pixels than
    // volume steps, the result could read higher than asked.
    int x = track.left();
    while (x < track.right() && volumeAtX(track, x) < volume)
        ++x;
    return x;
}

} // namespace

class AudioMixerPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Widths one pixel apart pin each switch: compact rows, 52 high, split into two columns at
    // 528. At 740 the rows become wide, 32 high, and start again with one column, which splits at
    // 1468.
    void gridFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rowHeight");
        QTest::addRow("527 one compact column") << 527 << 1 << 52;
        QTest::addRow("528 two compact columns") << 528 << 2 << 52;
        QTest::addRow("739 two compact columns") << 739 << 2 << 52;
        QTest::addRow("740 one wide column") << 740 << 1 << 32;
        QTest::addRow("1467 one wide column") << 1467 << 1 << 32;
        QTest::addRow("1468 two wide columns") << 1468 << 2 << 32;
    }

    void gridFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, rowHeight);
        MixerPanelRig rig(QSize(width, 600));
        QCOMPARE(rig.panel->columns(), columns);
        const MixerRow master = rig.row(MixerRowKind::Master);
        const MixerRow busA = rig.row(MixerRowKind::Bus);
        QCOMPARE(master.rect.height(), rowHeight);
        // The second output row sits beside the master in two columns, under it in one.
        QCOMPARE(busA.rect.top() == master.rect.top(), columns == 2);
        int inputs = 0;
        // The comparison adds 1 for an input row and 0 for the others.
        for (const MixerRow &row : rig.panel->rows())
            inputs += row.kind == MixerRowKind::Input;
        QCOMPARE(inputs, 3); // the picture without sound has no row
    }

    // Covers the three things that decide which rows exist: an input's own visibility, the
    // category filter and a running recording. Absence shows as a default row that is no strip.
    void rowsFollowTheProduction()
    {
        MixerPanelRig rig;
        // Hidden from the mixer, and the category filter while the setting is on.
        rig.input(2).stripVisible = false;
        rig.input(3).category = 3;
        Settings settings = rig.engine->settings();
        settings.audioHideMixersByCategory = true;
        rig.engine->applySettings(settings);
        QVERIFY(!rig.row(MixerRowKind::Input, rig.key(2)).isStrip());
        rig.panel->setCategory(3);
        QVERIFY(!rig.row(MixerRowKind::Input, rig.key(1)).isStrip());
        QVERIFY(rig.row(MixerRowKind::Input, rig.key(3)).isStrip());
        // Category 0 lifts the filter, so input 1, which was hidden under category 3, is back.
        rig.panel->setCategory(0);
        QVERIFY(rig.row(MixerRowKind::Input, rig.key(1)).isStrip());
        // A running recording adds its row to the output section.
        QVERIFY(!rig.row(MixerRowKind::Recording).isStrip());
        rig.engine->setRecordingActive(true, QStringLiteral("/tmp/x.mp4"));
        // The row may appear only after events have been handled, so the check is retried.
        QTRY_VERIFY(rig.row(MixerRowKind::Recording).isStrip());
    }

    void faderDragSetsTheInputVolume()
    {
        MixerPanelRig rig;
        const QRect track = rig.layoutOf(2).fader;
        // The input starts at volume 100, so that is where the handle is.
        const QRect handle = faderHandleRect(track, 100);
        // Grabbing the handle two pixels off its centre keeps that spot under the pointer.
        const QPoint grab(handle.center().x() - 2, track.center().y());
        QTest::mousePress(rig.panel.get(), Qt::LeftButton, {}, grab);
        QVERIFY(rig.sent(QStringLiteral("SetVolume")).isEmpty());
        // The pointer was two pixels left of the centre when it took the handle, so it must end
        // two pixels left of the spot for 50.
        QTest::mouseMove(rig.panel.get(), QPoint(mixerXAtVolume(track, 50) - 2, track.center().y()));
        QCOMPARE(rig.state().inputs[1].volume, 50.0);
        // Both moves lie beyond the left end and clamp to 0. The second move and the release
        // change nothing, which is why a single ":0" is expected in the list of calls.
        QTest::mouseMove(rig.panel.get(), QPoint(track.left() - 200, track.center().y()));
        QTest::mouseMove(rig.panel.get(), QPoint(track.left() - 300, track.center().y()));
        QTest::mouseRelease(rig.panel.get(), Qt::LeftButton, {}, QPoint(track.left() - 300, track.center().y()));
        QCOMPARE(rig.state().inputs[1].volume, 0.0);
        QCOMPARE(rig.sent(QStringLiteral("SetVolume")), QStringList({QString(rig.id(2) + ":50"), QString(rig.id(2) + ":0")}));
        // A click beside the handle jumps there; a double click brings 0 dB back.
        rig.click(QPoint(mixerXAtVolume(track, 25), track.center().y()));
        QCOMPARE(rig.state().inputs[1].volume, 25.0);
        // The first press of the double click falls on the handle, already at 25, and the reset
        // then gives 100.
        QTest::mouseDClick(rig.panel.get(), Qt::LeftButton, {}, QPoint(mixerXAtVolume(track, 25), track.center().y()));
        QCOMPARE(rig.state().inputs[1].volume, 100.0);
    }

    // The master has a volume of its own in the state. A bus is named in the function,
    // SetBusAVolume, so its call carries no input, and bus A is entry 0 of the bus list.
    void masterAndBusFaders()
    {
        MixerPanelRig rig;
        const QRect master = rig.masterLayout().fader;
        rig.click(QPoint(mixerXAtVolume(master, 40), master.center().y()));
        QCOMPARE(rig.state().masterVolume, 40.0);
        const MixerRow bus = rig.row(MixerRowKind::Bus);
        const QRect track = rig.panel->rowLayout(bus).fader;
        rig.click(QPoint(mixerXAtVolume(track, 60), track.center().y()));
        QCOMPARE(rig.state().mixer.buses[0].volume, 60.0);
        QCOMPARE(rig.sent(QStringLiteral("SetBusAVolume")), QStringList({":60"}));
    }

    // The opposite direction: a volume set through the engine, not by the mouse, must move the
    // handle on the panel.
    void engineVolumeMovesTheFader()
    {
        MixerPanelRig rig;
        const QRect track = rig.layoutOf(1).fader;
        QVERIFY(rig.call(QStringLiteral("SetVolume"), rig.id(1), QStringLiteral("30")).ok);
        const QImage picture = rig.panel->grab().toImage();
        const QRect handle = faderHandleRect(track, 30);
        QCOMPARE(picture.pixelColor(handle.center().x() - 2, handle.center().y()), QColor(238, 242, 245));
        // The old place of the handle, at 100, now shows the track.
        QVERIFY(picture.pixelColor(faderHandleRect(track, 100).center().x() - 2, track.center().y()) != QColor(238, 242, 245));
    }

    // Presses the centre of each button and reads the flag it should have set. Entry 1 of the
    // inputs is input 2, since keys count from 1 and the list from 0.
    void buttonsChangeTheEngine()
    {
        MixerPanelRig rig;
        const MixerRowLayout layout = rig.layoutOf(2);
        rig.click(layout.mute.center());
        QVERIFY(rig.state().inputs[1].muted);
        rig.click(layout.autoMix.center());
        QVERIFY(rig.state().inputs[1].audioAuto);
        rig.click(layout.ai.center());
        QVERIFY(rig.state().inputs[1].aiAudio);
        // Each entry pairs a button with its rectangle. Only buses with a device get one, here A
        // and B, after M for the master.
        const auto buses = rig.panel->busButtons(rig.row(MixerRowKind::Input, rig.key(2)));
        QCOMPARE(buses.size(), 3); // M, A, B
        rig.click(buses[1].second.center());
        // Bus A is bit 1 of the mask, value 2. The master is not tested in the mask but in its own
        // flag, toMaster.
        QVERIFY(rig.state().inputs[1].busMask & (1 << 1));
        rig.click(buses[0].second.center());
        QVERIFY(!rig.state().inputs[1].toMaster);
        // Both buttons use the same function and differ in the value. The list also fixes the
        // order, A before M.
        QCOMPARE(rig.sent(QStringLiteral("AudioBus")), QStringList({QString(rig.id(2) + ":A"), QString(rig.id(2) + ":M")}));

        rig.click(rig.masterLayout().mute.center());
        QVERIFY(rig.state().masterMuted);
        const MixerRowLayout bus = rig.panel->rowLayout(rig.row(MixerRowKind::Bus));
        rig.click(bus.mute.center());
        rig.click(bus.solo.center());
        rig.click(bus.sendToMaster.center());
        QVERIFY(rig.state().mixer.buses[0].muted);
        QVERIFY(rig.state().mixer.buses[0].solo);
        QVERIFY(rig.state().mixer.buses[0].sendToMaster);
    }

    void soloIsExclusiveOnALeftClick()
    {
        MixerPanelRig rig;
        rig.input(1).solo = true;
        rig.input(3).solo = true;
        // The solo flags were written straight into the state, so the change has to be announced
        // before the panel is used.
        rig.engine->markChanged();
        rig.click(rig.layoutOf(2).solo.center());
        // SoloOff goes to the inputs that were solo, 1 and 3, and not to the clicked one.
        QCOMPARE(rig.sent(QStringLiteral("SoloOff")), QStringList({QString(rig.id(1) + ":"), QString(rig.id(3) + ":")}));
        QCOMPARE(rig.sent(QStringLiteral("Solo")), QStringList({QString(rig.id(2) + ":")}));
        QVERIFY(!rig.state().inputs[0].solo && rig.state().inputs[1].solo && !rig.state().inputs[2].solo);
        // A right click adds an input to those heard.
        rig.calls.clear();
        rig.click(rig.layoutOf(3).solo.center(), Qt::RightButton);
        QCOMPARE(rig.sent(QStringLiteral("Solo")), QStringList({QString(rig.id(3) + ":")}));
        QVERIFY(rig.sent(QStringLiteral("SoloOff")).isEmpty());
        QVERIFY(rig.state().inputs[1].solo && rig.state().inputs[2].solo);
    }

    // The balance runs from -1 to 1 across the control, so a position p gives 2p - 1: a quarter of
    // the width is 2 * 0.25 - 1 = -0.5.
    void balanceSteps_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("value");
        QTest::addRow("middle") << 0.5 << "0";
        QTest::addRow("a quarter") << 0.25 << "-0.5";
        QTest::addRow("right end") << 1.0 << "1";
    }

    void balanceSteps()
    {
        QFETCH(double, at);
        QFETCH(QString, value);
        MixerPanelRig rig;
        // Starting away from the middle makes the click there a real change to 0.
        rig.input(2).balance = 0.3;
        const QRect balance = rig.layoutOf(2).balance;
        // At 1.0 the point is one pixel past the rectangle's last column and must still give the
        // full value 1.
        rig.click(QPoint(balance.left() + int(std::lround(balance.width() * at)), balance.center().y()));
        QCOMPARE(rig.sent(QStringLiteral("SetBalance")), QStringList({QString(rig.id(2) + ":" + value)}));
    }

    // The button toggles between silence and full volume: from 35 it goes to 0, and the next click
    // gives 100, not the 35 from before.
    void headphonesButtonAndKnob()
    {
        MixerPanelRig rig;
        const MixerRowLayout layout = rig.masterLayout();
        rig.engine->mutableState().headphonesVolume = 35;
        rig.click(layout.headphones.center());
        QCOMPARE(rig.state().headphonesVolume, 0);
        rig.click(layout.headphones.center());
        QCOMPARE(rig.state().headphonesVolume, 100);
        QVERIFY(rig.call(QStringLiteral("SetHeadphonesVolume"), {}, QStringLiteral("40")).ok);
        const QPoint knob = layout.knobCentre.toPoint();
        rig.calls.clear();
        QTest::mousePress(rig.panel.get(), Qt::LeftButton, {}, knob);
        // One pixel is one step and up is louder: 40 + 30 = 70.
        QTest::mouseMove(rig.panel.get(), knob - QPoint(0, 30));
        QCOMPARE(rig.state().headphonesVolume, 70);
        // Sixty pixels below the press would be 40 - 60 = -20, which clamps to 0. Moving further
        // down and releasing stay at 0, so no further call is sent.
        QTest::mouseMove(rig.panel.get(), knob + QPoint(0, 60));
        QTest::mouseMove(rig.panel.get(), knob + QPoint(0, 80));
        QTest::mouseRelease(rig.panel.get(), Qt::LeftButton, {}, knob + QPoint(0, 80));
        QCOMPARE(rig.sent(QStringLiteral("SetHeadphonesVolume")), QStringList({":70", ":0"}));
    }

    // At a height of 200 the rows do not fit, so the scroll bar is needed and the wheel has two
    // possible uses.
    void wheelAndCollapse()
    {
        MixerPanelRig rig(QSize(800, 200));
        const QRect track = rig.masterLayout().fader;
        rig.engine->mutableState().masterVolume = 50;
        // An angle of 240 is two notches of 120, and each notch adds 1: 50 becomes 52.
        QWheelEvent up(QPointF(track.center()), QPointF(rig.panel->mapToGlobal(track.center())), {}, QPoint(0, 240),
                       Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(rig.panel.get(), &up);
        QCOMPARE(rig.state().masterVolume, 52.0);
        // A high-resolution step changes no volume; with the wheel off the mixer scrolls.
        QVERIFY(rig.panel->scrollBar()->isVisible());
        // An angle of -60 is half a notch downwards. The volume stays, and the scroll position
        // goes from 0 to 20.
        QWheelEvent fine(QPointF(track.center()), QPointF(), {}, QPoint(0, -60), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(rig.panel.get(), &fine);
        QCOMPARE(rig.state().masterVolume, 52.0);
        QCOMPARE(rig.panel->scrollBar()->value(), 20);
        // Right-clicking a name collapses its row; a click anywhere on it expands it again.
        rig.panel->scrollBar()->setValue(0);
        // Fetched after scrolling back to the top, so its position matches what is on the panel.
        const MixerRow master = rig.row(MixerRowKind::Master);
        rig.click(rig.panel->rowLayout(master).name.center(), Qt::RightButton);
        QVERIFY(rig.row(MixerRowKind::Master).collapsed);
        QCOMPARE(rig.row(MixerRowKind::Master).rect.height(), 22);
        // On a fader a double click would reset the volume to 100. On the collapsed row it must
        // not, so 52 stays.
        QTest::mouseDClick(rig.panel.get(), Qt::LeftButton, {}, QPoint(rig.row(MixerRowKind::Master).rect.right() - 30, 40));
        QCOMPARE(rig.state().masterVolume, 52.0);
        rig.click(QPoint(rig.row(MixerRowKind::Master).rect.right() - 30, 40), Qt::RightButton);
        QVERIFY(!rig.row(MixerRowKind::Master).collapsed);
    }

    // The sound itself, through the real mixer fed from the production as the frame tick feeds it.
    void faderAndRoutingChangeTheMix()
    {
        MixerPanelRig rig;
        rig.input(2).muted = false;
        rig.input(2).audioAuto = false;
        vasktest::BusMixRig mix(*rig.engine, rig.key(2));
        // Each click changes the production alone; the mixer takes it over in the next mix(), so
        // every measurement needs a mix() before it. Peak 0 is the master and peak 1 is bus A.
        mix.mix();
        const float full = mix.peak(0);
        QVERIFY(full > 0.4f);
        // The fader at 50 takes the input down 24 dB.
        const QRect track = rig.layoutOf(2).fader;
        rig.click(QPoint(mixerXAtVolume(track, 50), track.center().y()));
        mix.mix();
        // Volume acts with its fourth power: 0.5 to the fourth is 0.0625, about -24.1 dB. Dividing
        // by the first peak makes the check independent of the level of the source.
        QVERIFY2(std::abs(mix.peak(0) / full - 0.0625f) < 0.01f, qPrintable(QString::number(mix.peak(0) / full)));
        // Routed to bus A and taken off the master, the input is heard on A alone.
        const auto buses = rig.panel->busButtons(rig.row(MixerRowKind::Input, rig.key(2)));
        rig.click(buses[1].second.center());
        rig.click(buses[0].second.center());
        mix.mix();
        QVERIFY(mix.peak(0) < 1e-4f);
        // The fader still stands at 50, so at least 0.4 * 0.0625 = 0.025 is expected here.
        QVERIFY(mix.peak(1) > 0.02f);
        // Muted, it is heard nowhere; the meter shows what the mixer reports.
        rig.click(rig.layoutOf(2).mute.center());
        mix.mix();
        QVERIFY(mix.peak(1) < 1e-4f);
    }

    void metersRepaintOnlyTheMeters()
    {
        MixerPanelRig rig;
        MixerPaintRecorder recorder;
        rig.panel->installEventFilter(&recorder);
        QTRY_VERIFY(!rig.panel->meterRegion().isEmpty());
        // Drops the paint events of the first showing, which cover more than the meters.
        recorder.regions.clear();
        rig.input(1).meterF1 = 0.5f;
        // The meter value was written directly, so the signal that normally announces it is sent
        // by hand.
        Q_EMIT rig.engine->metersChanged();
        QTRY_VERIFY(!recorder.regions.isEmpty());
        for (const QRegion &region : recorder.regions)
            QVERIFY((region - rig.panel->meterRegion()).isEmpty());
        // A state change that shows nothing new paints nothing; a volume change paints the panel.
        recorder.regions.clear();
        rig.engine->markChanged();
        // Gives any scheduled repaint the chance to arrive before its absence is checked.
        QCoreApplication::processEvents();
        QVERIFY(recorder.regions.isEmpty());
        QVERIFY(rig.call(QStringLiteral("SetVolume"), rig.id(3), QStringLiteral("10")).ok);
        QTRY_VERIFY(!recorder.regions.isEmpty());
        QCOMPARE(recorder.regions.last().boundingRect(), rig.panel->rect());
    }

    // The text follows 80 * log10(volume / 100): 50 gives -24.08 and 10 gives -80. At 99.99 the
    // result is -0.003, which rounds to zero and must not keep its minus sign. The expected texts
    // use the typographic minus, not a hyphen.
    void valueScales_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("text");
        QTest::addRow("silent") << 0.0 << QStringLiteral("−∞ dB");
        QTest::addRow("full") << 100.0 << QStringLiteral("0.0 dB");
        QTest::addRow("half") << 50.0 << QStringLiteral("−24.1 dB");
        QTest::addRow("ten") << 10.0 << QStringLiteral("−80.0 dB");
        QTest::addRow("minus zero") << 99.99 << QStringLiteral("0.0 dB");
    }

    void valueScales()
    {
        QFETCH(double, volume);
        QFETCH(QString, text);
        QCOMPARE(levelText(volume, true), text);
        // The track covers x from 100 to 299: 200 is half of its width, so 50, and 900 is beyond
        // the end and clamps to 100.
        const QRect track(100, 10, 200, 4);
        QCOMPARE(volumeAtX(track, 100), 0);
        QCOMPARE(volumeAtX(track, 200), 50);
        QCOMPARE(volumeAtX(track, 900), 100);
        // Volume 50 lies at x = 100 + 200 / 2 = 200. A handle 10 wide starts 5 before that, at
        // 195.
        QCOMPARE(faderHandleRect(track, 50), QRect(195, 4, 10, 16)); // centred on the track's middle row, 11
    }
};

VASK_TEST_CLASS(AudioMixerPanelTest)
#include "tst_audiomixerpanel.moc"
