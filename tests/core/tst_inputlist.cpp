/*
 * Drives the input list through function calls on a ControlRig, covering removal and undo,
 * renaming, moving and properties, and reads the engine state back after them. Calls address an
 * input by its number from 1 or by its title, while the rig's keys hold each input's key by its
 * starting place, so a test can follow an input after the numbers have shifted. Tests that depend
 * on time set the clock or tick position themselves. The table tests carry refused values too, and
 * check that these leave the list or the input as it was.
 */
#include "common/testmain.h"
#include "controlrig.h"
#include "core/namelimits.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using kelm::testing::ControlRig;

class InputListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoKeepsOnlyTheLastTwentyRemovals()
    {
        ControlRig rig(21);
        // The rest move up after a removal, so number 1 is a new input each time and the keys go
        // in order 0 to 20. That makes keys[0] the oldest removal, the one that no longer fits.
        for (int i = 0; i < 21; ++i)
            QVERIFY(rig.call("RemoveInput", "1").ok);
        QCOMPARE(rig.state().inputs.size(), 0);
        // Undo works from the newest removal back, and each input returns to index 0: keys[20]
        // first, keys[1] last, which rebuilds the old order. The loop index is printed to tell
        // which undo failed.
        for (int i = 0; i < 20; ++i)
            QVERIFY2(rig.call("Undo").ok, qPrintable(QString::number(i)));
        const FunctionResult last = rig.call("Undo");
        QVERIFY(!last.ok);
        QCOMPARE(last.message, QStringLiteral("Nothing to undo."));
        // The first removal fell off the list; the other twenty came back in their order.
        QCOMPARE(rig.state().inputs.size(), 20);
        QCOMPARE(rig.state().inputs.first().key, rig.keys[1]);
        QCOMPARE(rig.state().inputs.last().key, rig.keys[20]);
    }

    void undoRestoresPositionKeyAndSettings()
    {
        ControlRig rig(5);
        // input() counts from 1 and inputs.at() from 0, so input(3), inputs.at(2) and keys[2] all
        // mean the same input.
        rig.input(3).volume = 42;
        QVERIFY(rig.call("RemoveInput", "3").ok);
        QVERIFY(rig.call("Undo").ok);
        QCOMPARE(rig.state().inputs.at(2).key, rig.keys[2]);
        QCOMPARE(rig.state().inputs.at(2).volume, 42.0);

        // A saved index beyond the shorter list appends the input.
        QVERIFY(rig.call("RemoveInput", "5").ok);
        // With input 5 gone, these two calls take keys[0] and then keys[1]. The saved indexes are
        // 4, 0 and 0, and Undo uses them in reverse.
        QVERIFY(rig.call("RemoveInput", "1").ok);
        QVERIFY(rig.call("RemoveInput", "1").ok);
        QVERIFY(rig.call("Undo").ok); // input 2 back at 0
        QVERIFY(rig.call("Undo").ok); // input 1 back at 0
        QVERIFY(rig.call("Undo").ok); // input 5: index 4, list of 4
        QCOMPARE(rig.state().inputs.size(), 5);
        QCOMPARE(rig.state().inputs.last().key, rig.keys[4]);
    }

    void removingTheProgramInputForgetsItsRoles()
    {
        ControlRig rig(4);
        // Written straight into the state, so no overlay function has to run. Slot 11 holds the
        // input as its current one and slot 3 only as its last one; a removal has to clear both
        // kinds of reference, besides the program output.
        rig.engine->mutableState().overlays[11].input = rig.keys[0];
        rig.engine->mutableState().overlays[11].state = 1;
        rig.engine->mutableState().overlays[11].level = 1.0;
        rig.engine->mutableState().overlays[3].lastInput = rig.keys[0];
        QSignalSpy inputs(rig.engine.get(), &Engine::inputsChanged);
        QVERIFY(rig.call("RemoveInput", "1").ok);
        QVERIFY(rig.state().output.isNull());
        QCOMPARE(rig.state().overlays[11].state, 0);
        QVERIFY(rig.state().overlays[11].input.isNull());
        QVERIFY(rig.state().overlays[3].lastInput.isNull());
        // The spy was made after the setup, so this counts the removal alone: several roles are
        // cleared, yet the list change is announced once.
        QCOMPARE(inputs.count(), 1);

        QVERIFY(rig.call("Undo").ok);
        QCOMPARE(rig.state().inputs.first().key, rig.keys[0]);
        QVERIFY(rig.state().output.isNull()); // the role does not come back
    }

    void removingATransitionInputEndsItAndRunsTheQueuedCalls()
    {
        ControlRig rig(4);
        rig.clock->setNowMs(1000);
        // The fade lasts 1000 ms and the clock is not moved again, so it is still running when the
        // next calls arrive.
        QVERIFY(rig.call("Fade", "", "", "1000", {}, {}, OriginApi).ok);
        // A call made during a transition is queued and says so in its result. Its duration of 0
        // lets the output be checked later without moving the clock.
        const FunctionResult queued = rig.call("Fade", "Camera 3", "", "0", {}, {}, OriginApi);
        QVERIFY(queued.queued);
        // Made after both Fade calls, so its two entries are the queued Fade and then RemoveInput.
        QSignalSpy executed(rig.engine.get(), &Engine::functionExecuted);

        QVERIFY(rig.call("RemoveInput", "Camera 2", "", {}, {}, {}, OriginUser).ok);
        QVERIFY(!rig.state().transition.running);
        QVERIFY(rig.engine->queuedCalls.isEmpty());
        QCOMPARE(rig.state().output, rig.keys[2]);
        QVERIFY(!rig.engine->findInput(rig.keys[1]));
        // The queued cut ran after the removal was complete, before RemoveInput reported.
        QCOMPARE(executed.count(), 2);
        QCOMPARE(executed.at(0).at(0).value<FunctionCall>().function, QStringLiteral("Fade"));
    }

    // The watch goes with the input: brought back by Undo, its first position is a start, so a
    // jump across the trigger's time raises nothing.
    void removingAnInputDropsItsTriggerWatch()
    {
        ControlRig rig(3);
        // The trigger lies at 500. The tick at position 100 gives the watch a place to start from;
        // if that survived the removal, the later position 600 would count as passing 500 and run
        // the Cut.
        rig.addTrigger(rig.keys[2], "OnPlaybackTime", "Cut", "", 0, 500);
        rig.byKey(rig.keys[2])->playing = true;
        rig.byKey(rig.keys[2])->position = 100;
        rig.tickAt(100);
        QVERIFY(rig.call("RemoveInput", "3").ok);
        QVERIFY(rig.call("Undo").ok);
        rig.byKey(rig.keys[2])->position = 600;
        QSignalSpy executed(rig.engine.get(), &Engine::triggerExecuted);
        rig.tickAt(200);
        QCOMPARE(executed.count(), 0);
        rig.byKey(rig.keys[2])->position = 700; // ordinary playback from there on is watched again
        rig.tickAt(300);
        QCOMPARE(executed.count(), 0);
    }

    // A name of blanks alone counts as missing, but blanks around other text are stored as typed.
    void setInputNameKeepsBlanksAroundAName()
    {
        ControlRig rig(2);
        const FunctionResult blank = rig.call("SetInputName", "1", "   ");
        QCOMPARE(blank.message, QStringLiteral("Value (new name) is required."));
        QVERIFY(rig.call("SetInputName", "1", "  Host  ").ok);
        QCOMPARE(rig.state().inputs.at(0).title, QStringLiteral("  Host  "));
    }

    // A caller's name past the cap is refused whole; titles the program makes itself are cut.
    void inputNamesAreCapped_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("titleLength"); // of input 1 (SetInputName) or the added input
        QTest::addRow("name at the cap") << "SetInputName" << QString(kMaxNameLength, QLatin1Char('n')) << true
                                         << kMaxNameLength;
        // Refused rows expect length 2, that of the "ab" the test sets beforehand, which shows
        // that the old title stays.
        QTest::addRow("name one past") << "SetInputName" << QString(kMaxNameLength + 1, QLatin1Char('n')) << false << 2;
        QTest::addRow("name of 1 MB") << "SetInputName" << QString(1 << 20, QLatin1Char('n')) << false << 2;
        QTest::addRow("long device title cut") << "AddInput" << "Capture|" + QString(5000, QLatin1Char('d')) << true
                                               << kMaxNameLength;
        // A surrogate pair across the cap is not split.
        QTest::addRow("cut keeps pairs whole")
            << "AddInput" << "Capture|" + QString(kMaxNameLength - 1, QLatin1Char('d')) + QString::fromUcs4(U"\U0001F600x")
            << true << kMaxNameLength - 1;
    }
    void inputNamesAreCapped()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(int, titleLength);
        ControlRig rig(1);
        rig.engine->mutableState().inputs[0].title = QStringLiteral("ab");
        const FunctionResult result = rig.call(function, QStringLiteral("1"), value);
        QCOMPARE(result.ok, ok);
        if (!ok)
            QCOMPARE(result.message, QStringLiteral("Value (new name) may hold at most 256 characters."));
        // The last input is input 1 itself after SetInputName and the new one after AddInput. In
        // the surrogate row one unit of room is left under the cap of 256 and the pair needs two,
        // so the title ends at 255.
        QCOMPARE(rig.state().inputs.constLast().title.size(), titleLength);
    }

    // The value is a position from 1, with blanks around it allowed, so " 4 " leads to index 3.
    // Refused rows expect index 1, where input 2 started.
    void moveInput_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("newIndex"); // 0-based index of input 2 afterwards
        QTest::addRow("to first") << "1" << true << 0;
        QTest::addRow("to last") << " 4 " << true << 3;
        QTest::addRow("same place") << "2" << true << 1;
        QTest::addRow("zero") << "0" << false << 1;
        QTest::addRow("one past") << "5" << false << 1;
        QTest::addRow("fraction") << "2.5" << false << 1;
    }
    void moveInput()
    {
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(int, newIndex);
        ControlRig rig(4);
        const FunctionResult result = rig.call("MoveInput", "2", value);
        QCOMPARE(result.ok, ok);
        if (!ok)
            QCOMPARE(result.message, QStringLiteral("Value must be an input position 1-4."));
        // inputNumber counts from 1, the column from 0.
        QCOMPARE(rig.engine->inputNumber(rig.keys[1]) - 1, newIndex);
        // The others keep their relative order.
        QVERIFY(rig.engine->inputNumber(rig.keys[0]) < rig.engine->inputNumber(rig.keys[2]));
        QVERIFY(rig.engine->inputNumber(rig.keys[2]) < rig.engine->inputNumber(rig.keys[3]));
    }

    // The value is a property and its setting, split at a comma. Case does not matter, nor does a
    // blank after the comma.
    void setInputProperty_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: success
        QTest::addRow("click action") << "clickaction,overlay3" << "";
        QTest::addRow("go action") << "GoAction, shortcut" << "";
        QTest::addRow("aspect") << "AspectRatio,widescreen" << "";
        QTest::addRow("category") << "Category,7" << "";
        QTest::addRow("switch") << "mirror,TRUE" << "";
        QTest::addRow("no comma") << "Mirror" << "Value must be \"<Property>,<value>\".";
        // For a known switch with a wrong setting the message repeats the whole value, while
        // "Volume,True" has a valid switch setting and so only the property is named as unknown.
        QTest::addRow("bad switch value") << "Mirror,yes" << "Unknown input property or value: Mirror,yes";
        QTest::addRow("unknown switch") << "Volume,True" << "Unknown input property: Volume";
        QTest::addRow("category range") << "Category,8" << "Category must be 0 (none) to 6, or 7 (AI Track).";
        QTest::addRow("click unknown") << "ClickAction,Overlay9" << "Unknown click action: Overlay9";
        QTest::addRow("go unknown") << "GoAction,Overlay1" << "Unknown GO action: Overlay1";
        QTest::addRow("aspect unknown") << "AspectRatio,Square" << "Unknown aspect ratio: Square";
    }
    void setInputProperty()
    {
        QFETCH(QString, value);
        QFETCH(QString, message);
        ControlRig rig(2);
        // A copy from before the call; comparing the whole record shows that a refused value
        // changed none of the compared fields.
        const InputItem before = rig.input(1);
        const FunctionResult result = rig.call("SetInputProperty", "1", value);
        QCOMPARE(result.ok, message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(result.message, message);
            QVERIFY(rig.input(1) == before);
        }
    }

    // What is stored is the spelling from the list of choices, not the caller's: overlay3 becomes
    // Overlay3 and ANAMORPHIC becomes Anamorphic.
    void setInputPropertyStoresListedSpellings()
    {
        ControlRig rig(1);
        QVERIFY(rig.call("SetInputProperty", "1", "clickaction,overlay3").ok);
        QVERIFY(rig.call("SetInputProperty", "1", "goaction,transition2").ok);
        QVERIFY(rig.call("SetInputProperty", "1", "aspectratio,ANAMORPHIC").ok);
        QVERIFY(rig.call("SetInputProperty", "1", "AutoPause,false").ok);
        QCOMPARE(rig.input(1).clickAction, QStringLiteral("Overlay3"));
        QCOMPARE(rig.input(1).goAction, QStringLiteral("Transition2"));
        QCOMPARE(rig.input(1).aspectRatio, QStringLiteral("Anamorphic"));
        QVERIFY(!rig.input(1).autoPause);
    }
};

VASK_TEST_CLASS(InputListTest)
#include "tst_inputlist.moc"
