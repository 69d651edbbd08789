/*
 * Drives the two Mix inputs of a small production through function calls and checks that each
 * keeps its own active input, preview, transition and settings, apart from the main program. A
 * test builds a fresh rig, sets a Mix's picture settings directly, and passes the Mix number as
 * the last argument of the call. Results are read from those settings and, for a running
 * transition, from the sub-mixes of the program scene. Time is set by hand, so a transition moves
 * on only when a test ticks the clock. The last test covers the end time of a stinger overlay
 * channel instead.
 */
#include "common/enginerig.h"
#include "common/testmain.h"

#include <QTest>

using namespace kelm;

namespace {

// Cameras 1-3 and two Mix inputs at list positions 4 and 5.
struct MixRig : testing::EngineRig
{
    // The order matters: the helpers below find Mix n at keys[2 + n], so the three cameras must
    // come first. Mix 1 is then keys[3], and Camera 1 is keys[0].
    MixRig()
    {
        addInputs(3, QStringLiteral("Camera"));
        addInputs(2, QStringLiteral("Mix"), InputKind::Mix);
    }

    // n counts from 1 and must be 1 or 2; the found input is dereferenced without a check.
    const PictureSettings &mix(int n) const { return engine->findInput(keys[2 + n])->video; }
    PictureSettings &mixForWrite(int n) { return engine->findInputForWrite(keys[2 + n])->video; }
    // Mix n as the program scene draws it: a running transition has a target.
    SceneSubMix subMix(int n) const
    {
        for (const SceneSubMix &sub : engine->programScene().subMixes) {
            if (sub.mix == keys[2 + n])
                return sub;
        }
        // An absent Mix gives an empty entry, so a null target alone does not prove that the Mix
        // is in the scene.
        return {};
    }
};

} // namespace

class MixesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives one call and the exact error text it must return. The mix column is text so
    // that bad numbers can be passed too.
    void failures_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("mix");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString range = "Mix must be 0 (main) or the number of a Mix input (1-15).";
        // 3 lies within 1-15, but the rig has only two Mix inputs, so this is "not found" and not
        // the range error.
        QTest::addRow("third mix") << "Cut" << "3" << "" << "" << "Mix 3 not found.";
        QTest::addRow("negative") << "Cut" << "-1" << "" << "" << range;
        QTest::addRow("letters") << "Cut" << "abc" << "" << "" << range;
        // A new Mix has nothing on preview, so Cut has no input to go to.
        QTest::addRow("empty mix preview") << "Cut" << "1" << "" << "" << "No input in the Mix Preview.";
        // The blanks around the name are dropped before the lookup, as the message shows the bare
        // name.
        QTest::addRow("other function") << " SetText " << "1" << "" << "" << "Function SetText is not available for Mix inputs.";
        QTest::addRow("stinger") << "Stinger2" << "1" << "" << "" << "Function Stinger2 is not available for Mix inputs.";
        QTest::addRow("other button") << "Transition2" << "1" << "" << "" << "Function Transition2 is not available for Mix inputs.";
        QTest::addRow("shows itself") << "PreviewInput" << "1" << "Mix 1" << "" << "A Mix cannot show itself.";
        // An empty input is an error here; the call does not pick some current input in its place.
        QTest::addRow("no fallback") << "ActiveInput" << "1" << "" << "" << "Input parameter is required.";
        QTest::addRow("unknown input") << "PreviewInput" << "2" << "Camera 7" << "" << "Input not found: Camera 7";
        // Stinger1 gets the same answer as a made-up name: a Mix does not take stingers as a
        // transition effect.
        QTest::addRow("stinger effect") << "SetTransitionEffect1" << "1" << "" << "Stinger1" << "Unknown transition effect: Stinger1";
        QTest::addRow("unknown effect") << "SetTransitionEffect1" << "1" << "" << "Sparkle" << "Unknown transition effect: Sparkle";
        QTest::addRow("duration decimal") << "SetTransitionDuration1" << "1" << "" << "2.5" << "Value must be a duration in milliseconds.";
    }
    void failures()
    {
        QFETCH(QString, function);
        QFETCH(QString, mix);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, message);
        MixRig rig;
        const FunctionResult r = rig.call(function, input, value, {}, {}, mix);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
    }

    void effectDurationIsChecked()
    {
        MixRig rig;
        // With an input on preview, the empty-preview error is ruled out and the bad duration is
        // what stops the call.
        rig.mixForWrite(1).preview = rig.keys[0];
        const FunctionResult r = rig.call("Fade", "", "", "-5", {}, "1");
        QCOMPARE(r.message, QString("Duration must be a number of milliseconds."));
        // No target means that the refused fade did not start.
        QVERIFY(rig.subMix(1).target.isNull());
    }

    void mixFadeRunsOnItsOwn()
    {
        MixRig rig;
        // Camera 3 goes on the main program so that the check at the end can tell if the Mix's
        // fade moved it.
        rig.engine->mutableState().output = rig.keys[2];
        rig.mixForWrite(1).active = rig.keys[0];
        rig.mixForWrite(1).preview = rig.keys[1];
        rig.clock->setNowMs(2000);
        // Lower case and a blank-padded Mix number are accepted. The fade starts at 2000 and lasts
        // 1000 ms, so it ends at 3000.
        QVERIFY(rig.call("fade", "", "", "1000", {}, " 1 ").ok);
        QCOMPARE(rig.subMix(1).target, rig.keys[1]);
        QVERIFY(rig.subMix(2).target.isNull());
        QVERIFY(!rig.engine->state().transition.running); // the main program is untouched

        // (2500 - 2000) / 1000 = 0.5. The active input stays the old one until the fade completes.
        rig.tickAt(2500);
        QCOMPARE(rig.subMix(1).position, 0.5);
        QCOMPARE(rig.mix(1).active, rig.keys[0]);
        // The program scene's sub-mix entry shows the mix half way from its active input.
        const Scene program = rig.engine->programScene();
        QCOMPARE(program.subMixes.size(), 2); // both Mix inputs; only the first transitions
        QVERIFY(program.subMixes.at(1).target.isNull());
        QCOMPARE(program.subMixes.at(0).input, rig.keys[0]);
        QCOMPARE(program.subMixes.at(0).target, rig.keys[1]);
        QCOMPARE(program.subMixes.at(0).position, 0.5);
        QCOMPARE(program.subMixes.at(0).effect, QStringLiteral("Fade"));

        // At the end time the target is cleared and the two inputs swap, leaving the old active
        // input on preview.
        rig.tickAt(3000);
        QVERIFY(rig.subMix(1).target.isNull());
        QCOMPARE(rig.mix(1).active, rig.keys[1]);
        QCOMPARE(rig.mix(1).preview, rig.keys[0]);
        QCOMPARE(rig.engine->state().output, rig.keys[2]);
    }

    void cutSwapsAtOnceAndASecondFadeCompletesTheFirst()
    {
        MixRig rig;
        rig.mixForWrite(1).active = rig.keys[0];
        rig.mixForWrite(1).preview = rig.keys[1];
        QVERIFY(rig.call("Cut", {}, {}, {}, {}, "1").ok);
        QCOMPARE(rig.mix(1).active, rig.keys[1]);
        QCOMPARE(rig.mix(1).preview, rig.keys[0]);

        // The clock is not ticked between the two calls, so the first Merge is still running when
        // the second arrives. Before them the cut has left 2 active and 1 on preview.
        QVERIFY(rig.call("Merge", "3", "", "1000", {}, "1").ok);
        QVERIFY(rig.call("Merge", "1", "", "1000", {}, "1").ok);
        // The first completed (3 active, 2 on preview), the second starts from 3.
        QCOMPARE(rig.mix(1).active, rig.keys[2]);
        const SceneSubMix running = rig.subMix(1);
        QCOMPARE(running.input, rig.keys[2]);
        QCOMPARE(running.target, rig.keys[0]);
        QCOMPARE(running.effect, QString("Merge"));
        QVERIFY(rig.subMix(2).target.isNull());
    }

    void settingsBelongToOneMix()
    {
        MixRig rig;
        // Zero is a valid duration, and the effect name is matched without regard to case but
        // stored as "Wipe".
        QVERIFY(rig.call("SetTransitionDuration1", "", "0", {}, {}, "2").ok);
        QVERIFY(rig.call("SetTransitionEffect1", "", "wipe", {}, {}, "2").ok);
        QCOMPARE(rig.mix(2).duration, 0);
        QCOMPARE(rig.mix(2).effect, QString("Wipe"));
        // Mix 1 and the main program's first transition button still hold 500 ms, so the write
        // went to Mix 2 alone.
        QCOMPARE(rig.mix(1).duration, 500);
        QCOMPARE(rig.engine->state().transitionButtons[0].duration, 500);

        // Transition1 of mix 2 uses its own zero duration: a cut.
        QVERIFY(rig.call("Transition1", "Camera 2", {}, {}, {}, "2").ok);
        QVERIFY(rig.subMix(2).target.isNull());
        QCOMPARE(rig.mix(2).active, rig.keys[1]);

        // PreviewInput goes first so that ActiveInput has a preview it could disturb: unlike Cut,
        // it replaces the active input without swapping.
        QVERIFY(rig.call("PreviewInput", "3", {}, {}, {}, "2").ok);
        QVERIFY(rig.call("ActiveInput", "1", {}, {}, {}, "2").ok);
        QCOMPARE(rig.mix(2).active, rig.keys[0]);
        QCOMPARE(rig.mix(2).preview, rig.keys[2]); // left as it was
    }

    void stingerChannelEndsOnTime()
    {
        MixRig rig;
        // The channel and its end time have separate indexes: overlays[9] goes with
        // stingerEndMs[1].
        OverlayChannel &stinger = rig.engine->mutableState().overlays[9]; // Stinger 2
        stinger.input = rig.keys[0];
        stinger.state = 1;
        stinger.level = 1.0;
        // The end is a clock time, not a length: at 699 the channel is still on, at 700 it is
        // switched off, its input is cleared and the end time returns to -1.
        rig.engine->stingerEndMs[1] = 700;
        rig.tickAt(699);
        QCOMPARE(rig.engine->state().overlays[9].state, 1);
        rig.tickAt(700);
        QCOMPARE(rig.engine->state().overlays[9].state, 0);
        QVERIFY(rig.engine->state().overlays[9].input.isNull());
        QCOMPARE(rig.engine->stingerEndMs[1], -1);
    }
};

VASK_TEST_CLASS(MixesTest)
#include "tst_mixes.moc"
