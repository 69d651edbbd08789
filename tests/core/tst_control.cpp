/*
 * Drives a production engine through named function calls on a ControlRig and checks three things:
 * the ok flag, the exact message and the state left in the inputs. The cases cover trigger rows,
 * input control properties, scripts, shortcut keys and PTZ virtual inputs. Every test builds its
 * own rig, so nothing carries over between them. Fake script and device services are handed to the
 * engine during a test, which lets the same call be checked before and after its service exists.
 * In the tables of calls, an empty message column stands for success.
 */
#include "common/testmain.h"
#include "controlrig.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using kelm::testing::ControlRig;
using kelm::testing::FakeControlDevices;
using kelm::testing::FakeScriptRunner;

// Qt Test runs the private slots as tests, but a slot named with the suffix _data only fills the
// table for the slot of the same name, so the two must be renamed together.
class ControlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty input argument resolves to the preview, which is input 2 in a fresh rig, so both
    // new rows are looked for there.
    void triggerAddWithoutValueAddsTheDefaultToThePreview()
    {
        ControlRig rig(3);
        QVERIFY(rig.call("TriggerAdd", "", "  ", {}, {}, {}, OriginUser).ok);
        QCOMPARE(rig.input(2).triggers.size(), 1);
        QVERIFY(rig.input(2).triggers.first() == InputTrigger());
        // Without an explicit origin the rig calls as the API, and the new row must record that in
        // creatorOrigin.
        QVERIFY(rig.call("TriggerAdd", "", "").ok);
        QCOMPARE(rig.input(2).triggers.last().creatorOrigin, int(OriginApi));
        // The input name is wrong as well, so the message depends on which check comes first.
        const FunctionResult bad = rig.call("TriggerAdd", "Nobody", "trigger=OnNothing");
        QCOMPARE(bad.message, QStringLiteral("Unknown trigger: OnNothing")); // parsed before the lookup
    }

    void triggerEditReplacesTheWholeRow()
    {
        ControlRig rig(2);
        rig.addTrigger(rig.keys[0], "OnTransitionIn", "Fade");
        // The row must differ from the defaults in the fields the edit leaves out. Only
        // function=Cut is given, so a 2000 or an OnTransitionIn that survived would show that the
        // edit merged into the old row instead of replacing it.
        rig.input(1).triggers[0].duration = 2000;
        QVERIFY(rig.call("TriggerEdit", "1", "0|function=Cut").ok);
        const InputTrigger &t = rig.input(1).triggers.at(0);
        QCOMPARE(t.event, QStringLiteral("OnCompletion"));
        QCOMPARE(t.function, QStringLiteral("Cut"));
        QCOMPARE(t.duration, 500);
    }

    void triggerRowFunctions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: success
        QTest::addRow("edit no bar") << "TriggerEdit" << "0 function=Cut" << "Value must be \"<row>|<trigger>\".";
        QTest::addRow("edit bad row") << "TriggerEdit" << "x|function=Cut" << "Value must be \"<row>|<trigger>\".";
        // Rows count from 0 and the test starts with two of them, so 2 is the first index out of
        // range.
        QTest::addRow("edit missing row") << "TriggerEdit" << "2|function=Cut" << "Trigger row 2 does not exist.";
        // The function part is valid and only the delay is not. The row must stay as it was,
        // without Cut being stored.
        QTest::addRow("edit bad definition") << "TriggerEdit" << "0|function=Cut&delay=x"
                                             << "Invalid trigger delay: x";
        QTest::addRow("remove") << "TriggerRemove" << " 1 " << "";
        QTest::addRow("remove text") << "TriggerRemove" << "one" << "Value must be the trigger row (from 0).";
        QTest::addRow("remove missing") << "TriggerRemove" << "5" << "Trigger row 5 does not exist.";
        QTest::addRow("move down") << "TriggerMove" << "0, 1" << "";
        // The step is well formed but leads to row -1, so this gets the range message and not the
        // syntax message of the next two cases.
        QTest::addRow("move above first") << "TriggerMove" << "0,-1" << "Trigger row cannot move there.";
        QTest::addRow("move by two") << "TriggerMove" << "0,2" << "Value must be \"<row>,<-1|1>\".";
        QTest::addRow("move three parts") << "TriggerMove" << "0,1,1" << "Value must be \"<row>,<-1|1>\".";
    }
    void triggerRowFunctions()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ControlRig rig(1);
        rig.addTrigger(rig.keys[0], "OnCompletion", "Fade");
        rig.addTrigger(rig.keys[0], "OnOverlayIn", "Cut");
        // Taken by value before the call, so that a refused call can be shown to have left both
        // rows and their order alone.
        const QList<InputTrigger> before = rig.input(1).triggers;
        const FunctionResult result = rig.call(function, "1", value);
        QCOMPARE(result.ok, message.isEmpty());
        if (!result.ok) {
            QCOMPARE(result.message, message);
            QVERIFY(rig.input(1).triggers == before);
        } else if (function == QLatin1String("TriggerMove")) {
            // Moving row 0 down swaps it with its neighbour, so the former second row is now
            // first.
            QCOMPARE(rig.input(1).triggers.at(0).event, QStringLiteral("OnOverlayIn"));
        } else {
            // Only the successful remove gets here, since no TriggerEdit row in the table expects
            // success.
            QCOMPARE(rig.input(1).triggers.size(), 1);
        }
    }

    void controlProperties_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // 1000 is the highest number accepted and 1001 the first refused. The lower-case name also
        // shows that property names match in any case.
        QTest::addRow("tally number") << "tallynumber,1000" << "";
        QTest::addRow("tally too high") << "tallynumber,1001" << "Tally number must be 1-1000.";
        QTest::addRow("device") << "ptzdevice,sony visca over ip" << "";
        QTest::addRow("device unknown") << "PtzDevice,Robot" << "Unknown PTZ device type: Robot";
        QTest::addRow("speed") << "PtzSpeed,0.25" << "";
        QTest::addRow("speed high") << "PtzZoomSpeed,1.5" << "Speed must be 0-1.";
        // NaN compares false with both bounds, so a check for "below 0 or above 1" alone would let
        // it through.
        QTest::addRow("speed nan") << "PtzSpeed,nan" << "Speed must be 0-1.";
        QTest::addRow("tally port none") << "TallyPort,NONE" << "";
        QTest::addRow("no comma") << "TallyPort" << "Value must be \"property,value\".";
        QTest::addRow("comma first") << ",COM1" << "Value must be \"property,value\".";
        QTest::addRow("unknown") << "Colour,red" << "Unknown input control property: Colour";
    }
    void controlProperties()
    {
        QFETCH(QString, value);
        QFETCH(QString, message);
        ControlRig rig(1);
        // Gives a refused call something to lose: "TallyPort" without a comma must not clear the
        // port.
        rig.input(1).tallyComPort = QStringLiteral("COM3");
        const InputItem before = rig.input(1);
        const FunctionResult result = rig.call("SetInputControlProperty", "1", value);
        QCOMPARE(result.ok, message.isEmpty());
        if (!result.ok) {
            QCOMPARE(result.message, message);
            QVERIFY(rig.input(1) == before);
        }
    }

    // Success alone does not show what was stored. A device typed in any case is kept in its
    // listed spelling, and "none" for the port becomes an empty string.
    void controlPropertiesStoreListedForms()
    {
        ControlRig rig(1);
        QVERIFY(rig.call("SetInputControlProperty", "1", "ptzdevice,sony visca over ip").ok);
        QVERIFY(rig.call("SetInputControlProperty", "1", "TallyPort,none").ok);
        QVERIFY(rig.call("SetInputControlProperty", "1", "PtzAlwaysShowPreviewImage,true").ok);
        QCOMPARE(rig.input(1).ptzDevice, QStringLiteral("Sony VISCA over IP"));
        QVERIFY(rig.input(1).tallyComPort.isEmpty());
        QVERIFY(rig.input(1).ptzAlwaysShowPreviewImage);
    }

    void dynamicScriptsAreRefusedToTheApi_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("runs");
        QTest::addRow("button") << int(OriginUser) << true;
        QTest::addRow("automation") << int(OriginAutomation) << true;
        QTest::addRow("api") << int(OriginApi) << false;
    }
    void dynamicScriptsAreRefusedToTheApi()
    {
        QFETCH(int, origin);
        QFETCH(bool, runs);
        ControlRig rig(1);
        FakeScriptRunner runner;
        rig.engine->services().provide<ScriptRunner>(&runner);
        // The language is not passed in; it is worked out from the text, and this text has to come
        // out as WebScripting despite the leading spaces.
        const FunctionResult result =
            rig.call("ScriptStartDynamic", "", "  sleep 500\nFunction=Cut", {}, {}, {}, origin);
        QCOMPARE(result.ok, runs);
        // A refused call must stop before it reaches the runner, not just report failure
        // afterwards.
        QCOMPARE(runner.started.size(), runs ? 1 : 0);
        if (runs) {
            QCOMPARE(runner.started.first().name, QStringLiteral("Dynamic"));
            QCOMPARE(runner.started.first().language, QStringLiteral("WebScripting"));
        } else {
            QCOMPARE(result.message, QStringLiteral("ScriptStartDynamic is disabled from the API for security."));
        }
    }

    void scriptFunctions()
    {
        ControlRig rig(1);
        // Two scripts share a name, and the start below must run the second. A duplicate is
        // therefore no error, and the first match does not simply win.
        rig.engine->scripts = {ScriptDef{"Intro", "JavaScript", "global", false},
                               ScriptDef{"Intro", "JavaScript", "production", true}};
        QCOMPARE(rig.call("ScriptStart", "", "Intro").message, QStringLiteral("Scripting is not available."));
        FakeScriptRunner runner;
        rig.engine->services().provide<ScriptRunner>(&runner);
        // Spaces around the name are dropped, but its case counts, as the failing "intro" shows.
        QVERIFY(rig.call("ScriptStart", "", " Intro ").ok);
        QCOMPARE(runner.started.first().code, QStringLiteral("production"));
        QCOMPARE(rig.call("ScriptStart", "", "intro").message, QStringLiteral("Script not found: intro"));
        runner.startResult = false;
        QCOMPARE(rig.call("ScriptStart", "", "Intro").message, QStringLiteral("Script failed to start."));
        QCOMPARE(rig.call("ScriptStop", "", "").message, QStringLiteral("Value (script name) is required."));
        QVERIFY(rig.call("ScriptStop", "", "Intro").ok);
        QVERIFY(rig.call("ScriptStopDynamic").ok);
        QVERIFY(rig.call("ScriptStopAll").ok);
        // ScriptStopDynamic stops by the fixed name "Dynamic", the one dynamic scripts are started
        // under. The call with an empty name and ScriptStopAll add nothing to this list.
        QCOMPARE(runner.stopped, (QStringList{"Intro", "Dynamic"}));
        QCOMPARE(runner.stopAllCount, 1);
        // Needs the user origin, because an API call would be refused with another message before
        // the runner could fail.
        QCOMPARE(rig.call("ScriptStartDynamic", "", "code", {}, {}, {}, OriginUser).message,
                 QStringLiteral("Script failed to start."));
        QCOMPARE(runner.started.last().language, QStringLiteral("JavaScript"));
    }

    // A shortcut run by KeyPress makes its calls with the caller's origin, so an API KeyPress
    // never runs anything as the operator.
    void keyPressRunsNoOperatorShortcutsForTheApi()
    {
        ControlRig rig(1);
        QCOMPARE(rig.call("KeyPress", "", " ", {}, {}, {}, OriginUser).message,
                 QStringLiteral("Value (key) is required."));
        QCOMPARE(rig.call("KeyPress", "", "F1", {}, {}, {}, OriginUser).message,
                 QStringLiteral("No shortcut uses the key F1."));
        QList<int> origins;
        rig.engine->registerFunction("RecordOrigin", [&origins](const FunctionCall &call) {
            origins << call.origin;
            return functionSucceeded();
        });
        Shortcut shortcut;
        shortcut.key = QStringLiteral("F1");
        shortcut.function = QStringLiteral("RecordOrigin");
        rig.engine->setShortcuts({shortcut});
        QVERIFY(rig.call("KeyPress", "", "F1", {}, {}, {}, OriginUser).ok);
        QVERIFY(rig.call("KeyPress", "", "F1", {}, {}, {}, OriginApi).ok);
        // If KeyPress put in an origin of its own, the two entries would be equal.
        QCOMPARE(origins, (QList<int>{OriginUser, OriginApi}));
    }

    void activatorRefreshNeedsNoDevices()
    {
        ControlRig rig(1);
        QVERIFY(rig.call("ActivatorRefresh").ok);
        FakeControlDevices devices;
        rig.engine->services().provide<ControlDevices>(&devices);
        QVERIFY(rig.call("ActivatorRefresh").ok);
        // The first call succeeded with no service to reach, so only the second one is counted.
        QCOMPARE(devices.refreshCount, 1);
    }

    void ptzVirtualInputs()
    {
        ControlRig rig(2);
        rig.input(1).title = QStringLiteral("Cam");
        rig.input(1).ptzDevice = QStringLiteral("Test PTZ");
        // A number other than the default, to show that virtual inputs do not copy the camera's
        // tally number: 1 is expected below.
        rig.input(1).tallyNumber = 7;
        QCOMPARE(rig.call("PTZCreateVirtualInput", "Cam").message, QStringLiteral("PTZ control is not available."));
        FakeControlDevices devices;
        rig.engine->services().provide<ControlDevices>(&devices);
        QVERIFY(rig.call("PTZCreateVirtualInput", "Cam").ok);
        // Changes the position between the two creations, so the second virtual input holds pan 1
        // and zoom 3.
        devices.current = {true, 1, 2, 3};
        QVERIFY(rig.call("PTZCreateVirtualInput", "Cam").ok);
        QCOMPARE(rig.input(3).title, QStringLiteral("Cam - PTZ 1"));
        QCOMPARE(rig.input(4).title, QStringLiteral("Cam - PTZ 2"));
        QCOMPARE(rig.input(4).ptzVirtualOf, rig.keys[0]);
        QCOMPARE(rig.input(4).tallyNumber, 1);
        QCOMPARE(rig.input(4).ptzPan, 1);
        QCOMPARE(rig.engine->lastAddedInput, rig.input(4).key);

        // The index counts from 0 among the camera's virtual inputs, so "1" is "Cam - PTZ 2" and
        // "2" is already past the end. The move goes to the camera's key with the stored position.
        QVERIFY(rig.call("PTZMoveToVirtualInputPositionByIndex", "Cam", "1").ok);
        QCOMPARE(devices.moves.last().first, rig.keys[0]);
        QCOMPARE(devices.moves.last().second.zoom, 3.0);
        QCOMPARE(rig.call("PTZMoveToVirtualInputPositionByIndex", "Cam", "2").message,
                 QStringLiteral("Input 1 has no PTZ virtual input 2."));
        QCOMPARE(rig.call("PTZUpdateVirtualInput", "Cam").message, QStringLiteral("Input 1 is not a PTZ virtual input."));

        const qsizetype before = rig.engine->state().inputs.size();
        // Fills the list directly in the state up to the limit, so the next creation must be
        // refused without adding anything.
        while (rig.engine->state().inputs.size() < kelm::kMaxInputs) {
            kelm::InputItem filler;
            filler.key = QUuid::createUuid();
            rig.engine->mutableState().inputs << filler;
        }
        QCOMPARE(rig.call("PTZCreateVirtualInput", "Cam").message,
                 QStringLiteral("A production holds at most 1000 inputs: remove one before adding another."));
        QCOMPARE(rig.engine->state().inputs.size(), qsizetype(kelm::kMaxInputs));
        // The fillers were appended, so cutting back to the old size drops only them and inputs 1
        // to 4 keep their numbers.
        rig.engine->mutableState().inputs.resize(before);

        QCOMPARE(rig.call("PTZZoomIn", "3", "1.5").message, QStringLiteral("Value must be a speed 0-1."));
        QVERIFY(rig.call("PTZZoomIn", "3", "").ok);
        QCOMPARE(devices.commands.last().input, rig.keys[0]); // the virtual input drives its camera
        // An empty speed is passed on as -1, outside the 0-1 range a caller may give.
        QCOMPARE(devices.commands.last().speed, -1.0);
        QCOMPARE(rig.call("PTZHome", "2").message, QStringLiteral("Input 2 has no PTZ device (Input Settings > PTZ)."));

        // Kept before the removal because input numbers shift when input 1 goes, while the key
        // still finds the same virtual input.
        const QUuid virtualKey = rig.input(3).key;
        QVERIFY(rig.call("RemoveInput", "Cam").ok);
        QCOMPARE(rig.call("PTZHome", virtualKey.toString()).message,
                 QStringLiteral("The camera input of this PTZ virtual input was closed."));
    }

    void ptzVirtualInputsMoveTheCameraOnPreviewAndProgram()
    {
        ControlRig rig(2);
        rig.input(1).ptzDevice = QStringLiteral("Test PTZ");
        FakeControlDevices devices;
        rig.engine->services().provide<ControlDevices>(&devices);
        QVERIFY(rig.call("PTZCreateVirtualInput", "1").ok);
        QVERIFY(rig.call("PTZCreateVirtualInput", "1").ok);
        rig.tickAt(10); // the preview rule notes the current preview
        // Drops any moves made so far, so the counts below start from zero.
        devices.moves.clear();

        QVERIFY(rig.call("PreviewInput", "3").ok);
        rig.tickAt(20);
        QCOMPARE(devices.moves.size(), 1);
        QVERIFY(rig.call("Cut", "3").ok); // came through the preview: no second move
        // No tick runs between the cuts and these checks, so a move on program has to happen
        // within the call itself. CutDirect to input 4 skips the preview and therefore adds the
        // second move.
        QCOMPARE(devices.moves.size(), 1);
        QVERIFY(rig.call("CutDirect", "4").ok);
        QCOMPARE(devices.moves.size(), 2);
        QCOMPARE(devices.moves.last().first, rig.keys[0]);
    }
};

VASK_TEST_CLASS(ControlTest)
#include "tst_control.moc"
