// The control hub against stand-in devices: MIDI notes and controllers and game-controller
// buttons and sticks run the operator's shortcuts with the right values, releases stop PTZ moves,
// a pending capture takes the next control instead, and activators light MIDI outputs with only
// what changed. Also the system's own MIDI and controllers on a machine that has none.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "control/activatordefs.h"
#include "control/controlhub.h"
#include "control/fakecontrols.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using kelm::Shortcut;
using kelm::control::ControlHub;
using kelm::testing::EngineRig;
using kelm::testing::FakeMidi;
using kelm::testing::FakePads;
namespace gamepad = kelm::control::gamepad;

namespace {

// Runs a ControlHub between a test engine and fake devices and checks both directions. Inwards, a
// message played into the fake MIDI or a state set on the fake controllers is matched against the
// engine's shortcuts, and HubRig records each function the engine reports as run. Outwards, engine
// state is turned into activator messages that the fake MIDI collects. Shortcuts run by MIDI and
// full resends are checked at once, while controller polling and light changes arrive later
// through the event loop and are waited for with QTRY macros. A second class runs the hub and the
// system's own device code without fakes.
Shortcut shortcut(const QString &key, const QString &function, const QString &input = {},
                  const QString &value = {}, bool local = false)
{
    Shortcut s;
    s.key = key;
    s.function = function;
    s.input = input;
    s.value = value;
    s.inPreset = local;
    return s;
}

// An engine with three inputs (input 1 on program, input 3 on preview) and a hub over fakes.
struct HubRig
{
    // Declared before the hub so that it is destroyed after it: the hub works on this engine by
    // reference.
    EngineRig rig;
    // Borrowed pointers: the hub owns both fakes, so these are valid only as long as the hub
    // exists.
    FakeMidi *midi = nullptr;
    FakePads *pads = nullptr;
    std::unique_ptr<ControlHub> hub;
    kelm::Settings settings;
    QStringList calls; // "Function(input)=value", each run with the operator's origin

    explicit HubRig(kelm::Settings given = {}, const QList<kelm::ActivatorDef> &activators = {})
        : settings(std::move(given))
    {
        rig.addInputs(3, QStringLiteral("Cam"));
        // Program, preview and master are set before the hub exists, so the lights it sends on
        // starting already show them.
        rig.engine->mutableState().output = rig.key(1);
        rig.engine->mutableState().preview = rig.key(3);
        rig.engine->mutableState().masterVolume = 50.0;
        rig.engine->setActivators(activators);
        // Tests that name no devices get one open input and one open output, whose names then
        // appear in the played and expected messages.
        if (settings.controllersMidiInputs.isEmpty())
            settings.controllersMidiInputs = QStringLiteral("Pad A");
        if (settings.activatorsDevices.isEmpty())
            settings.activatorsDevices = QStringLiteral("Lights 1");
        auto fakeMidi = std::make_unique<FakeMidi>();
        auto fakePads = std::make_unique<FakePads>();
        // Taken before the moves below, which leave both unique pointers empty.
        midi = fakeMidi.get();
        pads = fakePads.get();
        hub = std::make_unique<ControlHub>(*rig.engine, settings, std::move(fakeMidi), std::move(fakePads));
        rig.engine->services().provide<kelm::ControlDevices>(hub.get());
        // The hub is the context object, so the connection ends with it. Shortcuts have to run
        // with the user origin; a failed QCOMPARE leaves only this lambda but still marks the test
        // as failed.
        QObject::connect(rig.engine.get(), &kelm::Engine::functionExecuted, hub.get(),
                         [this](const kelm::FunctionCall &call) {
                             calls << QStringLiteral("%1(%2)=%3").arg(call.function, call.input, call.value);
                             QCOMPARE(call.origin, int(kelm::OriginUser));
                         });
    }

    // The body runs before the members are destroyed, so the service is withdrawn while the hub
    // still exists and the engine is not left with a pointer to a destroyed hub.
    ~HubRig() { rig.engine->services().withdraw<kelm::ControlDevices>(); }

    void bind(const QList<Shortcut> &list) { rig.engine->setShortcuts(list); }
    // Returns the recorded calls and empties the list, so each check sees only what ran since the
    // last one.
    QStringList takeCalls() { return std::exchange(calls, {}); }
};

kelm::Settings gamepadSettings(bool on)
{
    kelm::Settings settings;
    settings.controllersGamepad = on;
    return settings;
}

} // namespace

class ControlHubTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before each test function and each data row, so a hub left over from an
    // earlier one fails here.
    void init() { QVERIFY(!ControlHub::instance()); }

    // A pad's note cuts, and the light of the input that went to program comes on.
    void noteCutsAndLightFollows()
    {
        // Note 10 shows input 3 on program and note 11 shows input 1 on preview. At the start it
        // is the other way round, so both lights begin dark.
        const QList<kelm::ActivatorDef> lights = kelm::parseActivators(
            R"([{"event":"Input","input":"3","inputByNumber":true,"noteFrom":10},
                {"event":"InputPreview","input":"1","inputByNumber":true,"noteFrom":11}])");
        HubRig h(gamepadSettings(false), lights);
        QCOMPARE(ControlHub::instance(), h.hub.get());
        QCOMPARE(h.midi->openInputsNamed, QStringList{"Pad A"});
        QCOMPARE(h.midi->takeSent(), QStringList({"Lights 1: 90 0a 00", "Lights 1: 90 0b 00"}));
        h.bind({shortcut(QStringLiteral("MIDI/Note/1/36"), QStringLiteral("Cut"))});

        // Status 0x90 is a note-on for channel 1, matching MIDI/Note/1/36. The cut swaps program
        // and preview, which puts input 3 on program and input 1 on preview, so both lights come
        // on.
        h.midi->play(QStringLiteral("Pad A"), 0x90, 36, 127);
        QCOMPARE(h.rig.state().output, h.rig.key(3));
        QCOMPARE(h.takeCalls(), QStringList{"Cut()="});
        // The cut itself is finished when play() returns, but the lights follow later, so the test
        // waits for them.
        QTRY_VERIFY(!h.midi->sent.isEmpty());
        QCOMPARE(h.midi->takeSent(), QStringList({"Lights 1: 90 0a 7f", "Lights 1: 90 0b 7f"}));

        // A release of a Cut note runs nothing; a closed input delivers nothing.
        h.midi->play(QStringLiteral("Pad A"), 0x80, 36, 0);
        h.midi->play(QStringLiteral("Pad B"), 0x90, 36, 127);
        QCOMPARE(h.takeCalls(), QStringList());

        // Only the light that changed is sent again.
        h.rig.engine->mutableState().preview = h.rig.key(2);
        // The state was edited directly, so the engine has to be told. Input 1 leaves preview and
        // note 11 (0x0b) goes dark; the program light has not changed and is not sent.
        h.rig.engine->markChanged();
        QTRY_VERIFY(!h.midi->sent.isEmpty());
        QCOMPARE(h.midi->takeSent(), QStringList({"Lights 1: 90 0b 00"}));
    }

    void controllerValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("sent"); // the controller value 0..127
        QTest::addColumn<QString>("call");
        // Input 1 at volume 40, input 2 (on preview) at 70, the master at 99.5, the fader at 250.
        QTest::addRow("volume scaled") << "MIDI/CC/1/7" << "SetVolume" << "" << "" << 64 << "SetVolume()=50.39";
        QTest::addRow("own value wins") << "MIDI/CC/1/7" << "SetVolume" << "" << "25" << 64 << "SetVolume()=25";
        // PTZ speeds are scaled to 0 to 1 instead: 100 / 127 = 0.787.
        QTest::addRow("ptz speed") << "MIDI/CC/1/7" << "PTZZoomIn" << "1" << "" << 100 << "PTZZoomIn(1)=0.787";
        // A jog wheel sends steps, not levels: values below 64 step up by that amount, so 3 turns
        // volume 40 into 43.
        QTest::addRow("jog adds to the volume") << "MIDI/CC/1/7/JogWheel" << "SetVolume" << "1" << "" << 3
                                                << "SetVolume(1)=43";
        // Values above 64 step back by 128 minus the value: 126 is -2, times 10 is -20, and 40
        // becomes 20.
        QTest::addRow("jog 10x back") << "MIDI/CC/1/7/JogWheel10X" << "SetVolume" << "1" << "" << 126
                                      << "SetVolume(1)=20";
        // 64 is no step, yet the function still runs with the unchanged level.
        QTest::addRow("jog centre resends") << "MIDI/CC/1/7/JogWheel" << "SetVolume" << "1" << "" << 64
                                            << "SetVolume(1)=40";
        QTest::addRow("jog ignores own value") << "MIDI/CC/1/7/JogWheel" << "SetVolume" << "1" << "90" << 3
                                               << "SetVolume(1)=43";
        // With no input named, the level comes from the preview, input 2 at 70. The function name
        // matches in any case and is passed on as written.
        QTest::addRow("jog without input: preview") << "MIDI/CC/1/7/JogWheel" << "setvolume" << "" << "" << 3
                                                    << "setvolume()=73";
        // An input that does not exist counts from level 0, so a step of 3 gives 3.
        QTest::addRow("jog volume of no input") << "MIDI/CC/1/7/JogWheel" << "SetVolume" << "Nobody" << "" << 3
                                                << "SetVolume(Nobody)=3";
        // 5 * 5 = 25 on top of 250 would be 275, which is held to 255.
        QTest::addRow("jog fader stops at 255") << "MIDI/CC/1/7/JogWheel5X" << "SetFader" << "" << "" << 5
                                                << "SetFader()=255";
        // 65 is the largest step back, -63. Times 5 it is -315, which would take 250 below zero,
        // so it stops at 0.
        QTest::addRow("jog fader stops at 0") << "MIDI/CC/1/7/JogWheel5X" << "SetFader" << "" << "" << 65
                                              << "SetFader()=0";
        // The master stops at 100: 99.5 plus 2 would be 101.5. The next row steps down by 2 to
        // 97.5 and keeps the fraction.
        QTest::addRow("jog master up") << "MIDI/CC/1/7/JogWheel2X" << "SetMasterVolume" << "" << "" << 1
                                       << "SetMasterVolume()=100";
        QTest::addRow("jog master down") << "MIDI/CC/1/7/JogWheel2X" << "SetMasterVolume" << "" << "" << 127
                                         << "SetMasterVolume()=97.5";
        // A function with no level to build on gets the signed step itself: 65 - 128 = -63.
        QTest::addRow("jog other function: the step") << "MIDI/CC/1/7/JogWheel" << "SetZoom" << "" << "" << 65
                                                      << "SetZoom()=-63";
        // A key ending in v=127 matches only that controller value. SetZoom gets the raw value,
        // not a scaled one.
        QTest::addRow("v=127 fits 127") << "MIDI/CC/1/7/v=127" << "SetZoom" << "" << "" << 127 << "SetZoom()=127";
        QTest::addRow("v=127 misses 126") << "MIDI/CC/1/7/v=127" << "SetZoom" << "" << "" << 126 << "";
        QTest::addRow("other controller") << "MIDI/CC/1/8" << "SetZoom" << "" << "" << 1 << "";
        // Number 7 on channel 1 fits, but a note key does not match a controller message.
        QTest::addRow("note key, controller message") << "MIDI/Note/1/7" << "SetZoom" << "" << "" << 1 << "";
    }

    void controllerValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(int, sent);
        QFETCH(QString, call);
        HubRig h;
        // The levels are set after the hub has started, so the jog rows pass only if the hub reads
        // them when the message arrives.
        h.rig.input(1).volume = 40.0;
        h.rig.input(2).volume = 70.0;
        h.rig.engine->mutableState().preview = h.rig.key(2);
        h.rig.engine->mutableState().masterVolume = 99.5;
        h.rig.engine->mutableState().fader = 250;
        h.bind({shortcut(key, function, input, value)});
        // Called directly because handleMidi() returns how many shortcuts ran, which play() does
        // not report here. An empty "call" column means none.
        const int ran = h.hub->handleMidi(QStringLiteral("Pad A"), kelm::control::midi::messageFromBytes(0xB0, 7, sent));
        QCOMPARE(ran, call.isEmpty() ? 0 : 1);
        QCOMPARE(h.takeCalls(), call.isEmpty() ? QStringList() : QStringList{call});
    }

    // Jog steps build on the level the last step left.
    void jogWheelAccumulates()
    {
        HubRig h;
        h.rig.engine->mutableState().fader = 100;
        h.bind({shortcut(QStringLiteral("MIDI/CC/1/16/JogWheel10X"), QStringLiteral("SetFader"))});
        // Each message is 2 * 10 = 20, so three of them take the fader from 100 to 160. This
        // depends on the engine storing each result before the next step is worked out.
        for (int i = 0; i < 3; ++i)
            h.midi->play(QStringLiteral("Pad A"), 0xB0, 16, 2);
        QCOMPARE(h.rig.state().fader, 160);
        // 127 is one step back, -10 with this wheel.
        h.midi->play(QStringLiteral("Pad A"), 0xB0, 16, 127);
        QCOMPARE(h.rig.state().fader, 150);
    }

    // Preset bindings of a control override its global ones; every preset binding of it runs.
    void presetBindingsOverride()
    {
        HubRig h;
        // Note 36 has one global binding and two from the preset, so Cut is left out and the other
        // two run in list order. Note 37 has only a global binding, which still runs: the override
        // is per control.
        h.bind({shortcut("MIDI/Note/1/36", "Cut"), shortcut("MIDI/Note/1/36", "Fade", {}, {}, true),
                shortcut("MIDI/Note/1/36", "Stinger1", {}, {}, true), shortcut("MIDI/Note/1/37", "FadeToBlack")});
        QCOMPARE(h.hub->handleMidi("Pad A", kelm::control::midi::messageFromBytes(0x90, 36, 100)), 2);
        QCOMPARE(h.takeCalls(), QStringList({"Fade()=", "Stinger1()="}));
        QCOMPARE(h.hub->handleMidi("Pad A", kelm::control::midi::messageFromBytes(0x90, 37, 100)), 1);
        QCOMPARE(h.takeCalls(), QStringList({"FadeToBlack()="}));
    }

    void releases_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("onRelease");
        // The stop goes to the same input as the held function but without its value, hence "(2)="
        // with nothing after it.
        QTest::addRow("move") << "PTZMoveLeft" << "PTZMoveStop(2)=";
        QTest::addRow("move in lower case") << "ptzmoveupright" << "PTZMoveStop(2)=";
        QTest::addRow("zoom") << "PTZZoomOut" << "PTZZoomStop(2)=";
        QTest::addRow("focus") << "PTZFocusNear" << "PTZFocusStop(2)=";
        // Its name starts like a camera move, but it recalls a position once, so there is nothing
        // to stop on release.
        QTest::addRow("virtual input recall") << "PTZMoveToVirtualInputPosition" << "";
        QTest::addRow("stop itself") << "PTZMoveStop" << "";
        QTest::addRow("cut") << "Cut" << "";
    }

    // A note held moves the camera; letting go stops it; other functions do nothing on release.
    void releases()
    {
        QFETCH(QString, function);
        QFETCH(QString, onRelease);
        HubRig h;
        h.bind({shortcut(QStringLiteral("MIDI/Note/2/50"), function, QStringLiteral("2"), QStringLiteral("0.5"))});
        // 0x91 is a note-on for channel 2, as in the key. The velocity 90 is not used, because the
        // shortcut has its own value.
        h.midi->play(QStringLiteral("Pad A"), 0x91, 50, 90);
        QCOMPARE(h.takeCalls(), QStringList{QStringLiteral("%1(2)=0.5").arg(function)});
        h.midi->play(QStringLiteral("Pad A"), 0x91, 50, 0); // a note-on of velocity 0 lets go
        QCOMPARE(h.takeCalls(), onRelease.isEmpty() ? QStringList() : QStringList{onRelease});
    }

    // The next control goes to a pending capture by name and runs nothing.
    void captureTakesNextControl()
    {
        HubRig h;
        h.bind({shortcut("MIDI/Note/1/36", "Cut"), shortcut("Joystick/2/LB", "Fade")});
        // The signal reports each message, whether or not a capture is pending and whether or not
        // a shortcut matches.
        QSignalSpy seen(h.hub.get(), &ControlHub::midiMessage);
        QStringList captured;
        h.hub->captureNextControl([&captured](const QString &name) { captured << name; });

        h.midi->play(QStringLiteral("Pad A"), 0x80, 36, 0);  // a release: the capture stays
        h.midi->play(QStringLiteral("Pad A"), 0xC0, 4, 0);   // a program change: seen, then ignored
        h.midi->play(QStringLiteral("Pad A"), 0xE0, 0, 64);  // pitch bend: the same
        QCOMPARE(captured, QStringList());
        h.midi->play(QStringLiteral("Pad A"), 0x90, 36, 127);
        QCOMPARE(captured, QStringList{"MIDI/Note/1/36"});
        // The release, program change, pitch bend and captured note were all reported. Index 1
        // below is therefore the program change.
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen.at(1).at(1).value<kelm::control::midi::Message>().kind, int(kelm::control::midi::ProgramChange));
        // Note 36 is bound to Cut, but the capture used the message up.
        QCOMPARE(h.takeCalls(), QStringList());
        h.midi->play(QStringLiteral("Pad A"), 0x90, 36, 127); // captured once only
        QCOMPARE(h.takeCalls(), QStringList{"Cut()="});

        h.hub->captureNextControl([&captured](const QString &name) { captured << name; });
        // As with MIDI, a released button neither ends the capture nor runs anything. The press
        // after it is captured, so both return 0 although LB is bound to Fade.
        QCOMPARE(h.hub->handleGamepad({QStringLiteral("Joystick/2/LB"), false, 1.0}), 0);
        QCOMPARE(h.hub->handleGamepad({QStringLiteral("Joystick/2/LB"), true, 1.0}), 0);
        QCOMPARE(captured.last(), QStringLiteral("Joystick/2/LB"));
        QCOMPARE(h.takeCalls(), QStringList());

        h.hub->captureNextControl([&captured](const QString &name) { captured << name; });
        // An empty function clears the pending capture, so the next note runs its shortcut again
        // and the captured list stays at two names.
        h.hub->captureNextControl({}); // cancelled
        h.midi->play(QStringLiteral("Pad A"), 0x90, 36, 127);
        QCOMPARE(h.takeCalls(), QStringList{"Cut()="});
        QCOMPARE(captured.size(), 2);
    }

    // Controller 1's A cuts; the stick drives a PTZ move at its own speed and stops it when let go;
    // the third slot is controller 3.
    void gamepadControls()
    {
        HubRig h(gamepadSettings(true));
        // Keys match in any case: "joystick/1/a" is button A of the controller in slot 0. Slots
        // count from 0, names from 1.
        h.bind({shortcut("joystick/1/a", "Cut"), shortcut("Joystick/1/LeftUp", "PTZMoveUp", "1"),
                shortcut("Joystick/3/LB", "Fade", {}, "500")});
        gamepad::State &first = h.pads->pads[0];
        first.connected = true;
        first.buttons = 1 << 10; // A
        // Nothing calls the hub here; it finds the new state at its next poll.
        QTRY_COMPARE(h.rig.state().output, h.rig.key(3));
        QCOMPARE(h.takeCalls(), QStringList{"Cut()="});

        first.buttons = 0;
        first.leftY = 0.24;
        // Reads the list directly and clears it afterwards, because QTRY_COMPARE evaluates its
        // expression repeatedly and takeCalls() would empty the list at each try.
        QTRY_COMPARE(h.calls, QStringList{"PTZMoveUp(1)=0.24"});
        h.calls.clear();
        first.leftY = 1.0;
        // A stick still held runs its function again when the deflection changes, so the camera
        // follows the new speed.
        QTRY_COMPARE(h.calls, QStringList{"PTZMoveUp(1)=1"});
        h.calls.clear();
        first.leftY = 0.0;
        // Back at rest the stick counts as let go and sends the same stop as a released note.
        QTRY_COMPARE(h.calls, QStringList{"PTZMoveStop(1)="});
        h.calls.clear();

        h.pads->pads[2].connected = true;
        h.pads->pads[2].buttons = 1 << 8; // LB
        QTRY_COMPARE(h.calls, QStringList{"Fade()=500"});
        h.calls.clear();

        // Polling resumes with the setting, from the samples it last read.
        h.hub->applySettings(gamepadSettings(false));
        // A goes down while polling is off. The last sample had it up, so after polling resumes
        // this counts as a new press and cuts.
        h.pads->pads[0].buttons = 1 << 10;
        h.hub->applySettings(gamepadSettings(true));
        QTRY_COMPARE(h.calls, QStringList{"Cut()="});
    }

    void lights_data()
    {
        QTest::addColumn<QString>("activators"); // %2 stands for input 2's key
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QStringList>("sent");
        // Input 2 on program, the master at 50.
        QTest::addRow("on program by number") << R"([{"input":"2","inputByNumber":true,"noteFrom":10}])"
                                              << "Lights 1" << QStringList{"Lights 1: 90 0a 7f"};
        QTest::addRow("controller messages")
            << R"([{"input":"2","inputByNumber":true,"noteFrom":10,"control":"ControlChange"}])" << "Lights 1"
            << QStringList{"Lights 1: b0 0a 7f"};
        QTest::addRow("not on program") << R"([{"input":"3","inputByNumber":true,"noteFrom":10}])" << "Lights 1"
                                        << QStringList{"Lights 1: 90 0a 00"};
        QTest::addRow("input by key") << R"([{"input":"%2","noteFrom":10}])" << "Lights 1"
                                      << QStringList{"Lights 1: 90 0a 7f"};
        // An input that cannot be found gives a dark light rather than no message, so a lamp left
        // on is cleared.
        QTest::addRow("key of no input") << R"([{"input":"6f2c3a7e-0000-4000-8000-000000000000","noteFrom":10}])"
                                         << "Lights 1" << QStringList{"Lights 1: 90 0a 00"};
        // Input numbers start at 1, so 0 matches no input.
        QTest::addRow("number 0") << R"([{"input":"0","inputByNumber":true,"noteFrom":10}])" << "Lights 1"
                                  << QStringList{"Lights 1: 90 0a 00"};
        // The master at 50 of 100 is 0.5, which the fader kind sends as 64 (0x40).
        QTest::addRow("master on a fader")
            << R"([{"event":"MasterVolume","control":"ControlChange","noteFrom":7,"type":"Fader"}])" << "Lights 1"
            << QStringList{"Lights 1: b0 07 40"};
        QTest::addRow("range either way")
            << R"([{"input":"2","inputByNumber":true,"noteFrom":38,"noteTo":36}])" << "Lights 1"
            << QStringList{"Lights 1: 90 24 7f", "Lights 1: 90 25 7f", "Lights 1: 90 26 7f"};
        // "None" sends nothing, whereas "Default" and unknown events below send a dark light.
        QTest::addRow("none") << R"([{"event":"None","noteFrom":10}])" << "Lights 1" << QStringList{};
        QTest::addRow("default") << R"([{"event":"Default","noteFrom":5}])" << "Lights 1"
                                 << QStringList{"Lights 1: 90 05 00"};
        QTest::addRow("unknown state") << R"([{"event":"Bogus","noteFrom":5}])" << "Lights 1"
                                       << QStringList{"Lights 1: 90 05 00"};
        // Device names are separated by "|". An activator without a device goes to each one
        // listed; one with a device goes only there, and nowhere if it is not open.
        QTest::addRow("every device in use") << R"([{"event":"Default","noteFrom":5}])" << "Lights 1|Lights 2"
                                             << QStringList{"Lights 1: 90 05 00", "Lights 2: 90 05 00"};
        QTest::addRow("its own device") << R"([{"event":"Default","noteFrom":5,"device":"Lights 2"}])"
                                        << "Lights 1|Lights 2" << QStringList{"Lights 2: 90 05 00"};
        QTest::addRow("device not open") << R"([{"event":"Default","noteFrom":5,"device":"Lights 9"}])"
                                         << "Lights 1|Lights 2" << QStringList{};
    }

    // What the hub sends when it starts (and whenever it resends everything).
    void lights()
    {
        QFETCH(QString, activators);
        QFETCH(QString, devices);
        QFETCH(QStringList, sent);
        kelm::Settings settings = gamepadSettings(false);
        settings.activatorsDevices = devices;
        HubRig h(settings);
        h.rig.engine->mutableState().output = h.rig.key(2);
        // Drops what was sent so far, so the check below sees only the resend that the new list
        // causes.
        h.midi->takeSent();
        // The key is filled in at run time, without braces, because the activator looks for its
        // input by that text.
        h.rig.engine->setActivators(kelm::parseActivators(
            activators.replace(QLatin1String("%2"), h.rig.key(2).toString(QUuid::WithoutBraces))));
        QCOMPARE(h.midi->takeSent(), sent);
    }

    // A new list and new settings resend every light, unchanged ones too; passes send changes only.
    void resendsOnlyWhenAsked()
    {
        const QList<kelm::ActivatorDef> lights =
            kelm::parseActivators(R"([{"event":"MasterVolume","type":"Fader","noteFrom":7}])");
        HubRig h(gamepadSettings(false), lights);
        // Note 7 with the master at 50: 0.5 * 127 rounds to 64 (0x40).
        const QStringList all{"Lights 1: 90 07 40"};
        QCOMPARE(h.midi->takeSent(), all);
        h.rig.engine->setActivators(lights);
        QCOMPARE(h.midi->takeSent(), all);
        // The rig's own settings already hold the filled-in device names, so the output stays in
        // use and the light is resent to it.
        h.hub->applySettings(h.settings);
        QCOMPARE(h.midi->takeSent(), all);
        // The user origin is needed here because the rig checks the origin of each function it
        // records.
        h.rig.engine->executeFunction(QStringLiteral("ActivatorRefresh"), {}, {}, {}, {}, {}, kelm::OriginUser);
        QCOMPARE(h.midi->takeSent(), all);

        h.rig.engine->mutableState().masterVolume = 100.0;
        // A meter update is enough to start a pass over the lights, without markChanged(). The
        // master at 100 now gives 127 (0x7f).
        Q_EMIT h.rig.engine->metersChanged();
        QTRY_COMPARE(h.midi->sent, QStringList{"Lights 1: 90 07 7f"});
    }
};

