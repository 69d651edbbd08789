/*
 * Exercises the engine's triggers from definition text to execution. The first test feeds text
 * straight to the parser; the others build a ControlRig, attach or queue triggers, drive the
 * engine through calls or clock ticks, and read the outcome from signals, the preview input and
 * the queue. Preview serves as a visible trace, because a trigger that selects a preview leaves a
 * mark without touching program. Expected counts depend on the order of ticks, since the playback
 * and meter watches compare one tick with what came before. A slot whose name ends in _data
 * supplies the rows for the slot of the same name.
 */
#include "common/testmain.h"
#include "controlrig.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace kelm;
using kelm::testing::ControlRig;
using kelm::testing::FakeScriptRunner;

namespace {

// Second constructor argument for the rigs whose inputs are given playing, duration and position;
// the other rigs leave it out.
constexpr int kVideo = 3;

// The events, in order, of every triggerExecuted the spy saw.
QStringList executedEvents(const QSignalSpy &spy)
{
    // Argument 1 of the signal is the event name; 2 is the FunctionCall and 3 the FunctionResult,
    // as the other readers here use them. A change to the signal's parameter order breaks these
    // indexes at run time, not at compile time.
    QStringList events;
    for (const QList<QVariant> &args : spy)
        events << args.at(1).toString();
    return events;
}

QList<FunctionResult> executedResults(const QSignalSpy &spy)
{
    // Keeps refused runs as well as successful ones, in signal order, so a test can match result n
    // to the n-th trigger that ran.
    QList<FunctionResult> results;
    for (const QList<QVariant> &args : spy)
        results << args.at(3).value<FunctionResult>();
    return results;
}

} // namespace

