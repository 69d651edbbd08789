/*
 * Checks how overlay and stinger functions act when a call carries a list of mixes, where 0 is the
 * main mix and a higher number picks a Mix input by its place among the Mix inputs. The list text
 * is first turned into a bit mask; after that, whole function calls run on a rig with two Mix
 * inputs. Results are read from the engine state, from the masks and pending cuts kept by the
 * extras, and from the scene composed for each mix. Time moves through tickAt, so a cut can be
 * checked just before it is due and again when it is due.
 */
#include "common/testmain.h"
#include "core/extras/mixoverlays.h"
#include "core/scene.h"
#include "tst_extrasfunctions_rig.h"

using namespace kelm;
using extrastest::ExtrasRig;

namespace {

// Inputs: 1 "Cam A" (program), 2 "Cam B" (preview), 3 "Logo", 4 "Mix2", 5 "Mix3"; each Mix
// shows Cam A with Cam B on its preview.
struct MixRig : ExtrasRig
{
    // The Mix inputs are added after the three plain ones, so mix number 1 is input 4 and mix
    // number 2 is input 5, whatever their titles say. The tests rely on this order through key(4)
    // and key(5), and an input added by a test becomes number 6.
    MixRig()
    {
        addInput("Cam A");
        addInput("Cam B");
        addInput("Logo");
        for (int i = 0; i < 2; ++i) {
            const QUuid mix = addInput(QStringLiteral("Mix%1").arg(i + 2), InputKind::Mix);
            // The new input is the last in keys, so the size of keys is its 1-based number.
            InputItem &m = input(int(keys.size()));
            m.video.active = keys[0];
            m.video.preview = keys[1];
            Q_UNUSED(mix);
        }
        engine->mutableState().output = keys[0];
        engine->mutableState().preview = keys[1];
    }
    FunctionResult callMix(const QString &function, const QString &input, const QString &mix)
    {
        return call(function, input, {}, {}, {}, mix);
    }
    // Compares input keys only, so an item counts as present whatever else it holds.
    bool inScene(const QList<SceneItem> &items, const QUuid &key) const
    {
        return std::any_of(items.cbegin(), items.cend(), [&key](const SceneItem &i) { return i.input == key; });
    }
    // Stinger n keeps its settings at index 7 + n, so Stinger1 uses entry 8, the same index the
    // tests read in overlays. The cut point and effectMs are milliseconds.
    void setStinger(int n, const QUuid &input, int cutPoint, int autoOff, int effectMs = 500)
    {
        OverlaySettings &s = engine->mutableState().overlaySettings[size_t(7 + n)];
        s.stingerInput = input;
        s.stingerCutPoint = cutPoint;
        s.autoOff = autoOff;
        s.effectDuration = effectMs;
    }
};

} // namespace

class SecondaryMixTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Bit n of the mask stands for mix n, so "0,1" gives 0b11. Blanks around a number and empty
    // parts are skipped, but at least one number must remain, which is why only commas fails. "+1"
    // is refused although its value would be in range.
    void mixLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("mask");
        QTest::addRow("main and one") << "0,1" << true << 0b11;
        QTest::addRow("blanks and empty parts") << " 2 ,, 15," << true << ((1 << 2) | (1 << 15));
        QTest::addRow("main alone") << "0" << true << 1;
        QTest::addRow("sixteen") << "0,16" << false << 0;
        QTest::addRow("negative") << "-1" << false << 0;
        QTest::addRow("sign") << "+1" << false << 0;
        QTest::addRow("letters") << "a" << false << 0;
        QTest::addRow("only commas") << ",," << false << 0;
        QTest::addRow("empty") << "" << false << 0;
        QTest::addRow("huge") << "99999999999" << false << 0;
    }
    void mixLists()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, mask);
        // No mask of bits 0 to 15 is negative, so -7 shows whether a refused list wrote to the
        // output.
        int got = -7;
        QString error;
        QCOMPARE(parseMixList(text, &got, &error), ok);
        QCOMPARE(got, ok ? mask : -7);
        QCOMPARE(error, ok ? QString() : QString("Mix must be 0 (main) or Mix input numbers 1-15, e.g. 0,1."));
    }

    // Two kinds of refusal are covered: a number from 1 to 15 with no such Mix input, and a text
    // that is not a valid list. "0,3" is refused as a whole, although the main mix in it exists.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("mix");
        QTest::addColumn<QString>("message");
        QTest::addRow("mix 3 of two") << "OverlayInput1In" << "0,3" << "Mix 3 not found.";
        QTest::addRow("sixteen") << "OverlayInput1In" << "0,16" << "Mix must be 0 (main) or Mix input numbers 1-15, e.g. 0,1.";
        QTest::addRow("letters") << "overlayinput2" << "a" << "Mix must be 0 (main) or Mix input numbers 1-15, e.g. 0,1.";
        QTest::addRow("stinger on mix 3") << "Stinger1" << "3" << "Mix 3 not found.";
    }
    void refusalsChangeNothing()
    {
        QFETCH(QString, function);
        QFETCH(QString, mix);
        QFETCH(QString, message);
        MixRig rig;
        const testing::ProductionBefore before(rig);
        const auto overlays = rig.state().overlays;
        const FunctionResult r = rig.callMix(function, "Logo", mix);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
        QVERIFY(before.unchanged(rig));
        QVERIFY(rig.state().overlays[0].input == overlays[0].input && rig.state().overlays[0].state == 0);
        // A refused stinger must not leave a cut waiting, because a later tick would carry it out.
        QVERIFY(rig.extras().pendingMixCuts.isEmpty());
    }

    void overlayShowsOnTheMixesItNames_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("mix");
        QTest::addColumn<bool>("onMain");
        QTest::addColumn<bool>("onMix1");
        QTest::addColumn<bool>("onMix2");
        QTest::addRow("main and mix 1") << "OverlayInput1In" << "0,1" << true << true << false;
        QTest::addRow("mix 1 only") << "OverlayInput1In" << "1" << false << true << false;
        QTest::addRow("lower case, mix 2") << "overlayinput1" << "0,2" << true << false << true;
    }
    // The main mix is read from program.items and the secondary ones from mixItems, which is
    // looked up by the key of the Mix input. For the list "1" the logo must be missing from the
    // first and present under key(4).
    void overlayShowsOnTheMixesItNames()
    {
        QFETCH(QString, function);
        QFETCH(QString, mix);
        QFETCH(bool, onMain);
        QFETCH(bool, onMix1);
        QFETCH(bool, onMix2);
        MixRig rig;
        // With no effect time the overlay is not still part way through its effect when the scene
        // is read at 10 ms.
        rig.engine->mutableState().overlaySettings[0].effectDuration = 0;
        const FunctionResult r = rig.callMix(function, "Logo", mix);
        QVERIFY2(r.ok, qPrintable(r.message));
        rig.tickAt(10);
        QCOMPARE(rig.state().overlays[0].state, 1); // the main channel is on whatever the list says
        const Scene program = rig.engine->programScene();
        const QUuid logo = rig.key(3);
        QCOMPARE(rig.inScene(program.items, logo), onMain);
        QCOMPARE(rig.inScene(program.mixItems.value(rig.key(4)), logo), onMix1);
        QCOMPARE(rig.inScene(program.mixItems.value(rig.key(5)), logo), onMix2);

        // Off forgets the list: the next overlay on the channel shows on the main mix only.
        QVERIFY(rig.callMix("OverlayInput1Off", "", "0,1").ok);
        QCOMPARE(rig.extras().mixMasks[0], 0);
        QVERIFY(rig.call("OverlayInput1In", "Cam B").ok);
        rig.tickAt(20);
        const Scene after = rig.engine->programScene();
        QVERIFY(rig.inScene(after.items, rig.key(2)));
        // The map has no entry left for either Mix input, not even an empty list.
        QVERIFY(after.mixItems.isEmpty());
    }

    // The channel is cleared on the engine itself and not by an Off function. The mask, here bit 1
    // for mix 1, and the remembered input must still be gone after the next tick, or a later
    // overlay on the channel would inherit them.
    void aChannelThatWentOffForgetsItsMixes()
    {
        MixRig rig;
        rig.engine->mutableState().overlaySettings[0].effectDuration = 0;
        QVERIFY(rig.callMix("OverlayInput1In", "Logo", "1").ok);
        QCOMPARE(rig.extras().mixMasks[0], 0b10);
        rig.engine->clearOverlay(0);
        rig.tickAt(5);
        QCOMPARE(rig.extras().mixMasks[0], 0);
        QVERIFY(rig.extras().mixOverlayInputs[0].isNull());
    }

    // Stinger 1 on Mix 1 only: a 3000 ms video with its cut at 1500 ms and no auto off.
    void stingerOnASecondaryMixOnly()
    {
        MixRig rig;
        const QUuid video = rig.addInput("Sting", InputKind::Video);
        rig.input(6).duration = 3000;
        // A start position other than 0 makes it visible that firing the stinger rewinds its
        // video.
        rig.input(6).position = 800;
        rig.setStinger(1, video, 1500, 0);
        // Starting at 1000 puts the cut at 1000 + 1500 = 2500 and the end of the video at 1000 +
        // 3000 = 4000. With auto off at 0 the overlay stays on until that end.
        rig.tickAt(1000);
        const FunctionResult r = rig.callMix("Stinger1", "", "1");
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(rig.state().overlays[8].input, video);
        QCOMPARE(rig.state().overlays[8].state, 1);
        QVERIFY(rig.input(6).playing);
        QCOMPARE(rig.input(6).position, 0);
        // Mix 0 is not in the list, so the main mix must not start a transition.
        QVERIFY(!rig.state().transition.running);

        rig.tickAt(2499);
        QCOMPARE(rig.input(4).video.active, rig.key(1));
        rig.tickAt(2500);
        QCOMPARE(rig.input(4).video.active, rig.key(2));
        QCOMPARE(rig.input(5).video.active, rig.key(1));
        QCOMPARE(rig.state().output, rig.key(1));
        QCOMPARE(rig.state().overlays[8].state, 1);
        rig.tickAt(4000);
        QCOMPARE(rig.state().overlays[8].state, 0);
    }

    // The main mix switches through a running transition and mix 1 through its own cut; both must
    // have switched at the cut point, 1500 ms.
    void stingerOnTheMainMixAndASecondary()
    {
        MixRig rig;
        const QUuid video = rig.addInput("Sting", InputKind::Video);
        rig.input(6).duration = 3000;
        rig.setStinger(2, video, 1500, 0);
        rig.tickAt(0);
        QVERIFY(rig.callMix("Stinger2", "", "0,1").ok);
        QVERIFY(rig.state().transition.running);
        rig.tickAt(1500);
        QCOMPARE(rig.state().output, rig.key(2));
        QCOMPARE(rig.input(4).video.active, rig.key(2));
    }

    // The transition already running makes the stinger wait in the queue. A cut registered for mix
    // 1 at that moment would switch it before the stinger has played, so none may be pending.
    void stingerQueuedOnTheMainMixDoesNotCutTheSecondary()
    {
        MixRig rig;
        const QUuid video = rig.addInput("Sting", InputKind::Video);
        rig.input(6).duration = 3000;
        rig.setStinger(2, video, 1500, 0);
        rig.tickAt(0);
        QVERIFY(rig.call("Transition1", "", "", "1000").ok);
        const FunctionResult r = rig.callMix("Stinger2", "", "0,1");
        QVERIFY(r.queued);
        QVERIFY(rig.extras().pendingMixCuts.isEmpty());
    }

    // A null input means there is no video to show and the overlay channel stays off. The effect
    // duration then gives the moment of the cut: nothing at 999 ms, switched at 1000 ms.
    void stingerWithoutInputStillCutsTheMix()
    {
        MixRig rig;
        rig.setStinger(1, QUuid(), 0, 0, 1000);
        rig.tickAt(0);
        QVERIFY(rig.callMix("Stinger1", "", "2").ok);
        QCOMPARE(rig.state().overlays[8].state, 0);
        rig.tickAt(999);
        QCOMPARE(rig.input(5).video.active, rig.key(1));
        rig.tickAt(1000);
        QCOMPARE(rig.input(5).video.active, rig.key(2));
        QVERIFY(rig.extras().pendingMixCuts.isEmpty());
    }

    // Cut takes a single mix number and not a list. "2" acts on input 5, while "0,1" is refused
    // with a message worded for one number.
    void otherFunctionsAreLeftToTheMix()
    {
        MixRig rig;
        QVERIFY(rig.callMix("Cut", "", "2").ok);
        QCOMPARE(rig.input(5).video.active, rig.key(2));
        QCOMPARE(rig.callMix("Cut", "", "0,1").message,
                 QString("Mix must be 0 (main) or the number of a Mix input (1-15)."));
    }
};

VASK_TEST_CLASS(SecondaryMixTest)
#include "tst_secondarymix.moc"