// The system's MIDI and controllers on this machine: no sound card, no controller. Whatever is
// missing is said plainly and nothing breaks.
class ControlSystemTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void midiWithoutDevices()
    {
        auto backend = kelm::control::midi::createBackend();
        // The ALSA sequencer device decides which results are right, so the test works with and
        // without sound support.
        const bool sequencer = QFile::exists(QStringLiteral("/dev/snd/seq"));
        if (sequencer) {
            QCOMPARE(backend->statusText(), QString());
        } else {
            // Only the start is compared, because the reason in brackets depends on the system.
            QVERIFY2(backend->statusText().startsWith(QStringLiteral("MIDI 장치를 쓸 수 없습니다: ALSA 시퀀서를 열지 못했습니다 (")),
                     qPrintable(backend->statusText()));
            QCOMPARE(backend->inputNames(), QStringList());
            QCOMPARE(backend->outputNames(), QStringList());
        }
        // Our own ports are never offered as devices.
        QVERIFY(!backend->inputNames().contains(QStringLiteral("out")));
        QVERIFY(!backend->outputNames().contains(QStringLiteral("in")));
        // Asking for a device that does not exist must do no harm, and the callback fails the test
        // if a message arrives anyway.
        backend->openInputs({QStringLiteral("Nothing here")}, [](const QString &, const kelm::control::midi::Message &) {
            QFAIL("no device, no message");
        });
        backend->openOutputs({QStringLiteral("Nothing here")});
        backend->send({}, kelm::control::midi::messageFromBytes(0x90, 60, 127));

        EngineRig rig;
        kelm::Settings settings;
        settings.controllersMidiInputs = QStringLiteral("Nothing here");
        settings.activatorsDevices = QStringLiteral("Nothing here");
        rig.engine->setActivators(kelm::parseActivators(R"([{"event":"Recording"}])"));
        // The backend moves into the hub, so the local pointer is empty from here on and the last
        // check asks hub.midi() instead.
        ControlHub hub(*rig.engine, settings, std::move(backend), kelm::control::gamepad::createReader());
        rig.engine->markChanged();
        // With a sequencer present at least one input is expected; without one the list has to be
        // empty.
        QCOMPARE(hub.midi()->inputNames().isEmpty(), !sequencer);
    }

    void gamepadsWithoutControllers()
    {
        auto reader = kelm::control::gamepad::createReader();
        for (int slot = 0; slot < kelm::control::gamepad::slotCount; ++slot) {
            gamepad::State state;
            // Starts with buttons set so that a reader which only returns false and leaves the old
            // state in place is noticed.
            state.buttons = 7;
            QVERIFY(!reader->readState(slot, state));
            QVERIFY(!state.connected);
            QCOMPARE(state.buttons, 0);
        }
        gamepad::State state;
        // slotCount is one past the last slot and has to be refused like an empty one.
        QVERIFY(!reader->readState(kelm::control::gamepad::slotCount, state));
    }
};

VASK_TEST_CLASS(ControlHubTest)
VASK_TEST_CLASS(ControlSystemTest)
#include "tst_controlhub.moc"