// Slots that need an engine build their own rig, so no queue, clock or input list carries over
// from one test to the next.
class TriggersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void definitions_data()
    {
        // Rows with an error text end after the message check, so their remaining columns are only
        // fillers.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: success
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("delay");
        QTest::addRow("bad delay") << "trigger=onoverlayin&function=OverlayInput1Off&delay=abc"
                                   << "Invalid trigger delay: abc" << "" << "" << "" << true << 0;
        // An older event name is accepted and stored under its present name, OnCallConnected.
        QTest::addRow("old call name") << "trigger=OnVideoCallConnected&function=Cut" << ""
                                       << "OnCallConnected" << "Cut" << "" << true << 0;
        // Without a trigger key the event is OnCompletion. The word Preview is stored as an empty
        // input, which is how a trigger says "the preview input".
        QTest::addRow("preview, disabled") << "function=Fade&input=Preview&enabled=0" << ""
                                           << "OnCompletion" << "Fade" << "" << false << 0;
        QTest::addRow("unknown event") << "trigger=OnLunch&function=Cut" << "Unknown trigger: OnLunch"
                                       << "" << "" << "" << true << 0;
        // %20 decodes to a single blank, and a blank function name counts as none.
        QTest::addRow("no function") << "trigger=OnCompletion&function=%20" << "Trigger Function is required."
                                     << "" << "" << "" << true << 0;
        // The expected message spells the key as the text does, here with a capital M.
        QTest::addRow("mix zero") << "function=Cut&Mix=0" << "Invalid trigger Mix: 0" << "" << "" << ""
                                  << true << 0;
        QTest::addRow("negative time") << "function=Cut&time=-1" << "Invalid trigger time: -1" << "" << ""
                                       << "" << true << 0;
        // Keys match without regard to case, so DELAY and delay are the same key. 40000 is lowered
        // to the 30000 limit rather than refused, unlike a delay that is no number.
        QTest::addRow("delay clamped, escapes, last wins")
            << "function=Cut&input=Camera%202&DELAY=50000&delay=40000" << "" << "OnCompletion" << "Cut"
            << "Camera 2" << true << 30000;
        // Input 0 means the same as no input, and "yes" leaves the trigger enabled.
        QTest::addRow("input 0") << "function=Cut&input=0&enabled=yes" << "" << "OnCompletion" << "Cut" << ""
                                 << true << 0;
        // The value decodes to a blank, FALSE and a tab; padding and case do not matter.
        QTest::addRow("padded FALSE") << "function=Cut&enabled=%20FALSE%09" << "" << "OnCompletion" << "Cut" << ""
                                      << false << 0;
    }
    void definitions()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        InputTrigger trigger;
        trigger.value = QStringLiteral("untouched");
        QString message;
        const bool ok = control::parseTriggerDefinition(text, trigger, message);
        QCOMPARE(ok, error.isEmpty());
        if (!ok) {
            QCOMPARE(message, error);
            QCOMPARE(trigger.value, QStringLiteral("untouched")); // a failed parse writes nothing
            return;
        }
        QTEST(trigger.event, "event");
        QTEST(trigger.function, "function");
        QTEST(trigger.input, "input");
        QTEST(trigger.enabled, "enabled");
        QTEST(trigger.delay, "delay");
    }

    void immediateTriggerRunsAtTheEndOfTheSameCall()
    {
        ControlRig rig(3);
        // rig.keys counts from 0 while inputs in function calls count from 1: keys[2] is input
        // "3", the one cut to below.
        rig.addTrigger(rig.keys[2], "OnTransitionIn", "PreviewInput", "1");
        QStringList order;
        // Connected without a context object, the lambda runs directly inside the emission, so the
        // list shows the true order of execution.
        QObject::connect(rig.engine.get(), &Engine::functionExecuted, [&order](const FunctionCall &call) {
            order << call.function;
        });
        // No tick follows: the trigger has to run before call() returns, yet after CutDirect
        // itself has been reported.
        QVERIFY(rig.call("CutDirect", "3").ok);
        QCOMPARE(order, (QStringList{"CutDirect", "PreviewInput"}));
        QCOMPARE(rig.state().preview, rig.keys[0]);
    }

    void equalDueTimesRunInQueueOrderAndDelaysAreCapped()
    {
        ControlRig rig(3);
        // A start time other than 0 shows that due times are absolute: 1000 + 200 = 1200 for a and
        // b.
        rig.clock->setNowMs(1000);
        InputTrigger a;
        a.function = QStringLiteral("PreviewInput");
        a.input = QStringLiteral("1");
        a.delay = 200;
        InputTrigger b = a;
        b.input = QStringLiteral("2");
        InputTrigger late = a;
        late.delay = 40000;
        rig.engine->queueTrigger(1000, rig.keys[0], "OnCompletion", a);
        rig.engine->queueTrigger(1000, rig.keys[0], "OnCompletion", late);
        rig.engine->queueTrigger(1000, rig.keys[0], "OnCompletion", b);
        // The late trigger was queued second but sits last, behind both entries due at 1200. Its
        // delay of 40000 is cut to 30000, so it is due at 1000 + 30000 = 31000.
        QCOMPARE(rig.engine->triggerQueue.at(2).due, 31000);

        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        // One millisecond early nothing runs; at exactly the due time it does. The same edge is
        // checked for the capped trigger at 30999 and 31000.
        rig.tickAt(1199);
        QCOMPARE(executed.count(), 0);
        rig.tickAt(1200);
        QCOMPARE(executed.count(), 2);
        QCOMPARE(rig.state().preview, rig.keys[1]); // b ran after a
        rig.tickAt(30999);
        QCOMPARE(executed.count(), 2);
        rig.tickAt(31000);
        QCOMPARE(executed.count(), 3);
    }

    void transitionFunctionsAreRefusedInProgramTriggers()
    {
        ControlRig rig(3);
        rig.addTrigger(rig.keys[2], "OnTransitionIn", "Fade", "2");
        // The lower-case function name must be found too, and must still run after the refused
        // Fade before it.
        rig.addTrigger(rig.keys[2], "OnTransitionIn", "previewinput", "2");
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        QVERIFY(rig.call("Cut", "3").ok);
        // A refused trigger is reported through the same signal with a failed result, hence two
        // results and not one.
        const QList<FunctionResult> results = executedResults(executed);
        QCOMPARE(results.size(), 2);
        QVERIFY(!results[0].ok);
        QCOMPARE(results[0].message, QStringLiteral("Transition functions are ignored in OnTransitionIn triggers."));
        QVERIFY(results[1].ok);
        QVERIFY(!rig.state().transition.running);
        // The call carries the automation origin although an ordinary call started the cut.
        QCOMPARE(executed.at(0).at(2).value<FunctionCall>().origin, int(OriginAutomation));
    }

    void seekingPastATimeRaisesNothingButPlayingThroughDoes()
    {
        ControlRig rig(2, kVideo);
        InputItem &video = rig.input(2);
        video.playing = true;
        video.duration = 60000;
        video.position = 10000;
        // The last two arguments are the delay, 0, and the time to watch for, 30000.
        rig.addTrigger(rig.keys[1], "OnPlaybackTime", "PreviewInput", "1", 0, 30000);
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        rig.tickAt(100);
        // The position leaps by 40000 while the clock advances 40 ms, so 30000 is passed over but
        // never played.
        rig.input(2).position = 50000; // a seek
        rig.tickAt(140);
        QCOMPARE(executed.count(), 0);

        // Seeking back to just before the mark sets up the second half. The loop then plays 29980,
        // 30020, 30060 and 30100, with clock and position both advancing 40 per step; the mark is
        // crossed once, between the first two.
        rig.input(2).position = 29960;
        rig.tickAt(180);
        for (qint64 p = 29980; p <= 30100; p += 40) {
            rig.input(2).position = p;
            rig.tickAt(200 + p);
        }
        QCOMPARE(executed.count(), 1);
    }

    void remainingTimeNeedsAKnownDurationAndNoLoop_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<int>("runs");
        // With a duration of 10000 and a trigger at 2000 remaining, the event belongs at position
        // 8000, in the middle of the 7000 to 9000 played below.
        QTest::addRow("plays through") << false << qint64(10000) << 1;
        QTest::addRow("looping") << true << qint64(10000) << 0;
        // A duration of 0 means unknown, so no remaining time can be worked out.
        QTest::addRow("unknown duration") << false << qint64(0) << 0;
    }
    void remainingTimeNeedsAKnownDurationAndNoLoop()
    {
        QFETCH(bool, loop);
        QFETCH(qint64, duration);
        ControlRig rig(1, kVideo);
        rig.input(1).playing = true;
        rig.input(1).loop = loop;
        rig.input(1).duration = duration;
        rig.addTrigger(rig.keys[0], "OnPlaybackRemaining", "PreviewInput", "1", 0, 2000);
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        for (qint64 p = 7000; p <= 9000; p += 100) {
            rig.input(1).position = p;
            rig.tickAt(p);
        }
        QTEST(int(executed.count()), "runs");
    }

    void meterRearmsOnlyThreeDecibelsBelow()
    {
        ControlRig rig(1);
        rig.addTrigger(rig.keys[0], "OnAudioMeterDB6", "PreviewInput", "1");
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        // Turns decibels into the linear level the meter field holds: -20 dB gives 0.1, -6 dB
        // about 0.5.
        const auto levelAt = [&rig](double db) {
            rig.input(1).meterF2 = float(std::pow(10.0, db / 20.0));
        };
        qint64 t = 0;
        // -5.9 crosses the -6 dB mark and fires. -5.5 and -5.0 do not fire again, because -6.2 and
        // -8.5 never fell to -9 dB, three below the mark.
        for (double db : {-6.5, -5.9, -6.2, -5.5, -8.5, -5.0}) {
            levelAt(db);
            rig.tickAt(t += 20);
        }
        QCOMPARE(executed.count(), 1);
        // -9.5 is below -9 and rearms the trigger, so the next crossing counts.
        levelAt(-9.5);
        rig.tickAt(t += 20);
        levelAt(-5.8);
        rig.tickAt(t += 20);
        QCOMPARE(executed.count(), 2);
    }

    void immediateTriggersRunInBoundedPasses()
    {
        ControlRig rig(2);
        InputTrigger t;
        t.function = QStringLiteral("PreviewInputNext");
        // 600 exceeds what one frame can run, so a remainder must stay queued: 600 - 512 = 88. The
        // limit keeps triggers that queue more triggers from holding up a frame for good.
        for (int i = 0; i < 600; ++i)
            rig.engine->queueTrigger(0, rig.keys[0], "OnCompletion", t);
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        // A frame runs the queue before and after its trigger watch: two passes of 256 at most.
        rig.engine->tick();
        QCOMPARE(executed.count(), 512);
        QCOMPARE(rig.engine->triggerQueue.size(), 88);
        rig.engine->tick();
        QCOMPARE(executed.count(), 600);
        QVERIFY(rig.engine->triggerQueue.isEmpty());
    }

    void overlayEventsFollowTheProgramChannels()
    {
        ControlRig rig(3);
        rig.addTrigger(rig.keys[2], "OnOverlayIn", "PreviewInput", "1");
        rig.addTrigger(rig.keys[2], "OnOverlayOut", "PreviewInput", "2");
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        QVERIFY(rig.call("PreviewOverlayInput2", "3").ok); // preview only: no event
        QCOMPARE(executed.count(), 0);
        QVERIFY(rig.call("OverlayInput1In", "3").ok);
        // The spy is not cleared between calls, so each list holds the events since the start of
        // the test.
        QCOMPARE(executedEvents(executed), QStringList{"OnOverlayIn"});
        QVERIFY(rig.call("OverlayInput1Off", "3").ok);
        QCOMPARE(executedEvents(executed), (QStringList{"OnOverlayIn", "OnOverlayOut"}));
    }

    void triggersOfARemovedInputAreDroppedSilently()
    {
        ControlRig rig(3);
        InputTrigger t;
        t.function = QStringLiteral("PreviewInput");
        t.input = QStringLiteral("1");
        t.delay = 500;
        rig.engine->queueTrigger(0, rig.keys[2], "OnCompletion", t);
        // The trigger still waits for time 500 when its owner goes. At 600 it has to vanish
        // without even a failed result, and must not stay in the queue.
        QVERIFY(rig.call("RemoveInput", "3").ok);
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        rig.tickAt(600);
        QCOMPARE(executed.count(), 0);
        QVERIFY(rig.engine->triggerQueue.isEmpty());
    }

    // A call from the API may not make a trigger that later runs caller-supplied code.
    void triggersCarryTheOriginOfTheCallThatMadeThem_data()
    {
        QTest::addColumn<int>("creator");
        QTest::addColumn<bool>("runs");
        QTest::addRow("operator") << int(OriginUser) << true;
        QTest::addRow("api") << int(OriginApi) << false;
    }
    void triggersCarryTheOriginOfTheCallThatMadeThem()
    {
        QFETCH(int, creator);
        QFETCH(bool, runs);
        ControlRig rig(3);
        FakeScriptRunner runner;
        // The fake records script starts in runner.started, so the test can count them.
        rig.engine->services().provide<ScriptRunner>(&runner);
        // The = inside the value is written %3D, as the value is itself part of a definition in
        // key=value form. The last argument is the origin of the call.
        QVERIFY(rig.call("TriggerAdd", "3", "trigger=OnTransitionIn&function=ScriptStartDynamic&value=x%3D1", {}, {},
                         {}, creator)
                    .ok);
        QCOMPARE(rig.input(3).triggers.last().creatorOrigin, creator);
        // A trigger made by such a trigger keeps the chain's origin.
        QVERIFY(rig.call("TriggerAdd", "3", "trigger=OnTransitionIn&function=TriggerAdd&input=2&"
                                            "value=trigger%3DOnTransitionIn%26function%3DScriptStartDynamic%26value%3Dy",
                         {}, {}, {}, creator)
                    .ok);
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        // The operator makes the cut in both rows, so a refusal can only come from the origin
        // stored in the trigger.
        QVERIFY(rig.call("Cut", "3", "", {}, {}, {}, OriginUser).ok);
        const QList<FunctionResult> results = executedResults(executed);
        QCOMPARE(results.size(), 2);
        QCOMPARE(results[0].ok, runs);
        if (!runs)
            QCOMPARE(results[0].message, QStringLiteral("ScriptStartDynamic is disabled from the API for security."));
        // TriggerAdd itself is allowed in both rows; only the script call is held back, and the
        // new trigger inherits the restriction.
        QCOMPARE(rig.input(2).triggers.size(), 1);
        QCOMPARE(rig.input(2).triggers.first().creatorOrigin, creator);
        // Input 2 now runs the nested script trigger: two starts in all for the operator, none for
        // the API.
        QVERIFY(rig.call("Cut", "2", "", {}, {}, {}, OriginUser).ok);
        QCOMPARE(runner.started.size(), runs ? 2 : 0);
        // The chain is over: the operator's own script call is not taken for the API's.
        QVERIFY(rig.call("ScriptStartDynamic", {}, "z=1", {}, {}, {}, OriginUser).ok);
        QCOMPARE(runner.started.size(), runs ? 3 : 1);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in a .cpp file.
VASK_TEST_CLASS(TriggersTest)
#include "tst_triggers.moc"
