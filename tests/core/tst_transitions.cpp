/*
 * Drives the engine's switches between preview and program on a clock that the tests move by hand,
 * so positions and end times can be compared exactly. A test issues function calls or writes the
 * mutable state directly, moves time on with tickAt, then reads the state back. Timed transitions,
 * the manual fader, the queue of calls waiting behind a running transition, and fade to black are
 * covered. The origin of a call matters: a user call may act on a running transition at once where
 * the same kind of call from elsewhere has to wait.
 */
#include "common/enginerig.h"
#include "common/testmain.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;

namespace {

// Inputs "Camera 1" to "Camera 4", input 1 on the program and input 2 on preview.
struct TransitionRig : testing::EngineRig
{
    explicit TransitionRig(const Settings &settings = Settings())
        : EngineRig(settings)
    {
        // Function calls name inputs by number from 1 while keys counts from 0, so input "3" in a
        // call is keys[2] in a check.
        addInputs(4, QStringLiteral("Camera"));
        engine->mutableState().output = keys[0];
        engine->mutableState().preview = keys[1];
    }
};

} // namespace

class TransitionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fadeReachesHalfThenSwaps()
    {
        TransitionRig rig;
        // Starting away from zero shows that progress is measured from the start time: (10500 -
        // 10000) / 1000 gives 0.5.
        rig.clock->setNowMs(10'000);
        QVERIFY(rig.call("Fade", "", "", "1000").ok);
        QVERIFY(rig.state().transition.running);
        QCOMPARE(rig.state().transition.from, rig.keys[0]);
        QCOMPARE(rig.state().transition.to, rig.keys[1]);

        rig.tickAt(10'500);
        QCOMPARE(rig.state().transition.position, 0.5);
        QCOMPARE(rig.state().output, rig.keys[0]); // the old input stays on program meanwhile

        // One millisecond short of the full duration must not end the transition.
        rig.tickAt(10'999);
        QVERIFY(rig.state().transition.running);

        // The end is reached at exactly start plus duration. Program and preview trade places, and
        // the id and fader return to their resting values.
        rig.tickAt(11'000);
        QVERIFY(!rig.state().transition.running);
        QCOMPARE(rig.state().output, rig.keys[1]);
        QCOMPARE(rig.state().preview, rig.keys[0]);
        QCOMPARE(rig.state().transition.id, QString());
        QCOMPARE(rig.state().fader, 0);
    }

    void animationTicksAdvanceOnlyTheRevision()
    {
        TransitionRig rig;
        rig.engine->tick();
        // Read after a first tick, so that whatever that tick settles is not counted as movement.
        const qint64 idleRevision = rig.engine->revision();
        rig.engine->tick();
        QCOMPARE(rig.engine->revision(), idleRevision); // nothing moved

        QVERIFY(rig.call("Fade", "", "", "1000").ok);
        QSignalSpy state(rig.engine.get(), &Engine::stateChanged);
        // The spy and both baselines come after the Fade call, so changes made by starting it are
        // left out and only the animation tick is measured.
        const qint64 before = rig.engine->revision();
        const qint64 serial = rig.engine->stateSerial();
        rig.tickAt(300);
        QCOMPARE(rig.engine->revision(), before + 1);
        // Moving the position raises the revision alone. The serial and the stateChanged signal
        // stay quiet, so listeners are not woken for each animation step.
        QCOMPARE(rig.engine->stateSerial(), serial);
        QCOMPARE(state.count(), 0);
    }

    void cutEffectOrZeroDurationSwitchesAtOnce_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("duration");
        QTest::addRow("Cut effect") << "Cut" << 1000;
        QTest::addRow("zero duration") << "Fade" << 0;
        QTest::addRow("negative duration") << "Merge" << -5;
        QTest::addRow("lower-case cut is a timed effect name") << "cut" << 1000;
    }
    void cutEffectOrZeroDurationSwitchesAtOnce()
    {
        QFETCH(QString, effect);
        QFETCH(int, duration);
        TransitionRig rig;
        FunctionCall call;
        // The empty call names no input, so the target is the one on preview, keys[1].
        const FunctionResult result = rig.engine->startTransition(call, effect, duration, "Test", 0);
        QVERIFY(result.ok);
        // Only the exact spelling "Cut" cuts; any other effect with a duration runs.
        const bool cuts = effect == "Cut" || duration <= 0;
        QCOMPARE(rig.state().transition.running, !cuts);
        QCOMPARE(rig.state().output, cuts ? rig.keys[1] : rig.keys[0]);
    }

    void userPressSpeedsUpTheRunningTransition()
    {
        TransitionRig rig;
        rig.engine->mutableState().transitionButtons[1] = {"Merge", 1000};
        rig.engine->mutableState().transitionButtons[2] = {"Wipe", 1000};
        // The rig's clock starts at 0, so this transition would end at 1000 ms. Transition2 takes
        // its effect and duration from transitionButtons[1].
        QVERIFY(rig.call("Transition2", "", "", "", {}, {}, OriginUser).ok);
        rig.tickAt(500);
        QCOMPARE(rig.state().transition.position, 0.5);

        // A different button pressed by the user is applied to the running transition instead of
        // being queued behind it.
        const FunctionResult faster = rig.call("Transition3", "", "", "", {}, {}, OriginUser);
        QVERIFY(faster.ok);
        QVERIFY(!faster.queued);
        const TransitionState &t = rig.state().transition;
        // Both terms come to 500 here, so the end stays at 1000 ms.
        QCOMPARE(t.duration, 500); // min(500 remaining, 1000 x 0.5)
        QCOMPARE(t.start, 500);
        QCOMPARE(t.startPosition, 0.5);
        QCOMPARE(t.effect, QString("Merge")); // the running transition keeps its effect and id
        QCOMPARE(t.id, QString("Transition2"));

        rig.tickAt(750);
        // Progress goes on from the position held at the press: 0.5 + 0.5 x (750 - 500) / 500 =
        // 0.75.
        QCOMPARE(rig.state().transition.position, 0.75);

        // The running transition still carries the id Transition2, so this press counts as a
        // repeat: it succeeds but leaves the duration alone.
        const FunctionResult same = rig.call("Transition2", "", "", "", {}, {}, OriginUser);
        QVERIFY(same.ok);
        QCOMPARE(same.message, QString("Ignored (same transition in progress)."));
        QCOMPARE(rig.state().transition.duration, 500);

        rig.tickAt(1000);
        QCOMPARE(rig.state().output, rig.keys[1]);
    }

    void ninthQueuedCallIsRefused()
    {
        TransitionRig rig;
        QVERIFY(rig.call("Fade", "", "", "1000").ok);
        for (int i = 0; i < 8; ++i) {
            // A zero duration would switch at once when idle, but behind a running transition even
            // such a call has to wait.
            const FunctionResult r = rig.call("Merge", "3", "", "0");
            QVERIFY(r.ok);
            QVERIFY(r.queued);
            QCOMPARE(r.message, QString("Function queued (transition in progress)."));
        }
        const FunctionResult ninth = rig.call("Merge", "3", "", "0");
        QVERIFY(!ninth.ok);
        QVERIFY(!ninth.queued);
        QCOMPARE(ninth.message, QString("Transition queue is full."));
        // The refused call neither enters the queue nor pushes out an older one.
        QCOMPARE(rig.engine->queuedCalls.size(), 8);

        // Automations wait too; only the user interface speeds up instead.
        TransitionRig automation;
        // A fresh rig is needed because the queue of the first one is full.
        QVERIFY(automation.call("Fade", "", "", "1000").ok);
        QVERIFY(automation.call("Zoom", "3", "", "0", {}, {}, OriginAutomation).queued);
    }

    void queuedCallsRunInOrderAndStopAtATransition()
    {
        TransitionRig rig;
        QVERIFY(rig.call("Fade", "", "", "1000").ok);
        QVERIFY(rig.call("Fade", "3", "", "0").queued);
        QVERIFY(rig.call("Fade", "4", "", "0").queued);
        QVERIFY(rig.call("Wipe", "1", "", "1000").queued); // a timed one stops the drain
        QVERIFY(rig.call("Fade", "2", "", "0").queued);

        // Created after the calls were queued, so it records only those run from the queue.
        QSignalSpy executed(rig.engine.get(), &Engine::functionExecuted);
        // The Fade ends and puts 2 on program, the queued cuts put on 3 and then 4, and the Wipe
        // to 1 starts. The last call stays queued behind the Wipe.
        rig.tickAt(1000);
        QCOMPARE(executed.count(), 3);
        QStringList inputs;
        for (const QList<QVariant> &args : executed)
            inputs << args.at(0).value<FunctionCall>().input;
        QCOMPARE(inputs, (QStringList{"3", "4", "1"}));
        for (const QList<QVariant> &args : executed)
            QVERIFY(args.at(1).value<FunctionResult>().ok);
        QVERIFY(rig.state().transition.running);
        QCOMPARE(rig.state().transition.to, rig.keys[0]);
        // Input 4 stays on program while the Wipe towards input 1 runs.
        QCOMPARE(rig.state().output, rig.keys[3]);
        QCOMPARE(rig.engine->queuedCalls.size(), 1);

        // The Wipe began at 1000 and ends here with 1 on program; the remaining cut then puts on 2
        // within the same tick.
        rig.tickAt(2000);
        QCOMPARE(executed.count(), 4);
        QCOMPARE(rig.state().output, rig.keys[1]);
        QVERIFY(rig.engine->queuedCalls.isEmpty());
    }

    // Every way a transition ends runs the calls waiting behind it.
    void queueDrainsWheneverNoTransitionRuns_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addRow("finishTransition, as removing an input does") << "finish";
        QTest::addRow("T-bar cancel") << "cancel";
        QTest::addRow("T-bar complete") << "complete";
        QTest::addRow("Cut") << "cut";
        QTest::addRow("transition reset elsewhere, next tick") << "reset";
    }
    void queueDrainsWheneverNoTransitionRuns()
    {
        QFETCH(QString, ending);
        TransitionRig rig;
        // The two fader endings need a manual transition, since a timed one does not follow the
        // fader.
        if (ending == "cancel" || ending == "complete")
            QVERIFY(rig.call("SetFader", "", "100", "", {}, {}, OriginUser).ok);
        else
            QVERIFY(rig.call("Fade", "", "", "1000").ok);
        QVERIFY(rig.call("Fade", "3", "", "0").queued);

        if (ending == "finish") {
            rig.engine->finishTransition();
        } else if (ending == "cancel") {
            QVERIFY(rig.call("SetFader", "", "0", "", {}, {}, OriginUser).ok);
        } else if (ending == "complete") {
            QVERIFY(rig.call("SetFader", "", "255", "", {}, {}, OriginUser).ok);
        } else if (ending == "cut") {
            QVERIFY(rig.call("Cut", "", "", "", {}, {}, OriginUser).ok);
        } else {
            // Overwriting the state directly goes past the engine's own ending of a transition, so
            // the waiting call runs on the next tick.
            rig.engine->mutableState().transition = TransitionState();
            rig.tickAt(1);
        }
        QVERIFY(rig.engine->queuedCalls.isEmpty());
        // The queued cut to 3 has the last word whether the ending switched the inputs or, as with
        // cancel, left them as they were.
        QCOMPARE(rig.state().output, rig.keys[2]);
    }

    void directCutRunsTheQueueAfterItsOwnSwitch()
    {
        TransitionRig rig;
        QVERIFY(rig.call("Fade", "", "", "1000").ok);
        QVERIFY(rig.call("Fade", "3", "", "0").queued);
        QVERIFY(rig.call("ActiveInput", "4", "", "", {}, {}, OriginUser).ok);
        // The transition completes (2 on program), ActiveInput puts 4 on, then the queued cut to 3.
        QCOMPARE(rig.state().output, rig.keys[2]);
        // Input 4 in preview proves the order: it was on program when the queued cut replaced it.
        // Had the queue run first, 4 would have ended up on program.
        QCOMPARE(rig.state().preview, rig.keys[3]);
        QVERIFY(rig.engine->queuedCalls.isEmpty());
    }

    void faderValuesAreChecked_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addRow("256") << "256";
        QTest::addRow("-1") << "-1";
        QTest::addRow("not a number") << "abc";
        QTest::addRow("empty") << "";
        QTest::addRow("decimal") << "12.5";
    }
    void faderValuesAreChecked()
    {
        QFETCH(QString, value);
        TransitionRig rig;
        const FunctionResult r = rig.call("SetFader", "", value);
        // A bad value is refused before any transition starts, and it is not clamped into the
        // range.
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QString("SetFader Value must be 0-255."));
        QVERIFY(!rig.state().transition.running);
    }

    void faderMovesCancelsAndCompletes()
    {
        TransitionRig rig;
        rig.engine->mutableState().transitionButtons[0] = {"CrossZoom", 700};
        // Blanks around the number are accepted. The effect comes from the first transition
        // button, but its 700 ms are not used: the fader alone sets the position.
        QVERIFY(rig.call("SetFader", "", " 128 ").ok);
        const TransitionState &t = rig.state().transition;
        QVERIFY(t.running);
        QVERIFY(t.manual);
        QCOMPARE(t.effect, QString("CrossZoom"));
        QCOMPARE(t.duration, 0);
        QCOMPARE(t.id, QString("SetFader"));
        QCOMPARE(t.position, 128 / 255.0);
        QCOMPARE(rig.state().fader, 128);

        rig.tickAt(5000); // a manual transition never ends by itself
        QVERIFY(rig.state().transition.running);
        QCOMPARE(rig.state().transition.position, 128 / 255.0);

        // Returning to 0 cancels the manual transition, so program and preview keep their inputs.
        QVERIFY(rig.call("SetFader", "", "0").ok);
        QVERIFY(!rig.state().transition.running);
        QCOMPARE(rig.state().fader, 0);
        QCOMPARE(rig.state().output, rig.keys[0]);
        QCOMPARE(rig.state().preview, rig.keys[1]);

        QVERIFY(rig.call("SetFader", "", "128").ok);
        QVERIFY(rig.call("SetFader", "", "200").ok);
        QCOMPARE(rig.state().fader, 200);
        // Reaching 255 completes the switch, and the fader goes back to 0, ready for the next
        // move.
        QVERIFY(rig.call("SetFader", "", "255").ok);
        QVERIFY(!rig.state().transition.running);
        QCOMPARE(rig.state().fader, 0);
        QCOMPARE(rig.state().output, rig.keys[1]);
        QCOMPARE(rig.state().preview, rig.keys[0]);

        // 255 with no transition switches at once; 0 just rests the fader.
        QVERIFY(rig.call("SetFader", "", "255").ok);
        // The completed move left 2 on program and 1 in preview, so this second switch brings 1
        // back.
        QCOMPARE(rig.state().output, rig.keys[0]);
        QVERIFY(rig.call("SetFader", "", "0").ok);
        QVERIFY(!rig.state().transition.running);
    }

    void faderDuringATimedTransition()
    {
        TransitionRig rig;
        QVERIFY(rig.call("Fade", "", "", "1000").ok);
        // Without the user origin the call fails with an error; from the user it succeeds but is
        // ignored. Neither turns the timed transition into a manual one.
        const FunctionResult api = rig.call("SetFader", "", "100");
        QVERIFY(!api.ok);
        QCOMPARE(api.message, QString("A transition is in progress."));
        const FunctionResult ui = rig.call("SetFader", "", "100", "", {}, {}, OriginUser);
        QVERIFY(ui.ok);
        QCOMPARE(ui.message, QString("Ignored (transition in progress)."));
        QVERIFY(!rig.state().transition.manual);
        QCOMPARE(rig.state().fader, 0);

        TransitionRig empty;
        // A null id stands for an empty preview, which leaves the fader no input to move towards.
        empty.engine->mutableState().preview = QUuid();
        const FunctionResult none = empty.call("SetFader", "", "10");
        QVERIFY(!none.ok);
        QCOMPARE(none.message, QString("No input in Preview."));
    }

    void previewOverlayJoinsTheSwitch()
    {
        TransitionRig rig;
        OverlayChannel &channel = rig.engine->mutableState().overlays[2];
        channel.input = rig.keys[3];
        // The channel keeps state 2 while the fade runs and goes to state 1 when the inputs switch
        // at 400 ms, at full level.
        channel.state = 2;
        QVERIFY(rig.call("Fade", "", "", "400").ok);
        QCOMPARE(rig.state().overlays[2].state, 2);
        rig.tickAt(400);
        QCOMPARE(rig.state().overlays[2].state, 1);
        QCOMPARE(rig.state().overlays[2].level, 1.0);
        QCOMPARE(rig.state().overlays[2].phase, 0);
    }

    void fadeToBlackSwingsAndReverses()
    {
        TransitionRig rig;
        QVERIFY(rig.call("FadeToBlack").ok);
        QVERIFY(rig.state().fadeToBlack);
        rig.tickAt(250);
        // Half the level after 250 ms means that a full swing takes 500 ms with the default
        // settings.
        QCOMPARE(rig.state().fadeToBlackLevel, 0.5);
        QVERIFY(rig.call("FadeToBlack").ok); // back from the level reached
        rig.tickAt(375);
        // The way back starts from 0.5 at 250 ms, at the same rate: 0.5 - 125 / 500 = 0.25.
        QCOMPARE(rig.state().fadeToBlackLevel, 0.25);
        // The level stops at 0 although this tick is well past the end at 500 ms.
        rig.tickAt(900);
        QCOMPARE(rig.state().fadeToBlackLevel, 0.0);

        Settings slow;
        // With 2000 ms for a full swing, 1000 ms gives 0.5, and the tick at 2500 holds at 1.0
        // instead of overshooting.
        slow.optionsFtbDuration = 2000;
        TransitionRig custom(slow);
        QVERIFY(custom.call("FadeToBlack").ok);
        custom.tickAt(1000);
        QCOMPARE(custom.state().fadeToBlackLevel, 0.5);
        custom.tickAt(2500);
        QCOMPARE(custom.state().fadeToBlackLevel, 1.0);
        const qint64 revision = custom.engine->revision();
        custom.tickAt(3000);
        QCOMPARE(custom.engine->revision(), revision); // at rest: nothing moved
    }
};

VASK_TEST_CLASS(TransitionsTest)
#include "tst_transitions.moc"
